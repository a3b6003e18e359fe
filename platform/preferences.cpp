/*
 * Reads and writes single text values in the user's INI settings, opening the store anew for each
 * call.
 */
#include "platform/preferences.h"

#include <QSettings>

namespace plotvane {
namespace {

// QSettings can be neither copied nor moved; returning it relies on C++17's guaranteed elision.
QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "plotvane", "plotvane"); }

}  // namespace

std::string ReadPreference(const std::string& key, const std::string& fallback) {
  return Store().value(QString::fromStdString(key), QString::fromStdString(fallback)).toString().toStdString();
}

void WritePreference(const std::string& key, const std::string& value) {
  QSettings store = Store();
  store.setValue(QString::fromStdString(key), QString::fromStdString(value));
  store.sync();
}

}  // namespace plotvane
