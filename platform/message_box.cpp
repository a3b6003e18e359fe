#include "platform/message_box.h"


#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

#include "platform/application.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace plotvane {
namespace {

// Once the box has its size (it takes it while it is shown), it goes where
// the application places its windows. It belongs to the box.
class BoxPlacement : public QObject {
 public:
  BoxPlacement(QMessageBox& box, const TApplication& application)
      : QObject(&box), box_(box), application_(application) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::Show) {
      QTimer::singleShot(0, &box_, [this] {
        const QPoint at = box_.frameGeometry().topLeft();
        const TRect wanted{at.x(), at.y(), at.x() + box_.width(), at.y() + box_.height()};
        const TRect placed = application_.PlaceWindow(wanted, false).frame;
        if (placed.left != wanted.left || placed.top != wanted.top) box_.move(placed.left, placed.top);
      });
    }
    return false;
  }

 private:
  QMessageBox& box_;
  const TApplication& application_;
};

// The title stays readable in the frame: the box is never narrower than
// its caption with room for the frame's buttons.
void KeepCaptionVisible(QMessageBox& box, const QString& caption) {
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (!layout) return;
  const QFontMetrics metrics(box.font());
  const int width = metrics.horizontalAdvance(caption) + 6 * metrics.height();
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), layout->rowCount(), 0, 1,
                  layout->columnCount());
}

}  // namespace

int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons) {
  QWidget* ownerWidget = owner && owner->Widget() ? owner->Widget()->window() : nullptr;
  const bool yesNo = buttons == MessageBoxButtons::YesNo;
  const QString title = QStringFromWindows1252(caption);
  // The owner's widget owns the box, never the stack as well: if the owner
  // goes while the box is open, the box goes with it and exec() returns;
  // only a box that is still there is deleted here.
  QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, title, QStringFromWindows1252(text),
                                              yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, ownerWidget);
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  KeepCaptionVisible(*box, title);
  if (owner) new BoxPlacement(*box, owner->GetApplication());
  // Shown during long work, the box still gets the arrow.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int pressed = box->exec();
  if (busy) QApplication::restoreOverrideCursor();
  delete box.data();
  if (!yesNo) return kIdOk;
  return pressed == QMessageBox::Yes ? kIdYes : kIdNo;
}

}  // namespace plotvane
