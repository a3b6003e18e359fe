// The folder a fuzzer's files go to: fresh for each run of the fuzzer, the
// current folder while an input runs, and removed at its end, so that
// fuzzed paths (which the fuzz build keeps inside the current folder)
// touch nothing else. Between inputs the fuzzer's own folder is current
// again, for its corpus and its findings.
#pragma once

#include <string>

namespace plotvane_fuzz {

class FuzzFolder {
 public:
  // A new folder in the system's temporary folder (in memory where it can
  // be), named after `kind`.
  explicit FuzzFolder(const char* kind);
  ~FuzzFolder();
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Removes what the last input left there, so that each input starts
  // from an empty folder.
  void Empty() const;

  // The folder is the current one while an Inside lives.
  class Inside {
   public:
    explicit Inside(const FuzzFolder& folder);
    ~Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    std::string previous_;
  };

 private:
  std::string path_;
};

}  // namespace plotvane_fuzz
