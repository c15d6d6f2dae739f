#pragma once

#include <QWidget>

namespace carvelle {
class PictureBook;
}

class ListScrollBar;

// One of the main window's two wooden side panels: a strip 33 pixels wide
// and as high as the window, painted with the wood picture of its side.
// It takes no clicks and sends nothing.
class WoodPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 33;
  static constexpr int kPictureHeight = 740;

  // It paints from `pictures`, which must outlive it.
  explicit WoodPanel(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  // 0 the left panel; any other value the right panel.
  int wood_type = 0;

  // Places and sizes the panel for its host's current size: left 0 or the
  // host's width minus kWidth, top 0, kWidth wide, as
  // high as the host.
  void ScaleMe();
  // Asks for a repaint of the whole panel.
  void Redraw(bool erase);
  // The panel's scroll bar, never shown.
  ListScrollBar* LS() const { return ls_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  carvelle::PictureBook& pictures_;
  ListScrollBar* ls_;
};
