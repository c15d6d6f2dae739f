/*
 * Builds the image shown at the pointer during a program drag, choosing between a single program's
 * own row picture and a text card for several.
 */
#include "ui/widgets/ProgramDragPicture.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "pictures/PictureBook.h"

namespace carvelle {

namespace {

// The card of several programs: 48 pixels high over the display picture.
constexpr int kCardHeight = 48;
constexpr int kDisplayWidth = 240;
constexpr int kCardTextPoints = 12;
constexpr QColor kCardTextColour(0xEC, 0xB6, 0x13);

}  // namespace

QImage ProgramDragPicture(PictureBook& pictures, const CategoryNames& names,
                          const std::vector<ProgramRecord>& programs, int row, int width,
                          int height) {
  if (programs.empty()) return QImage();
  if (programs.size() == 1)
    return programs.front().DragProgram(names, -1, -1, pictures, width, height);

  // The width is at least 1 because a size of 0 would give a null image, on which QPainter cannot
  // paint.
  QImage card(std::max(width, 1), kCardHeight, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  QPainter g(&card);
  // The top left 240 x 48 pixels of the display picture are stretched or squeezed to the card's
  // width; the height stays unscaled.
  g.drawImage(QRectF(0, 0, width, kCardHeight), pictures.MoLCD(),
              QRectF(0, 0, kDisplayWidth, kCardHeight));
  QFont font = QGuiApplication::font();
  font.setBold(false);
  font.setPointSize(kCardTextPoints);
  g.setFont(font);
  g.setPen(kCardTextColour);
  const int count = static_cast<int>(programs.size());
  g.drawText(QPointF(6, 15), QString::number(row + 1) + " " + programs.front().TrimName());
  // Numbers count on from row, not from the programs themselves: three programs with row 4 show 5
  // for the first and 4 + 3 = 7 for the last.
  g.drawText(QPointF(6, 31),
             "... " + QString::number(row + count) + " " + programs.back().TrimName());
  return card;
}

}  // namespace carvelle
