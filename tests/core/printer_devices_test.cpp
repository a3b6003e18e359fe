// The "devices" list of the Select printer dialog, the printer choice and
// the drivers that Setup finds, on lists the tests make themselves.
#include <gtest/gtest.h>

#include "printing/printer_drivers.h"

namespace plotvane::testing {
namespace {

// Numbers start at 1000 so that each name has the same width and text order agrees with number
// order: 120 entries run from Printer 1000 to Printer 1119.
DevicesSection Printers(int count) {
  DevicesSection devices;
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(1000 + i);
    devices.push_back({"Printer " + number, "CUPS,queue" + number});
  }
  return devices;
}

TEST(PrinterList, ListsTheFirstHundredSorted) {
  DevicesSection devices = Printers(120);
  // Both swapped entries lie within the first hundred, so the same names are listed, but an
  // unsorted list would begin with Printer 1099. Printer 1100 to 1119 fall past the limit.
  std::swap(devices[0], devices[99]);  // the section's order is not the list's
  const std::vector<std::string> listed = ListedPrinters(devices);
  ASSERT_EQ(listed.size(), kMaxListedPrinters);
  EXPECT_EQ(listed.front(), "Printer 1000");
  EXPECT_EQ(listed.back(), "Printer 1099");
}

// The long name is not merely skipped: it sits at index 2, and the three ordinary printers behind
// it are lost as well. Once it is shortened, all six entries appear.
TEST(PrinterList, ALongNameEndsTheList) {
  DevicesSection devices = Printers(5);
  devices.insert(devices.begin() + 2, DeviceEntry{std::string(60, 'P'), "CUPS,long"});
  EXPECT_EQ(ListedPrinters(devices), (std::vector<std::string>{"Printer 1000", "Printer 1001"}));
  devices[2].name = std::string(49, 'P');  // one shorter than the limit is listed
  EXPECT_EQ(ListedPrinters(devices).size(), 6u);
}

// A plain byte comparison would put "laser" last, since capitals come before small letters in
// ASCII.
TEST(PrinterList, SortsWithoutRegardToCase) {
  const DevicesSection devices{{"laser", "CUPS,a"}, {"Print to PDF file", "PDF,FILE:"}, {"Colour", "CUPS,b"}};
  EXPECT_EQ(ListedPrinters(devices), (std::vector<std::string>{"Colour", "laser", "Print to PDF file"}));
}

// Commas and blanks both separate, and a run of them counts as one separator. The first piece is
// the driver, the second the port, and a third such as COM1: is ignored.
TEST(PrinterChoiceTest, ADriverCommaPortValueChoosesExactlyThem) {
  for (const char* value : {"HPPCL,LPT1:", "HPPCL, LPT1:", "HPPCL ,  LPT1:,COM1:", " HPPCL LPT1:"}) {
    SCOPED_TRACE(value);
    PrinterChoice choice;
    ASSERT_TRUE(ChoosePrinter(choice, {{"Office", value}}, "Office"));
    EXPECT_EQ(choice.device.View(), "Office");
    EXPECT_EQ(choice.driver.View(), "HPPCL");
    EXPECT_EQ(choice.port.View(), "LPT1:");
  }
}

// One choice goes through all four failures, so a device or port overwritten by a refused value
// would show here. "CUPS" has a driver but no port, " , ," has neither, and the last name has no
// entry.
TEST(PrinterChoiceTest, AValueWithoutDriverOrPortKeepsThePreviousChoice) {
  PrinterChoice choice;
  ASSERT_TRUE(ChoosePrinter(choice, {{"Office", "CUPS,office"}}, "Office"));
  const DevicesSection broken{{"No port", "CUPS"}, {"Empty", ""}, {"Commas", " , ,"}};
  for (const char* name : {"No port", "Empty", "Commas", "Not in the list"}) {
    EXPECT_FALSE(ChoosePrinter(choice, broken, name)) << name;
    EXPECT_EQ(choice.device.View(), "Office");
    EXPECT_EQ(choice.port.View(), "office");
  }
}

TEST(PrinterChoiceTest, TextsAreCutTo99Characters) {
  const std::string longName(120, 'n');
  PrinterChoice choice;
  // The entry is found by its full 120-character name, and only the stored copy is cut. The value
  // has 241 characters, so its own reading limit of 499 plays no part.
  ASSERT_TRUE(ChoosePrinter(choice, {{longName, std::string(120, 'd') + "," + std::string(120, 'p')}}, longName));
  EXPECT_EQ(choice.device.View().size(), 99u);
  EXPECT_EQ(choice.driver.View(), std::string(99, 'd'));
  EXPECT_EQ(choice.port.View(), std::string(99, 'p'));
}

TEST(PrinterChoiceTest, OnlyTheFirst499CharactersOfAValueAreRead) {
  const std::string value = std::string(498, 'd') + ",port";
  // 498 letters and the comma fill the 499 characters, leaving nothing for the port. With one
  // letter fewer, just the "p" still fits.
  EXPECT_EQ(SplitDeviceValue(value).port, "");
  EXPECT_EQ(SplitDeviceValue(std::string(497, 'd') + ",port").port, "p");
}

TEST(PrinterChoiceTest, TheChosenPrinterIsSelectedByItsName) {
  const std::vector<std::string> listed{"Colour", "Office 2nd floor", "Print to PDF file"};
  PrinterChoice choice;
  EXPECT_EQ(ChosenPrinterIndex(listed, choice), -1);
  ASSERT_TRUE(ChoosePrinter(choice, {{"Office", "CUPS,office"}}, "Office"));
  EXPECT_EQ(ChosenPrinterIndex(listed, choice), 1);  // the entry that begins with it
  // Only the device name changes; driver and port keep their old texts, yet the entry is no longer
  // found.
  choice.device = "Gone";
  EXPECT_EQ(ChosenPrinterIndex(listed, choice), -1);
}

// The driver file is expected even when the driver is unknown: it is the value's first piece,
// spelled as given, with .DRV added.
struct SetupCase {
  const char* value;
  bool known;
  const char* driverFile;
  const char* port;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetupCase.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << "value \"" << c.value << '"'; }

class PrinterSetupTest : public ::testing::TestWithParam<SetupCase> {};

TEST_P(PrinterSetupTest, FindsAKnownDriverOrTheFileNameForTheError) {
  const SetupCase& c = GetParam();
  const PrinterSetupTarget target = FindPrinterSetup({{"Chosen", c.value}}, "Chosen");
  EXPECT_EQ(target.driver.has_value(), c.known);
  EXPECT_EQ(target.driverFile, c.driverFile);
  EXPECT_EQ(target.port, c.port);
  EXPECT_EQ(target.device, "Chosen");
}

// Case is ignored in recognising a driver but kept in its file name. "CUPS" alone counts as
// unknown because the port is missing.
INSTANTIATE_TEST_SUITE_P(
    Values, PrinterSetupTest,
    ::testing::Values(SetupCase{"CUPS,office", true, "CUPS.DRV", "office"},
                      SetupCase{"cups, office", true, "cups.DRV", "office"},
                      SetupCase{"PDF,FILE:", true, "PDF.DRV", "FILE:"},
                      // A driver that is not one of ours is never loaded: error 43 names its file.
                      SetupCase{"HPPCL,LPT1:", false, "HPPCL.DRV", "LPT1:"},
                      SetupCase{"../../lib/evil,LPT1:", false, "../../lib/evil.DRV", "LPT1:"},
                      SetupCase{"CUPS", false, "CUPS.DRV", ""}, SetupCase{"", false, "", ""}));

TEST(PrinterSetup, AnEntryThatIsNotInTheListHasNoDriverFile) {
  const PrinterSetupTarget target = FindPrinterSetup({}, "Gone");
  EXPECT_FALSE(target.driver.has_value());
  EXPECT_EQ(target.driverFile, "");
}

// A round trip: the values built for our own list entries must split back into a driver name that
// KnownDriver recognises and the same port, so the format can't change on one side alone.
TEST(PrinterDrivers, OurListValuesChooseOurDrivers) {
  PrinterChoice choice;
  ASSERT_TRUE(ChoosePrinter(choice, {{kPdfPrinterName, PdfPrinterValue()}}, kPdfPrinterName));
  EXPECT_EQ(KnownDriver(choice.driver.View()), PrinterDriver::PdfFile);
  EXPECT_EQ(choice.port.View(), kPdfPrinterPort);
  ASSERT_TRUE(ChoosePrinter(choice, {{"Laser", SystemPrinterValue("laser_a4")}}, "Laser"));
  EXPECT_EQ(KnownDriver(choice.driver.View()), PrinterDriver::System);
  EXPECT_EQ(choice.port.View(), "laser_a4");
}

}  // namespace
}  // namespace plotvane::testing
