#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "model/DrawnText.h"
#include "ui/widgets/CanvasControl.h"

class QPainter;

// One library category as a small drawn box: the category's name on the
// left (lit in blue when it is the category the library list shows), the
// number of its programs in a narrow strip on the right. The box knows
// nothing of the library: its host sets what it shows whenever that
// changes and is told of clicks, hovering and drags. Its index in the host's control array is
// its category. Takes dropped text items (the drag kinds of the program
// lists) and announces them (TextDropped). Not copyable.
class CategoryBox : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kWidth = 210;
  static constexpr int kHeight = 20;
  // The name area runs from x 0 to kNameWidth - 1, the count strip beyond.
  static constexpr int kNameWidth = 170;

  explicit CategoryBox(QWidget* parent = nullptr, int index = -1);

  // Caption colour: white, or the hover colour while the mouse is inside.
  QColor textcolor;
  // The off-screen image of the box, made when the box opens; every paint
  // renders into it and copies it to the screen.
  QImage background;

  // What the box shows, set by its host: the category's name, the text of
  // its program count, the colour of the count strip's background and the
  // category the library list shows (the box is lit when that is its own).
  // Until set: empty texts, a black strip and category 0.
  void SetCaption(const QString& caption);
  void SetCountText(const QString& text);
  void SetBackColour(QColor colour);
  void SetCurrentCategory(int category);

  // Repaints the whole box at once.
  void Refresh();
  // Draws the box, kWidth wide and height() high, at (0, 0) of `g`.
  void DrawLab(QPainter& g) const;
  // The two texts DrawLab draws, the category's name and its count, and
  // their boxes: the name area and the count strip.
  carvelle::DrawnTexts Texts() const;

  QSize sizeHint() const override { return QSize(kWidth, kHeight); }

 signals:
  // A click on the name area or on the count strip; each area raises only
  // its own.
  void NameClicked();
  void CountClicked();
  // A contextual click at (x, y) of the box, on the name area or the count
  // strip.
  void NameMenuAsked(int x, int y);
  void CountMenuAsked(int x, int y);
  // The hint for the user changed: "Drag to " while text items are dragged
  // over the box, empty when they leave, are dropped or the mouse leaves.
  void HintChanged(const QString& text);
  // A dragged text item (its drag kind) was dropped on the box.
  void TextDropped(const QString& kind);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetTextColour(QColor colour);

  QString caption_;
  QString count_text_;
  QColor back_colour_ = QColor(Qt::black);
  int current_category_ = 0;
};
