// The print job's steps on a printer that records what it is asked to do,
// and the abort procedure stopping it at each of its calls.
#include <memory>
#include <string>
#include <vector>

#include "graph/plot_colors.h"
#include "graph/recording_surface.h"
#include "printing/print_job.h"
#include "printing/printer_drivers.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// An A4 page with 10 mm margins at 600 dots an inch.
constexpr PrintablePage kA4{190, 277, 600 / 25.4};

// The printer and the windows around the job, with a log of the steps.
class RecordingHost final : public PrintJobHost {
 public:
  struct Printer final : PrinterDevice {
    explicit Printer(RecordingHost& host) : host(host) {}
    PrintablePage Page() const override { return kA4; }
    bool StartDocument(const std::string& name) override {
      host.Log("start " + name);
      return host.failAt != "start";
    }
    DrawingSurface* StartPage() override {
      host.Log("page");
      return host.failAt == "page" ? nullptr : &host.surface;
    }
    bool EndPage() override {
      host.Log("end page");
      return true;
    }
    bool EndDocument() override {
      host.Log("end");
      return host.failAt != "end";
    }
    void AbandonDocument() override { host.Log("abandon"); }
    ~Printer() override { host.Log("release"); }
    RecordingHost& host;
  };

  std::unique_ptr<PrinterDevice> OpenPrinter(const PrinterChoice& choice, bool& cancelled) override {
    Log("open " + std::string(choice.chosen ? choice.device.View() : "default"));
    cancelled = declineOpen;
    if (declineOpen || failAt == "open") return nullptr;
    return std::make_unique<Printer>(*this);
  }
  void OpenPrintingWindow(const std::string& title) override { Log("window " + title); }
  void ClosePrintingWindow() override { Log("close window"); }
  // The user presses Cancel in the printing window during call number cancelAtCall.
  void DispatchMessages() override {
    ++dispatches;
    if (dispatches == cancelAtCall) print->abortFlag = 1;
  }

  void Log(const std::string& step) {
    if (ui && ui->errorWindowOpen && !errorLogged) {
      steps.push_back("error " + std::to_string(ui->shownCode));
      errorLogged = true;
    }
    steps.push_back(step);
  }

  RecordingSurface surface;
  std::vector<std::string> steps;
  std::string failAt;
  bool declineOpen = false;
  int cancelAtCall = 0;
  int dispatches = 0;
  PrintState* print = nullptr;
  PlainUserInterface* ui = nullptr;
  bool errorLogged = false;
};

class PrintJobTest : public ProgramTest {
 protected:
  PrintJobTest() {
    host.print = &state.print;
    host.ui = &ui;
  }
  // Two curve entries: a red parabola, kept by freezing, and a blue line.
  void TwoCurves() {
    state.session.settings.currentColor = 2;
    Enter("y = x ^ 2 - 4", "");
    state.session.equations.curves.frozen[0] = 1;
    state.session.settings.currentColor = 7;
    Enter("y = 2 * x", "x = 1");
    ASSERT_EQ(Curves().count, 2);
  }
  PrintOutcome Print() {
    const PrintOutcome outcome = RunPrintJob(state.session, state.print, host, ui);
    host.Log("done");
    return outcome;
  }
  // The colors of the curve pieces drawn, in order, each once.
  std::vector<Rgb> CurveColors() const {
    std::vector<Rgb> colors;
    for (const RecordingSurface::Call& call : host.surface.calls) {
      if ((call.op == RecordingSurface::Op::Polyline || call.op == RecordingSurface::Op::Line) && call.clipped &&
          (colors.empty() || colors.back() != call.pen.color)) {
        colors.push_back(call.pen.color);
      }
    }
    return colors;
  }
  const RecordingSurface::Call* Frame() const {
    const auto rectangles = host.surface.Find(RecordingSurface::Op::Rectangle);
    return rectangles.empty() ? nullptr : rectangles.front();
  }

  RecordingHost host;
};

TEST_F(PrintJobTest, PrintsOnePageWithTheGraphAndBothEquationTexts) {
  TwoCurves();
  state.print.printSize = 150;
  EXPECT_EQ(Print(), PrintOutcome::Printed);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"open default", "window Print curve", "start Tarvo Print", "page",
                                                   "end page", "end", "release", "close window", "done"}));
  // A square of 150 mm at 600 dots an inch is 3543 dots a side; the frame
  // snaps to 20 whole ticks of 177 dots.
  const RecordingSurface::Call* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->points[1].y - frame->points[0].y, 3540);
  EXPECT_EQ(frame->points[1].x - frame->points[0].x, 3540);
  EXPECT_EQ(CurveColors(), (std::vector<Rgb>{CurvePalette[2], CurvePalette[7]}));
  std::vector<std::string> texts;
  for (const auto* call : host.surface.Find(RecordingSurface::Op::Text)) {
    if (call->points[0].x == 0) texts.push_back(call->text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"y = 2 * x", "x = 1"}));
  EXPECT_FALSE(ui.errorWindowOpen);
  EXPECT_FALSE(state.print.jobRunning);
}

TEST_F(PrintJobTest, BoundsTheSizeToTheOpenedPrinter) {
  for (const std::uint16_t size : {0, 500, 5}) {
    state.print.printSize = size;
    Print();
    EXPECT_EQ(state.print.maximumSize, 168);  // 8/9 of 190 mm
  }
  EXPECT_EQ(state.print.printSize, 10);
  state.print.printSize = 0;
  Print();
  EXPECT_EQ(state.print.printSize, 168);
}

TEST_F(PrintJobTest, UsesTheChosenPrinter) {
  ASSERT_TRUE(ChoosePrinter(state.print.printer, {{"Office", "CUPS,office"}}, "Office"));
  Print();
  EXPECT_EQ(host.steps.front(), "open Office");
}

struct CancelCase {
  int atCall;  // of the abort procedure: 1 before the page, 2 and 3 after each curve, 4 before the end
  int curvesDrawn;
  bool pageStarted;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << "Cancel during call " << c.atCall; }

class PrintCancelTest : public PrintJobTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(PrintCancelTest, CancelStopsTheJobAtTheNextCall) {
  const CancelCase& c = GetParam();
  TwoCurves();
  host.cancelAtCall = c.atCall;
  EXPECT_EQ(Print(), PrintOutcome::Stopped);
  EXPECT_EQ(CurveColors().size(), static_cast<std::size_t>(c.curvesDrawn));
  std::vector<std::string> expected{"open default", "window Print curve", "start Tarvo Print"};
  if (c.pageStarted) expected.push_back("page");
  for (const char* step : {"abandon", "release", "close window", "done"}) expected.push_back(step);
  EXPECT_EQ(host.steps, expected);
  EXPECT_EQ(host.dispatches, c.atCall);  // no message is dispatched once the flag is set
  EXPECT_FALSE(ui.errorWindowOpen);      // stopping is not a failure
}

INSTANTIATE_TEST_SUITE_P(EveryCall, PrintCancelTest,
                         ::testing::Values(CancelCase{1, 0, false}, CancelCase{2, 1, true}, CancelCase{3, 2, true},
                                           CancelCase{4, 2, true}));

TEST_F(PrintJobTest, ANewJobClearsTheAbortFlag) {
  state.print.abortFlag = 1;  // left from a cancelled job
  EXPECT_EQ(Print(), PrintOutcome::Printed);
}

TEST_F(PrintJobTest, AFailedStepReportsError42AfterTheWindowHasClosed) {
  for (const char* step : {"start", "page", "end"}) {
    SCOPED_TRACE(step);
    host.steps.clear();
    host.errorLogged = false;
    ui.CloseErrorWindow();
    host.failAt = step;
    EXPECT_EQ(Print(), PrintOutcome::Failed);
    EXPECT_EQ(ui.shownCode, kErrCannotPrint);
    ASSERT_GE(host.steps.size(), 4u);
    EXPECT_EQ(host.steps[host.steps.size() - 2], "error 42");
    EXPECT_EQ(host.steps[host.steps.size() - 3], "close window");
  }
  EXPECT_EQ(state.session.language.error.field, kNoField);  // no field is marked
}

TEST_F(PrintJobTest, APrinterThatCannotBeOpenedIsError42WithoutAWindow) {
  host.failAt = "open";
  EXPECT_EQ(Print(), PrintOutcome::Failed);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"open default", "error 42", "done"}));
}

TEST_F(PrintJobTest, DecliningTheFileNamePrintsNothingAndSaysNothing) {
  host.declineOpen = true;
  EXPECT_EQ(Print(), PrintOutcome::NotStarted);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"open default", "done"}));
}

TEST_F(PrintJobTest, APrintCommandDuringAJobStartsNoSecondOne) {
  state.print.jobRunning = true;  // the abort procedure dispatched the Print command
  EXPECT_EQ(Print(), PrintOutcome::NotStarted);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"done"}));
}

TEST(MaximumPrintSize, LeavesRoomForTheLabelsAndTheEquationLines) {
  EXPECT_EQ(MaximumPrintSize(kA4), 168);
  EXPECT_EQ(MaximumPrintSize({277, 190, 600 / 25.4}), 150);  // landscape: the height decides
  EXPECT_EQ(MaximumPrintSize({20, 20, 600 / 25.4}), 10);     // never below the smallest size
  // Large paper at a fine resolution: every coordinate stays a 16-bit number.
  EXPECT_EQ(MaximumPrintSize({1000, 1000, 2400 / 25.4}), 277);
}

}  // namespace
}  // namespace plotvane::testing
