// Translates every key press of the application: first the dialog-style keys
// of the active tool window or modal dialog, then the accelerator table,
// whose commands go to TApplication::RouteCommand.
#pragma once

#include <QObject>

class QKeyEvent;

namespace plotvane {

class TApplication;
class TWindow;

class KeyRouter : public QObject {
 public:
  explicit KeyRouter(TApplication& application);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleDialogKeys(TWindow& window, const QKeyEvent& key);
  void MoveTabFocus(TWindow& window, bool forward);
  void PressDefaultButton(TWindow& window);

  TApplication& application_;
};

}  // namespace plotvane
