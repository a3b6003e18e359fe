#include "platform/detail/menu_width.h"

#include <algorithm>

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

namespace plotvane {
namespace {

// Beside the text: the mark or icon column before it, the arrow or
// shortcut column after it and the frame, in line heights.
constexpr int kRoomInLines = 4;

int WidestText(const QMenu& menu) {
  const QFontMetrics menuMetrics(menu.font());
  int widest = 0;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QFontMetrics metrics(action->font().resolve(menu.font()));
    widest = std::max(widest, metrics.horizontalAdvance(QString(action->text()).remove(QLatin1Char('&'))));
  }
  return widest + kRoomInLines * menuMetrics.height();
}

}  // namespace

void KeepMenuTextsWhole(QMenu& menu) {
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { menu.setMinimumWidth(WidestText(menu)); });
}

}  // namespace plotvane
