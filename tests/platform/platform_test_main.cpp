// One Qt application for all tests, on the offscreen platform unless the
// environment names another, with a configuration folder of its own (so no
// test reads or writes the user's, and each starts from none).
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "resources/languages.h"

namespace {

// The offscreen platform reports every raise() it cannot do; nothing to see.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  qInstallMessageHandler(QuietMessages);
  // The texts speak the environment's language, as the program's do: the
  // screen tests run once in every language.
  plotvane::ChooseLanguage(plotvane::TranslationFromEnvironment(plotvane::ProcessLanguageEnvironment()));
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
