#pragma once

#include <cstdint>

#include <QColor>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace carvelle {
class PictureBook;
}

class QPainter;

// A program list box with the editor's look: every cell lies on a strip of
// the display picture, each column's text has a colour of its own, the
// selected row's text is near white and the area below the last row is
// black. Opening turns the grid lines off and sets 22-pixel rows and the
// system font at 12, whatever the host set in OpenMe. Rows, cells,
// selection and scrolling are the table's own. A cell whose column cuts its
// text short shows the text whole in a tool tip.
class DisplayListBox : public QTableWidget {
  Q_OBJECT

 public:
  DisplayListBox(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  // Ends with one column (the count goes to 2, then to 1).
  void RefreshMe();
  // Paints one cell's background: the left 240 pixels of the display
  // picture, as tall as the cell, stretched to it.
  void ListCellBack(QPainter& painter, const QRect& cell) const;
  // The text colour of a cell, or an invalid colour for the table's own:
  // &hFFFFEE in the selected row, else &hD3A412, &hFFFFFF and &h6098D7 for
  // columns 0, 1 and 2.
  static QColor ListCellText(int64_t row, int64_t selected_row,
                              int64_t column);

 signals:
  void OpenMe();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool opened_ = false;

 protected:
  // What the list paints from.
  carvelle::PictureBook& pictures_;
};
