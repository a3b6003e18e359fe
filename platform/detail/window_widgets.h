// The Qt widgets that show a TWindow: a frame (a top-level window) and the
// client area inside it, below the menu bar if there is one.
#pragma once

#include <QDialog>
#include <QWidget>

namespace plotvane {

class FrameWidget : public QWidget {
 public:
  FrameWidget(QWidget* parent, Qt::WindowFlags flags);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
};

class DialogFrameWidget : public QDialog {
 public:
  explicit DialogFrameWidget(QWidget* parent);
  void reject() override;  // Esc from Qt and the close box go to the window
};

class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(QWidget* frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A client area inside `frame`, laid out to fill it.
ClientWidget* AddClientWidget(QWidget* frame);

}  // namespace plotvane
