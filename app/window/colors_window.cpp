/*
 * Shows the curve palette as owner-drawn buttons and passes color, freeze, derivative, regret and
 * delete commands to operations on the session. The settings hold the current color, and the color
 * buttons read it through a reference when they draw. After commands that can change what is
 * shown, ShowFrozenFlag and ShowCurrentColor bring the controls back in line with the session.
 */
#include "app/window/colors_window.h"

#include <QPainter>
#include <QPen>

#include "app/logic/command_table.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_windows.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "graph/plot_colors.h"
#include "platform/button_ids.h"
#include "platform/resource_text.h"
#include "platform/system_info.h"
#include "platform/window_text.h"
#include "resources/calculus_texts.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

enum : int {
  kIdFirstColor = 100,
  kIdFreeze = 120,
  kIdDerivative = 121,
  kIdClose = 131,
  kIdRegret = 132,
  kIdHelp = 133,
  kIdDeleteCurve = 134,
  kIdDeleteAll = 135,
};

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

// Keeps a reference to currentColor, not a copy, so the variable must outlive the button. A change
// of it shows at the next drawing, which the button does not start by itself.
TColorButton::TColorButton(TWindow* parent, int index, const int& currentColor, int x, int y)
    : TButton(parent, kIdFirstColor + index, "", x, y, 34, 28), index_(index), currentColor_(currentColor) {
  SetOwnerDrawn(true);
  SetAccessibleName(ResourceText(kTextFirstCurveColorName + index));
}

void TColorButton::DrawItem(QPainter& painter, const TRect& item, bool hasFocus, bool pressed) {
  // Clears one pixel beyond the item on each side, so nothing of an earlier outline is left at the
  // rounded corners.
  painter.fillRect(item.left - 1, item.top - 1, item.Width() + 2, item.Height() + 2, Qt::white);
  const bool current = index_ == currentColor_;
  // Palette entry 0 gets a grey outline when it is current; the other current colors get a black
  // one, told apart by its width.
  QPen outline(current ? (index_ == 0 ? QColor(128, 128, 128) : Qt::black) : Qt::black);
  outline.setWidth(current ? 3 : 1);
  painter.setPen(outline);
  painter.setBrush(ToQColor(CurvePalette[index_]));
  const int inset = current ? 2 : 1;  // the whole outline stays inside the button
  // The pen straddles the rectangle's edge, hence the + 1. For a width of 34, the current button
  // draws 34 - 4 + 1 = 31 plus a pen of 3, and the others 34 - 2 + 1 = 33 plus a pen of 1: both
  // cover 34 pixels.
  painter.drawRoundedRect(item.left + inset - 1, item.top + inset - 1, item.Width() - 2 * inset + 1,
                          item.Height() - 2 * inset + 1, 10, 10);
  if (hasFocus) {
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(item.left + 6, item.top + 6, item.Width() - 13, item.Height() - 13);
  }
}

TColorsWindow::TColorsWindow(TGraphWindow& main)
    : TToolWindow(main, kColorsWindow, ResourceText(781), ScreenWidth() - 300, ScreenHeight() - 302, 290, 292) {
  // This must stay a reference into the settings. A local copy would leave the color buttons with
  // a dangling reference once the constructor returns.
  const int& currentColor = State().session.settings.currentColor;
  for (int k = 0; k < kCurveColorCount; ++k) {
    // Three to a row: k = 5 gives column 2 and row 1, so x = 118 and y = 92.
    const int column = k % 3, row = k / 3;
    colorButtons_[k] = new TColorButton(this, k, currentColor, 14 + 52 * column, 40 + 52 * row);
    OnClicked(kIdFirstColor + k, [this, k] { PickColor(k); });
  }
  freeze_ = new TCheckBox(this, kIdFreeze, ResourceText(782), 22, 192, 124, 20);
  freeze_->SetTabStop(true);
  derivative_ = new TCheckBox(this, kIdDerivative, ResourceText(kStrDerivativeCaption), 186, 192, 100, 20);
  derivative_->SetTabStop(true);
  close_ = new TButton(this, kIdClose, ResourceText(772), 186, 20, 90, 30, true);
  regret_ = new TButton(this, kIdRegret, ResourceText(773), 186, 80, 90, 30);
  new TButton(this, kIdHelp, ResourceText(771), 186, 140, 90, 30);
  deleteCurve_ = new TButton(this, kIdDeleteCurve, "", 22, 216, 12, 12);
  deleteAll_ = new TButton(this, kIdDeleteAll, "", 22, 236, 12, 12);
  // Named by the captions that Paint writes beside them.
  deleteCurve_->SetAccessibleName(ResourceText(784));
  deleteAll_->SetAccessibleName(ResourceText(785));

  Session& session = State().session;
  // The box takes the operation's result, not the click, so it shows the state that was actually
  // reached.
  OnClicked(kIdFreeze, [this, &session] { freeze_->SetCheck(FreezeCurve(session, freeze_->GetCheck())); });
  OnClicked(kIdDerivative, [this, &session] {
    // Both boxes are read again afterwards, since freeze and derivative are shown together from
    // the session.
    DrawDerivative(session, Main(), derivative_->GetCheck());
    ShowFrozenFlag();
  });
  OnClicked(kIdClose, [this] {
    if (CloseToolWindow(State(), Main(), kColorsWindow, {})) Destroy();
  });
  OnClicked(kIdRegret, [this, &session] {
    // The operation must run first; the two calls after it show the state it leaves.
    RegretColors(State().tools.colors, session, Main());
    ShowCurrentColor();
    ShowFrozenFlag();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kColorsWindow), this); });
  OnClicked(kIdDeleteCurve, [this, &session] { DeleteCurve(session, Main()); });
  OnClicked(kIdDeleteAll, [this, &session] { DeleteAllCurves(session, Main()); });
  OnCommand(kIdCancel, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kColorsWindow, nullptr)) Destroy();
  });
}

void TColorsWindow::SetupWindow() {
  ShowFrozenFlag();
  ShowCurrentColor();
  SetFocus();
  close_->SetFocus();
}

void TColorsWindow::Paint(QPainter& painter, const TRect& area) {
  DrawWindowText(painter, 24, 14, ResourceText(783));
  DrawWindowText(painter, 40, 217, ResourceText(784));
  DrawWindowText(painter, 40, 237, ResourceText(785));
}

void TColorsWindow::ShowFrozenFlag() {
  freeze_->SetCheck(FrozenFlagShown(State().session));
  derivative_->SetCheck(DerivativeFlagShown(State().session));
}

void TColorsWindow::PickColor(int k) {
  // The focus moves to the color button only if the operation returns true.
  if (PickCurveColor(State().session, Main(), k)) colorButtons_[k]->SetFocus();
  ShowCurrentColor();  // also after a click on the current one, which toggled it
}

// The current color's button is drawn with its outline and, for screen
// readers, is the pressed one.
void TColorsWindow::ShowCurrentColor() {
  const int current = State().session.settings.currentColor;
  // All buttons are redrawn, because the one that has just lost the current color must drop its
  // thick outline and the previous index is not kept.
  for (int k = 0; k < kCurveColorCount; ++k) {
    colorButtons_[k]->SetSelectedForReaders(k == current);
    colorButtons_[k]->Invalidate();
  }
}

}  // namespace plotvane
