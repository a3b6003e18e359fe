// TListBox: a list of texts of which the user selects one. It keeps the
// order the texts are added in (a caller that wants them sorted adds them
// sorted); a double click tells the parent DoubleClicked.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

class QListWidget;

namespace plotvane {

class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int id, int x, int y, int width, int height);

  // Texts are Windows-1252.
  void AddString(const std::string& text);
  int Count() const { return static_cast<int>(texts_.size()); }
  std::string String(int index) const { return texts_.at(index); }
  // The selected entry, -1 for none.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);

 protected:
  Widgets CreateWidgets() override;

 private:
  QListWidget* List() const;

  std::vector<std::string> texts_;
  int selected_ = -1;
};

}  // namespace plotvane
