/*
 * Sorts the command line into a request for help or version, a wrong request with its problem
 * text, or a start with at most one setup file. Qt's own options are registered so that they pass,
 * but their values are not read here. The parser works on decoded text, so a file name is looked
 * up in argv again to get its original bytes.
 */
#include "platform/command_line.h"


#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace plotvane {
namespace {

// Qt's options for every application; QApplication takes them out of the
// arguments later, so they only need to be known here.
const char* const kQtValueOptions[] = {"style",      "stylesheet",      "platform",      "platformpluginpath",
                                       "platformtheme", "plugin",       "qwindowgeometry", "qwindowicon",
                                       "qwindowtitle", "session",       "display",       "geometry",
                                       "qmljsdebugger", "dialogs",      "fontengine"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An unregistered option would make parse fail. takesValue matters too: without it, the
// "offscreen" of "-platform offscreen" would count as a setup file.
void AddHidden(QCommandLineParser& parser, const char* name, bool takesValue) {
  QCommandLineOption option(QString::fromLatin1(name));
  if (takesValue) option.setValueName(QStringLiteral("value"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(option);
}

// The argument as the system gave it: a file name keeps its bytes even
// where they are no valid UTF-8.
std::string SystemBytes(int argc, char** argv, const QString& argument) {
  for (int i = 1; i < argc; ++i) {
    // Both sides went through the same decoding, so they compare equal even where it lost bytes;
    // encoding the text back could not restore those.
    if (QString::fromLocal8Bit(argv[i]) == argument) return argv[i];
  }
  return argument.toLocal8Bit().toStdString();
}

}  // namespace

WindowArguments ReadWindowArguments(int argc, char** argv) {
  QCommandLineParser parser;
  // "-platform offscreen" as Qt writes its options, not "-p -l -a ...".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtValueOptions) AddHidden(parser, name, true);
  for (const char* name : kQtFlagOptions) AddHidden(parser, name, false);
  parser.addPositionalArgument(QStringLiteral("setup"), QStringLiteral("a setup file"));

  QStringList arguments;
  // The program name at index 0 goes in too, because the parser skips the first element.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  WindowArguments result;
  // parse only reports an error, where process would print it and end the program; the caller
  // decides what to do with the result.
  if (!parser.parse(arguments)) {
    result.request = WindowArguments::Request::Wrong;
    result.problem = parser.errorText().toLocal8Bit().toStdString();
    return result;
  }
  const QStringList files = parser.positionalArguments();
  const bool asksHelp = parser.isSet(help), asksVersion = parser.isSet(version);
  // Help and version must stand alone: "--help a.txt" is wrong, and so is "--help --version",
  // which gets its own message even when a file is named as well.
  if ((asksHelp || asksVersion) && (!files.isEmpty() || (asksHelp && asksVersion))) {
    result.request = WindowArguments::Request::Wrong;
    result.problem = asksHelp && asksVersion ? "--help and --version cannot go together"
                                             : "--help and --version take no argument";
  } else if (asksHelp) {
    result.request = WindowArguments::Request::Help;
  } else if (asksVersion) {
    result.request = WindowArguments::Request::Version;
  } else if (files.size() > 1) {
    result.request = WindowArguments::Request::Wrong;
    result.problem = "only one setup file can be named";
  } else if (files.size() == 1) {
    result.file = SystemBytes(argc, argv, files.first());
  }
  return result;
}

}  // namespace plotvane
