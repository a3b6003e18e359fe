// The preferences file: what it keeps, what it refuses to read or to
// replace, and that a choice which cannot be kept is said once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/logic/kept_choices.h"
#include "settings/preferences_file.h"
#include "tests/core/file_fixture.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

class PreferencesFileTest : public ProgramTest {
 protected:
  std::string Path() const { return (folder / "config" / "plotvane" / "plotvane.conf").string(); }
  TestFolder folder{"preferences"};
};

TEST(PreferencesPathTest, IsTheConfigurationFolderOfTheXdgRules) {
  EXPECT_EQ(PreferencesPath("/srv/config", "/home/pupil"), "/srv/config/plotvane/plotvane.conf");
  EXPECT_EQ(PreferencesPath(nullptr, "/home/pupil"), "/home/pupil/.config/plotvane/plotvane.conf");
  EXPECT_EQ(PreferencesPath("config", "/home/pupil"), "/home/pupil/.config/plotvane/plotvane.conf");
  EXPECT_EQ(PreferencesPath(nullptr, nullptr), "");
}

TEST_F(PreferencesFileTest, AChoiceIsKeptBesideTheOthersInItsMadeFolder) {
  KeptChoices kept{Path(), false};
  EXPECT_EQ(KeptLook(kept), Look::Program);  // no file yet
  // The look an earlier version kept is taken over.
  fs::create_directories(fs::path(Path()).parent_path());
  Put(folder / "config" / "plotvane" / "plotvane.ini", "[General]\nlook=classroom\n");
  EXPECT_EQ(KeptLook(kept), Look::Classroom);
  fs::remove_all(fs::path(Path()).parent_path());
  KeepLook(kept, ui, Look::Classroom);  // the folder is made
  EXPECT_EQ(Read(Path()), "look=classroom\n");
  EXPECT_EQ(KeptLook(kept), Look::Classroom);
  // An older file's section head and lines it does not know are read
  // past; what the program wrote stays.
  Put(Path(), "[General]\nlook=classroom\nwidth=3\n# note\nbad key=1\n");
  KeepLook(kept, ui, Look::Program);
  EXPECT_EQ(Read(Path()), "look=program\nwidth=3\n");
  EXPECT_EQ(Error(), 0);
}

// The Relations switch is kept in the same file and leaves the look as it is.
TEST_F(PreferencesFileTest, TheRelationsSwitchIsKeptBesideTheLook) {
  KeptChoices kept{Path(), false};
  EXPECT_FALSE(KeptRelations(kept));  // no file yet: off
  KeepLook(kept, ui, Look::Classroom);
  KeepRelations(kept, ui, true);
  EXPECT_TRUE(KeptRelations(kept));
  EXPECT_EQ(KeptLook(kept), Look::Classroom);
  KeepRelations(kept, ui, false);
  EXPECT_FALSE(KeptRelations(kept));
  EXPECT_EQ(Read(Path()), "look=classroom\nrelations=off\n");
  Put(Path(), "relations=maybe\n");  // a value it never wrote reads as off
  EXPECT_FALSE(KeptRelations(kept));
  EXPECT_EQ(Error(), 0);
}

// The language of the Help menu is kept beside the look; "system", an
// unknown name or none follows the system's language again.
TEST_F(PreferencesFileTest, TheLanguageIsKeptBesideTheLook) {
  KeptChoices kept{Path(), false};
  EXPECT_EQ(KeptLanguage(kept), "");
  KeepLook(kept, ui, Look::Classroom);
  KeepLanguage(kept, ui, "de");
  EXPECT_EQ(Read(Path()), "look=classroom\nlanguage=de\n");
  EXPECT_EQ(KeptLanguage(kept), "de");
  KeepLanguage(kept, ui, "en");
  EXPECT_EQ(KeptLanguage(kept), "en");
  KeepLanguage(kept, ui, "");
  EXPECT_EQ(Read(Path()), "look=classroom\nlanguage=system\n");
  EXPECT_EQ(KeptLanguage(kept), "");
  Put(Path(), "language=tlh\n");
  EXPECT_EQ(KeptLanguage(kept), "");
  EXPECT_EQ(Error(), 0);
}

// A huge file is read only as far as the program writes: its start holds
// the choices, and writing keeps only those.
TEST_F(PreferencesFileTest, AHugeFileIsReadOnlyAsFarAsTheProgramWrites) {
  fs::create_directories(fs::path(Path()).parent_path());
  Put(Path(), "look=classroom\n" + std::string(20 * 1024 * 1024, 'x') + "\nlook=program\n");
  KeptChoices kept{Path(), false};
  EXPECT_EQ(KeptLook(kept), Look::Classroom);
  KeepLook(kept, ui, Look::Classroom);
  EXPECT_EQ(Read(Path()), "look=classroom\n");
}

// A pipe, a device or a link to one in the file's place: nothing blocks,
// nothing is replaced, and the user hears once that the choice is not kept.
TEST_F(PreferencesFileTest, WhatIsNoPlainFileIsNeitherReadNorReplacedAndSaidOnce) {
  fs::create_directories(fs::path(Path()).parent_path());
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  KeptChoices kept{Path(), false};
  EXPECT_EQ(KeptLook(kept), Look::Program);  // returns at once: no writer on the pipe
  KeepLook(kept, ui, Look::Classroom);
  EXPECT_EQ(Error(), 54);
  EXPECT_EQ(ui.shownText, Path());
  struct stat info;
  ASSERT_EQ(::lstat(Path().c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ui.CloseErrorWindow();
  KeepLook(kept, ui, Look::Program);
  EXPECT_EQ(Error(), 0) << "said once a run";

  const std::string link = (folder / "linked.conf").string();
  ASSERT_EQ(::symlink("/dev/null", link.c_str()), 0);
  EXPECT_FALSE(WritePreference(link, "look", "classroom").Ok());
  ASSERT_EQ(::lstat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device stays a device";
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace plotvane::testing
