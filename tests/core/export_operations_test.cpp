// Export's rules: what may be exported, the names and protections of the
// files, and the results as clipboard text.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/logic/export_operations.h"
#include "tests/core/file_fixture.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Draws a tiny stand-in for each picture a painter would make.
class FakePictures final : public GraphPictures {
 public:
  // The second byte is the format's enum number, so a test can tell from the file which format was
  // drawn: "P2" for Png, "P4" for Pdf. The counter shows whether a refusal came before any
  // drawing.
  std::vector<std::uint8_t> Draw(GraphFileFormat format, Session&, PrintedEquations) override {
    ++drawn;
    return {'P', static_cast<std::uint8_t>('0' + static_cast<int>(format))};
  }
  int drawn = 0;
};

class ExportTest : public ProgramTest {
 protected:
  // The path is kept in a member because ExportGraphFile changes it to the name really written,
  // which a test reads afterwards. The answer to the overwrite question is fixed beforehand by the
  // last parameter.
  bool Export(const std::string& name, GraphFileFormat format, bool overwrite = true) {
    path = (folder / name).string();
    // Reset on each call, so the flag speaks for the latest export only.
    asked = false;
    ui.CloseErrorWindow();
    return ExportGraphFile(state, ui, path, format, pictures, [&](const std::string&) {
      asked = true;
      return overwrite;
    }, kExportDialog);
  }
  std::string Result() {
    ui.CloseErrorWindow();
    return ResultForClipboard(state, ui, kExportDialog).value_or("<none>");
  }

  TestFolder folder{"export"};
  FakePictures pictures;
  std::string path;
  bool asked = false;
};

// The refusal has to come first: no file appears in the folder and the painter is not called, for
// a file or for the clipboard.
TEST_F(ExportTest, WithoutACurveEveryPictureIsError47) {
  EXPECT_FALSE(Export("graph", GraphFileFormat::Wmf));
  EXPECT_EQ(Error(), 47);
  EXPECT_EQ(ui.shownOwner, kExportDialog);
  EXPECT_FALSE(GraphForClipboard(state, ui, pictures, kExportDialog).has_value());
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(pictures.drawn, 0);
}

TEST_F(ExportTest, TheFileGetsTheExtensionOfItsFormat) {
  Enter("y = x ^ 2");
  ASSERT_TRUE(Export("graph.txt", GraphFileFormat::Wmf));  // nothing of the name is cut
  EXPECT_EQ(path, (folder / "graph.txt.WMF").string());
  // The length is given because the second byte is zero. The fake's own bytes would be "P1", so
  // something else stands at the front of this file.
  EXPECT_EQ(Read(path).substr(0, 2), std::string("\x02\x00", 2));  // a disk metafile
  ASSERT_TRUE(Export("graph.bmp", GraphFileFormat::Bmp));  // typed in another case: kept
  EXPECT_EQ(Read(folder / "graph.bmp"), "P0");
  ASSERT_TRUE(Export("graph", GraphFileFormat::Pdf));
  EXPECT_EQ(Read(folder / "graph.pdf"), "P4");
  // The ".1" is part of the name, not an extension to replace; otherwise both exports would end up
  // in one file.
  ASSERT_TRUE(Export("Klasse 7.1", GraphFileFormat::Png));
  ASSERT_TRUE(Export("Klasse 7.2", GraphFileFormat::Png));
  EXPECT_EQ(Read(folder / "Klasse 7.1.png"), "P2");
  EXPECT_EQ(Read(folder / "Klasse 7.2.png"), "P2");
  EXPECT_FALSE(asked);
}

// Answering no leaves the old file as it was. A write-protected file is refused without asking,
// even though the answer would have been yes.
TEST_F(ExportTest, AnExistingFileIsAskedForAndAProtectedOneRefused) {
  Enter("y = x");
  Put(folder / "old.png", "old");
  EXPECT_FALSE(Export("old", GraphFileFormat::Png, false));
  EXPECT_TRUE(asked);
  EXPECT_EQ(Read(folder / "old.png"), "old");
  ::chmod((folder / "old.png").c_str(), 0444);
  EXPECT_FALSE(Export("old", GraphFileFormat::Png));
  EXPECT_FALSE(asked);
  EXPECT_EQ(Error(), kErrFileProtected);
  EXPECT_EQ(Read(folder / "old.png"), "old");
  EXPECT_FALSE(Export("no/such/folder/g", GraphFileFormat::Svg));
  EXPECT_EQ(Error(), kErrCannotCreateFile);
}

// The length 4 takes in the literal's closing zero, so the name is "pic", a zero byte and ".png".
// Read as a C string it would stop at "pic", the file already there, which must stay untouched.
TEST_F(ExportTest, APathWithAZeroByteIsRefusedBeforeTheQuestion) {
  Enter("y = x");
  Put(folder / "pic", "the teacher's picture");
  EXPECT_FALSE(Export(std::string("pic", 4) + ".png", GraphFileFormat::Png));
  EXPECT_EQ(Error(), kErrCannotCreateFile);
  EXPECT_FALSE(asked);
  EXPECT_EQ(Read(folder / "pic"), "the teacher's picture");
  EXPECT_EQ(pictures.drawn, 0);
}

// A decimal comma goes with a semicolon between results, a decimal point with a comma, so the two
// can't be confused. The last check enters nothing new: the format is applied when the text is
// made.
TEST_F(ExportTest, ResultsAreJoinedByTheSeparatorOfTheNumberFormat) {
  EXPECT_EQ(Result(), "<none>");
  EXPECT_EQ(Error(), 46);
  Enter("a = 10 - 2 * 3");
  EXPECT_EQ(Result(), "4");
  Enter("a = 1.5, b = 2");
  EXPECT_EQ(Result(), "1,5;  2");
  session().settings.numberFormat.pointSeparator = 1;
  EXPECT_EQ(Result(), "1.5,  2");
}

}  // namespace
}  // namespace plotvane::testing
