// File / Print through its dialogs, the Select printer dialog on a list of
// the test's own, and the printing window's keys.
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/window/commands.h"
#include "app/window/print_command.h"
#include "app/window/printing_window.h"
#include "app/window/select_printer_dialog.h"
#include "main_window_fixture.h"
#include "resources/help_topics.h"

namespace plotvane::testing {
namespace {

namespace fs = std::filesystem;

// The dialogs here are modal, so the call that opens one returns only when it closes. A test
// therefore queues its answers with WhenModal first, then starts the command or dialog, and checks
// the results after that call has come back.
class PrintTest : public MainWindowTest {
 protected:
  PrintTest() {
    // The name holds the process id only, so the tests of one run share it, and a folder left by
    // an earlier process with the same id is cleared first. ThePrintSize test counts on starting
    // with it empty.
    folder = fs::path(::testing::TempDir()) / ("plotvane_gui_print_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~PrintTest() override { fs::remove_all(folder); }

  // Each step waits until the modal window of its title is up, then acts
  // on it; the steps run in order. An action runs outside the polling
  // timer, so that the timer goes on in the dialogs the action opens.
  using Step = std::pair<QString, std::function<void(QWidget*)>>;
  // Returns at once and must come before the blocking call. The list needs at least one step,
  // since the first tick already reads steps[0].
  void WhenModal(std::vector<Step> steps) {
    auto* timer = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, steps, next] {
      QWidget* modal = QApplication::activeModalWidget();
      // The title must match exactly. With any other window on top the tick does nothing, so a
      // dialog that no step names stays open and the test waits with it.
      if (!modal || !modal->isVisible() || modal->windowTitle() != steps[*next].first) return;
      // The count moves on before the action runs, so that a dialog opened inside the action
      // already meets the next step.
      const std::size_t step = (*next)++;
      if (*next == steps.size()) {
        timer->stop();
        // Deletion waits for the event loop, so the captured steps can still be read below.
        timer->deleteLater();
      }
      // The action is copied because the timer, and the steps with it, may be gone when it runs.
      // With modal as context, the call is dropped if that window is destroyed first.
      QTimer::singleShot(0, modal, [action = steps[step].second, modal] { action(modal); });
    });
    timer->start(10);
  }
  static void Click(QWidget* window, const char* caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(caption)) {
        // Nothing of the window is used after the click, which may close it.
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption;
  }
  // A failed ASSERT leaves this helper only; the step that called it goes on to its next click.
  static void SelectPrinter(QWidget* dialog, const char* name) {
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.front());
  }
  PrintState& Print() { return app.State().print; }

  fs::path folder;
};

// Without a print service (as on a test machine) the list holds the PDF
// printer alone, which asks for its file.
TEST_F(PrintTest, TheMenuPrintsTheGraphIntoAPdfFile) {
  TypeInto(kEquationField1, "y = x ^ 2 - 4");
  Press(Qt::Key_Return);
  Settle();
  const std::string path = (folder / "graph.pdf").string();
  // "Print" stands twice because that dialog is the modal one again once the printer is chosen.
  // Its OK then brings up the file dialog.
  WhenModal({{"Print", [](QWidget* w) { Click(w, "Select printer"); }},
             {"Select printer",
              [](QWidget* w) {
                SelectPrinter(w, "Print to PDF file");
                Click(w, "OK");
              }},
             {"Print", [](QWidget* w) { Click(w, "OK"); }},
             {"Print to PDF file", [path](QWidget* w) {
                auto* files = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(files, nullptr);
                // The whole path in the name field: taken whatever folder the dialog has read so far.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(path));
                // Called by name because accept is protected in QFileDialog.
                QMetaObject::invokeMethod(files, "accept");
              }}});
  app.RouteCommand(kCmdPrint);
  EXPECT_EQ(Print().printer.device.View(), kPdfPrinterName);
  EXPECT_EQ(Print().printSize, 168);  // 0, the largest the A4 page allows
  std::ifstream pdf(path, std::ios::binary);
  // Filled with zero bytes, so a missing or short file fails the comparison below.
  std::string start(5, '\0');
  pdf.read(start.data(), 5);
  EXPECT_EQ(start, "%PDF-");
  EXPECT_FALSE(Print().jobRunning);
  EXPECT_TRUE(Window().IsEnabled());  // it takes no input only while the job runs
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == "Print curve") << "the printing window stays";
  }
}

TEST_F(PrintTest, TheSizeDialogShowsTheSizeAndBoundsWhatIsTyped) {
  // The field opens with 150; the 500 typed over it is cut to the maximum, 180. That size stays
  // although the Print dialog is then cancelled.
  Print().maximumSize = 180;
  Print().printSize = 150;
  std::string shown;
  WhenModal({{"Print", [](QWidget* w) { Click(w, "Size"); }},
             {"Print size",
              [&shown](QWidget* w) {
                auto* field = w->findChild<QLineEdit*>();
                ASSERT_NE(field, nullptr);
                shown = field->text().toStdString();
                EXPECT_EQ(field->maxLength(), 10);
                field->setText("500");
                Click(w, "OK");
              }},
             {"Print", [](QWidget* w) { Click(w, "Cancel"); }}});
  app.RouteCommand(kCmdPrint);
  EXPECT_EQ(shown, "150");
  EXPECT_EQ(Print().printSize, 180);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(PrintTest, SelectPrinterListsAHundredAndSetsUpOnlyKnownDrivers) {
  // 2 + 120 = 122 devices, of which the list takes 100. Each value is driver and port: "CUPS,
  // laser" gives the port "laser", without the blank.
  DevicesSection devices{{"Office", "HPPCL,LPT1:"}, {"Laser", "CUPS, laser"}};
  for (int i = 0; i < 120; ++i) devices.push_back({"Printer " + std::to_string(1000 + i), "CUPS,q"});
  std::vector<std::string> setups;
  // The second function stands in for the driver's own setup and records each call, so a call for
  // Office would show up as an extra entry in setups.
  const PrinterServices services{[&] { return devices; },
                                 [&](PrinterDriver driver, const std::string& device, const std::string& port,
                                     TWindow*) {
                                   EXPECT_EQ(driver, PrinterDriver::System);
                                   setups.push_back(device + " on " + port);
                                 }};
  TSelectPrinterDialog dialog(&Window(), Print(), services);
  int listed = 0;
  int errorCode = 0;
  std::string errorText;
  WhenModal({{"Select printer", [&](QWidget* w) {
                listed = w->findChild<QListWidget*>()->count();
                SelectPrinter(w, "Office");
                Click(w, "Setup");  // HPPCL is not one of ours: nothing is loaded
                if (TErrorWindow* error = dialog.ErrorWindow()) {
                  errorCode = error->Code();
                  errorText = error->Message();
                }
                SelectPrinter(w, "Laser");
                Click(w, "Setup");
                Click(w, "OK");
              }}});
  EXPECT_EQ(app.ExecDialog(dialog), kIdOk);
  EXPECT_EQ(listed, 100);
  EXPECT_EQ(errorCode, 43);
  EXPECT_EQ(errorText, "Cannot find external printer driver HPPCL.DRV");
  EXPECT_EQ(setups, (std::vector<std::string>{"Laser on laser"}));
  EXPECT_EQ(Print().printer.device.View(), "Laser");
  EXPECT_EQ(Print().printer.port.View(), "laser");
}

TEST_F(PrintTest, ThePrintingWindowShowsHelpOnEnterAndCancelStops) {
  TPrintingWindow* known = nullptr;
  Window().EnableWindow(false);  // as during a job
  // The window is given the address of known, which holds the window while it is up and turns null
  // when it goes. Known must therefore outlive it.
  auto* printing = new TPrintingWindow(&Window(), "Print curve", kHelpPrinting, Print(), &known);
  ASSERT_TRUE(printing->Create());
  EXPECT_EQ(known, printing);
  // Activation and focus arrive through events, so each is waited for before a key is sent.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == printing->Widget(); }))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
  EXPECT_TRUE(QTest::qWaitFor([&] { return printing->HelpButton().HasFocus(); }));
  std::string help;
  AnswerNextBox(&help);
  Press(Qt::Key_Return);
  // Searching backwards from position 0 can match only at the start, so this asks whether the help
  // begins with the sentence.
  EXPECT_EQ(help.rfind("If you want a printout, then just close this Help box and wait.", 0), 0u) << help;
  EXPECT_EQ(Print().abortFlag, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return printing->HelpButton().HasFocus(); }));  // back from the box
  Press(Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([&] { return printing->CancelButton().HasFocus(); }));
  Press(Qt::Key_Space);
  // Once known is null, printing is not used again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return known == nullptr; }));
  EXPECT_EQ(Print().abortFlag, 1);
  // No job runs here to give the main window its input back.
  Window().EnableWindow(true);
}

}  // namespace
}  // namespace plotvane::testing
