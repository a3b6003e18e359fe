// Writing files whole or not at all. The tests run as the administrator
// too, so the failures they provoke are ones that permission bits cannot
// lift: missing folders, a file in place of a folder, a size limit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "settings/atomic_file.h"
#include "tests/core/file_fixture.h"

namespace plotvane::testing {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return temp.Names(); }

  TestFolder temp{"atomic"};
  const fs::path& folder = temp.Path();
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const fs::path file = folder / "GRAPH.WMF";
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("first\0bytes", 11)).Ok());
  EXPECT_EQ(Read(file), std::string("first\0bytes", 11));
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::vector<std::uint8_t>{'B', 'M'}).Ok());
  EXPECT_EQ(Read(file), "BM");
  struct stat info;
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"GRAPH.WMF"});
}

TEST_F(AtomicFileTest, AFileThatCannotBeCreatedLeavesNothing) {
  Put(folder / "plain", "a file, not a folder");
  fs::create_directory(folder / "folder");
  const fs::path cases[] = {
      folder / "missing" / "GRAPH.BMP",  // no such folder
      folder / "plain" / "GRAPH.BMP",    // the folder is a file
      folder / "folder",                 // a folder is not replaced by a file
      fs::path(),
  };
  for (const fs::path& path : cases) {
    SCOPED_TRACE(path.string());
    const FileWriteResult result = WriteFileAtomically(path.string(), "data");
    EXPECT_EQ(result.error, FileWriteError::CannotCreate);
    EXPECT_NE(result.systemError, 0);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(fs::is_empty(folder / "folder"));
  EXPECT_EQ(Read(folder / "plain"), "a file, not a folder");
}

TEST_F(AtomicFileTest, AReadOnlyFileIsRefusedAndUnchanged) {
  const fs::path file = folder / "STANDARD.TVO";
  Put(file, "the teacher's setup");
  EXPECT_FALSE(FileIsReadOnly(file.string()));
  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(FileIsReadOnly(file.string()));
  EXPECT_FALSE(FileIsReadOnly((folder / "missing").string()));
  EXPECT_EQ(WriteFileAtomically(file.string(), "new").error, FileWriteError::ReadOnly);
  EXPECT_EQ(Read(file), "the teacher's setup");
  EXPECT_EQ(Names(), std::vector<std::string>{"STANDARD.TVO"});
}

TEST_F(AtomicFileTest, AWriteThatStopsPartWayKeepsTheOldFileAndRemovesTheTemporaryOne) {
  const fs::path file = folder / "GRAPH.BMP";
  Put(file, "the old picture");
  FileWriteResult result;
  {
    FileSizeLimit limit(100);
    result = WriteFileAtomically(file.string(), std::string(1000, 'x'));
  }
  EXPECT_EQ(result.error, FileWriteError::Incomplete);
  EXPECT_EQ(result.systemError, EFBIG);
  EXPECT_EQ(Read(file), "the old picture");
  EXPECT_EQ(Names(), std::vector<std::string>{"GRAPH.BMP"});
}

TEST_F(AtomicFileTest, ALinkWritesTheFileItPointsTo) {
  const fs::path file = folder / "real.tvo";
  Put(file, "old");
  fs::create_symlink(file, folder / "link.tvo");
  ASSERT_TRUE(WriteFileAtomically((folder / "link.tvo").string(), "new").Ok());
  EXPECT_TRUE(fs::is_symlink(folder / "link.tvo"));
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.tvo", "real.tvo"}));
}

}  // namespace
}  // namespace plotvane::testing
