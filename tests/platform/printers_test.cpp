// The printers on Qt: the PDF printer writes its page only when the
// document ends, and the devices list works without a print service.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/printers.h"

namespace plotvane::testing {
namespace {

// Checks the PDF printer from opening to its end, and the device list that leads to it. Each test
// gets an empty folder named after the process id, so test processes running side by side do not
// share files, and the destructor removes it with whatever a test left. DrawPage starts the
// document and page but ends neither, so each test picks the ending: EndDocument, which must write
// the file, or AbandonDocument, which must leave the folder as it was.
class PdfPrinterTest : public ::testing::Test {
 protected:
  PdfPrinterTest() {
    folder = std::filesystem::temp_directory_path() / ("plotvane_print_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    path = (folder / "graph.pdf").string();
  }
  ~PdfPrinterTest() override { std::filesystem::remove_all(folder); }

  PrinterPages pages;

  static std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The page of the printer with a framed square on it.
  static void DrawPage(PrinterDevice& printer) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(printer.StartDocument("Tarvo Print"));
    DrawingSurface* surface = printer.StartPage();
    ASSERT_NE(surface, nullptr);
    surface->Rectangle(0, 0, 1000, 1000);
    surface->Text(0, 1100, "y = 2 * x", HorizontalAlign::Left, VerticalAlign::Top);
  }

  std::filesystem::path folder;
  std::string path;
};

TEST_F(PdfPrinterTest, AnEndedDocumentIsOnePdfPageOfA4) {
  const std::unique_ptr<PrinterDevice> printer = OpenPdfFilePrinter(pages, path);
  const PrintablePage page = printer->Page();
  // A4 is 210 by 297 mm, so 190 by 277 remain. At 600 units an inch, about 23.6 a millimetre,
  // DrawPage's 1000-unit square is some 42 mm wide.
  EXPECT_NEAR(page.widthMm, 190, 0.5);  // A4 less 10 mm margins
  EXPECT_NEAR(page.heightMm, 277, 0.5);
  EXPECT_NEAR(page.unitsPerMm, 600 / 25.4, 0.01);
  DrawPage(*printer);
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing before the end
  ASSERT_TRUE(printer->EndPage());
  ASSERT_TRUE(printer->EndDocument());
  const std::string pdf = Contents(path);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

TEST_F(PdfPrinterTest, AnAbandonedDocumentLeavesNoFileAndKeepsAnOldOne) {
  {
    const std::unique_ptr<PrinterDevice> printer = OpenPdfFilePrinter(pages, path);
    DrawPage(*printer);
    printer->AbandonDocument();
  }
  // Looking at the whole folder also catches a leftover under another name.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // printer opens.
  std::ofstream(path) << "the last printout";
  {
    const std::unique_ptr<PrinterDevice> printer = OpenPdfFilePrinter(pages, path);
    DrawPage(*printer);
    printer->AbandonDocument();
  }
  EXPECT_EQ(Contents(path), "the last printout");
  // The empty braces make the end iterator, so this counts the folder's entries.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(PdfPrinterTest, AFileThatCannotBeWrittenFailsTheEnd) {
  // Nothing creates the "missing" folder; drawing must still work, and only EndDocument reports
  // the failure.
  const std::unique_ptr<PrinterDevice> printer = OpenPdfFilePrinter(pages, (folder / "missing" / "graph.pdf").string());
  DrawPage(*printer);
  EXPECT_FALSE(printer->EndDocument());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Whatever the print service holds, the PDF printer closes the list and
// is chosen by its own driver.
TEST(SystemDevicesTest, EndWithThePdfPrinter) {
  const DevicesSection devices = SystemDevices();
  ASSERT_FALSE(devices.empty());
  EXPECT_EQ(devices.back().name, kPdfPrinterName);
  PrinterChoice choice;
  ASSERT_TRUE(ChoosePrinter(choice, devices, kPdfPrinterName));
  EXPECT_EQ(KnownDriver(choice.driver.View()), PrinterDriver::PdfFile);
}

TEST(SystemDevicesTest, NoPrinterChosenAndNoDefaultAsksForThePdfFile) {
  if (SystemDevices().size() > 1) GTEST_SKIP() << "a print service has printers";
  PrinterPages pages;
  bool asked = false, cancelled = false;
  // The comma expression records the call and returns false, as a user who cancels the file
  // question would.
  const auto printer = OpenChosenPrinter(pages, PrinterChoice{}, [&](std::string&) { return asked = true, false; }, cancelled);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(printer, nullptr);
}

}  // namespace
}  // namespace plotvane::testing
