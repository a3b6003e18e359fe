// Writing files whole or not at all. The tests run as the administrator
// too, so the failures they provoke are ones that permission bits cannot
// lift: missing folders, a file in place of a folder, a size limit.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>

#include "settings/atomic_file.h"
#include "tests/core/file_fixture.h"

namespace plotvane::testing {
namespace {

// Writes files with WriteFileAtomically in a temporary folder, then checks the returned error, the
// content of the target and the names in the folder. The list of names is what reveals a forgotten
// temporary file, so nearly every test ends with it. Expected lists are in byte order: names with
// a leading dot first, then capitals, then small letters. Tests that change permissions or limit
// the file size do so around the write alone, because the checks after it must be able to read the
// folder again.
class AtomicFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return temp.Names(); }

  TestFolder temp{"atomic"};
  // This refers into temp, so temp must stay declared above it: members are initialized in the
  // order of their declaration.
  const fs::path& folder = temp.Path();
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const fs::path file = folder / "GRAPH.WMF";
  // The length 11 keeps the zero in the middle, which shows that the content is written by size
  // and not as a C string.
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("first\0bytes", 11)).Ok());
  EXPECT_EQ(Read(file), std::string("first\0bytes", 11));
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::vector<std::uint8_t>{'B', 'M'}).Ok());
  EXPECT_EQ(Read(file), "BM");
  struct stat info;
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type and leaves the permission bits. A new file put in the place of
  // the old one has a mode of its own, so 0640 survives only if it is carried over.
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
    // A system error is reported for all four paths, even the empty one.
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
  // A missing file does not count as read-only, or no new file could ever be written.
  EXPECT_FALSE(FileIsReadOnly((folder / "missing").string()));
  // The refusal has to come from the file's mode. The administrator may write to a 0444 file, and
  // replacing a file by renaming needs rights on the folder only, so the system itself would not
  // object.
  EXPECT_EQ(WriteFileAtomically(file.string(), "new").error, FileWriteError::ReadOnly);
  EXPECT_EQ(Read(file), "the teacher's setup");
  EXPECT_EQ(Names(), std::vector<std::string>{"STANDARD.TVO"});
}

TEST_F(AtomicFileTest, AWriteThatStopsPartWayKeepsTheOldFileAndRemovesTheTemporaryOne) {
  const fs::path file = folder / "GRAPH.BMP";
  Put(file, "the old picture");
  FileWriteResult result;
  {
    // The write of 1000 bytes stops after 100. The limit has a block of its own so that it is
    // lifted before the checks, and result is declared outside to outlive it.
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
  // Renaming a new file onto the link would replace the link itself, so the write has to find the
  // real file first.
  EXPECT_TRUE(fs::is_symlink(folder / "link.tvo"));
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.tvo", "real.tvo"}));
}

TEST_F(AtomicFileTest, APathTheSystemWouldReadOtherwiseIsRefusedBeforeAnythingIsWritten) {
  Put(folder / "notes.txt", "the pupil's notes");
  // Cut at the zero, the first path would name notes.txt and overwrite it. The second has a name
  // of 252 + 4 = 256 bytes, one more than the 255 allowed.
  const std::string cases[] = {
      (folder / "notes.txt").string() + std::string(1, '\0') + ".tvo",  // the system would stop at the zero
      (folder / std::string(252, 'n')).string() + ".tvo",              // longer than one name may be
  };
  for (const std::string& path : cases) {
    // The size is traced instead of the path, since one path contains a zero.
    SCOPED_TRACE(path.size());
    EXPECT_EQ(WriteFileAtomically(path, "a setup").error, FileWriteError::CannotCreate);
  }
  EXPECT_EQ(Read(folder / "notes.txt"), "the pupil's notes");
  EXPECT_EQ(Names(), std::vector<std::string>{"notes.txt"});
  // The longest name there may be is written: its temporary name is shorter.
  const std::string longest(255, 'n');
  // A temporary name made of a dot, the full name, another dot, six characters and ".tmp" would be
  // 267 bytes long, too long for the system.
  EXPECT_TRUE(WriteFileAtomically((folder / longest).string(), "a setup").Ok());
  EXPECT_EQ(Names(), (std::vector<std::string>{longest, "notes.txt"}));
}

TEST_F(AtomicFileTest, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
  const fs::path shared = folder / "tmp";
  fs::create_directory(shared);
  MakeShared(shared);
  Put(folder / "grades.txt", "the grades");
  // Making a link that belongs to another user takes the administrator's rights; without them the
  // rest of the test is skipped.
  if (!PlantForeignLink(folder / "grades.txt", shared / "GRAPH.BMP")) GTEST_SKIP() << "needs the administrator";
  const FileWriteResult planted = WriteFileAtomically((shared / "GRAPH.BMP").string(), "BM");
  EXPECT_EQ(planted.error, FileWriteError::CannotCreate);
  EXPECT_EQ(Read(folder / "grades.txt"), "the grades");
  EXPECT_TRUE(fs::is_symlink(shared / "GRAPH.BMP"));
  // The user's own link there is followed, and so is another user's link
  // in a folder that is not shared.
  fs::create_symlink(folder / "mine.txt", shared / "MINE.BMP");
  // mine.txt does not exist yet, so following the link also creates its target.
  EXPECT_TRUE(WriteFileAtomically((shared / "MINE.BMP").string(), "BM").Ok());
  EXPECT_EQ(Read(folder / "mine.txt"), "BM");
  ::chmod(shared.c_str(), 0777);
  // Mode 0777 has no sticky bit, so the folder no longer counts as shared and the link refused
  // above is followed.
  EXPECT_TRUE(WriteFileAtomically((shared / "GRAPH.BMP").string(), "BM").Ok());
  EXPECT_EQ(Read(folder / "grades.txt"), "BM");
}

// A kill during a save leaves a temporary file that names its process: the
// next write in the folder removes it once that process is gone.
TEST_F(AtomicFileTest, TemporaryFilesOfAKilledProgramAreRemovedByALaterWrite) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that is gone
  const std::string gone = std::to_string(child), alive = std::to_string(::getpid());
  const std::string killed = ".lesson.tvo." + gone + ".a1B2c3.tmp", running = ".GRAPH.BMP." + alive + ".a1B2c3.tmp",
                    justNow = ".old.tvo." + gone + ".Qw3rty.tmp", leftOver = ".GRAPH.BMP.a1B2c3.tmp",
                    recent = ".lesson.tvo.XyZ789.tmp";
  const std::string others[] = {".notes.tmp", "GRAPH.BMP.a1B2c3.tmp", ".x.a1B2c.tmp"};
  for (const std::string& name : {killed, running, justNow, leftOver, recent}) Put(folder / name, "part of a file");
  for (const std::string& name : others) Put(folder / name, "not ours");
  const utimbuf twoMinutesAgo{std::time(nullptr) - 120, std::time(nullptr) - 120};
  for (const std::string& name : {killed, running}) ::utime((folder / name).c_str(), &twoMinutesAgo);
  const utimbuf twoDaysAgo{std::time(nullptr) - 2 * 86400, std::time(nullptr) - 2 * 86400};
  for (const std::string& name : {leftOver, others[0], others[1], others[2]})
    ::utime((folder / name).c_str(), &twoDaysAgo);
  ASSERT_TRUE(WriteFileAtomically((folder / "GRAPH.BMP").string(), "BM").Ok());
  // Kept: a running program's file, one of a moment ago (maybe another
  // computer's write), a recent one without a number, and what is not ours.
  EXPECT_EQ(Names(), (std::vector<std::string>{running, ".lesson.tvo.XyZ789.tmp", ".notes.tmp", justNow,
                                               ".x.a1B2c.tmp", "GRAPH.BMP", "GRAPH.BMP.a1B2c3.tmp"}));
}

TEST_F(AtomicFileTest, AFolderThatTakesNoNewFileGetsAWritableFileWrittenInPlace) {
  Put(folder / "lesson.tvo", "the old setup");
  Put(folder / "locked.tvo", "locked");
  GiveToOrdinaryUser(folder / "lesson.tvo");
  ::chmod((folder / "locked.tvo").c_str(), 0644);
  // Without the administrator's rights the test cannot change to another user, so the folder is
  // closed to its own user instead.
  if (::geteuid() != 0) ::chmod(folder.c_str(), 0555);
  EXPECT_TRUE(AsOrdinaryUser([&] {
    const bool written = WriteFileAtomically((folder / "lesson.tvo").string(), "the new setup").Ok();
    FileWriteResult tooLarge;
    {
      // 20 bytes stop the write of 100 but leave room to put back the 13 bytes of "the new setup".
      FileSizeLimit limit(20);  // the disk fills up during the write
      tooLarge = WriteFileAtomically((folder / "lesson.tvo").string(), std::string(100, 'x'));
    }
    // locked.tvo is tried only after a real change of user. Otherwise it belongs to the user
    // running the test, who may write to it with mode 0644.
    return written && tooLarge.error == FileWriteError::Incomplete &&
           WriteFileAtomically((folder / "new.tvo").string(), "x").error == FileWriteError::CannotCreate &&
           (::geteuid() != kOtherUser ||
            WriteFileAtomically((folder / "locked.tvo").string(), "x").error == FileWriteError::ReadOnly);
  }));
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(Read(folder / "lesson.tvo"), "the new setup");  // put back after the failed write
  EXPECT_EQ(Read(folder / "locked.tvo"), "locked");
  EXPECT_EQ(Names(), (std::vector<std::string>{"lesson.tvo", "locked.tvo"}));
}

}  // namespace
}  // namespace plotvane::testing
