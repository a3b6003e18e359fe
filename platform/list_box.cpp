/*
 * Keeps the texts and the selected index in its own members, so both can be set before the widget
 * exists; CreateWidgets copies them into the QListWidget, and later changes go to both.
 */
#include "platform/list_box.h"

#include <QListWidget>

#include "platform/text_codec.h"

namespace plotvane {

TListBox::TListBox(TWindow* parent, int id, int x, int y, int width, int height)
    : TControl(parent, id, std::string(), x, y, width, height) {
  SetTabStop(true);
}

TWindow::Widgets TListBox::CreateWidgets() {
  auto* list = new QListWidget(ParentClientWidget());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const std::string& text : texts_) list->addItem(QStringFromWindows1252(text));
  // Set before the signal is connected, so restoring the row does not run the handler; -1 leaves
  // no row current.
  list->setCurrentRow(selected_);
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) { selected_ = row; });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this] { Notify(Notification::DoubleClicked); });
  return Widgets{list, list};
}

QListWidget* TListBox::List() const { return static_cast<QListWidget*>(Widget()); }

void TListBox::AddString(const std::string& text) {
  texts_.push_back(text);
  if (IsCreated()) List()->addItem(QStringFromWindows1252(text));
}

int TListBox::SelectedIndex() const { return selected_; }

void TListBox::SetSelectedIndex(int index) {
  // With three entries, 0 to 2 are kept, while 3 or -5 becomes -1.
  selected_ = index >= 0 && index < Count() ? index : -1;
  if (IsCreated()) List()->setCurrentRow(selected_);
}

}  // namespace plotvane
