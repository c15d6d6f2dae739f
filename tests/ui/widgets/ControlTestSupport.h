#pragma once

// Helpers shared by the tests of the drawn controls.

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/TestEnvironment.h"

namespace controls_test {

// The control as painted, without the window's background: transparent
// where the control paints nothing.
inline QImage Grab(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Saves an image into the shots folder when CARVELLE_SHOTS names one.
inline void SaveShot(const QImage& image, const QString& name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Arranges for the next pop-up menu to be answered with real events: a
// click on the entry whose text is `text`, or Escape when `text` is empty
// or no entry has it. Call just before the action that opens the menu.
// *seen receives the texts of the menu's entries ("-" for separators) and
// *checked those that carry a check mark.
inline void AnswerNextMenu(const QString& text, QStringList* seen = nullptr,
                           QStringList* checked = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* target = nullptr;
    for (QAction* action : menu->actions()) {
      if (seen) seen->append(action->isSeparator() ? "-" : action->text());
      if (checked && action->isChecked()) checked->append(action->text());
      if (!text.isEmpty() && action->text() == text) target = action;
    }
    if (target == nullptr) {
      QTest::keyClick(menu, Qt::Key_Escape);
      return;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(target).center());
  });
}

// Counts pixels of `image` inside `area` whose colour is exactly `rgb`.
inline int CountColour(const QImage& image, QRgb rgb, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) &&
          qAlpha(image.pixel(x, y)) == 255)
        ++n;
  return n;
}

// The bounding box of the mostly opaque pixels of `image` whose colour lies
// within `tolerance` of `rgb` in each channel (text edges are smoothed).
inline QRect BoxOfColour(const QImage& image, QRgb rgb, int tolerance = 0) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) >= 128 && std::abs(qRed(p) - qRed(rgb)) <= tolerance &&
          std::abs(qGreen(p) - qGreen(rgb)) <= tolerance &&
          std::abs(qBlue(p) - qBlue(rgb)) <= tolerance)
        box |= QRect(x, y, 1, 1);
    }
  return box;
}

// Where `text` lands when drawn in `font` with its left end at x and its
// baseline at y, on a canvas of `size`: the reference for a control's
// text placement, glyph bearings included.
inline QRect TextBox(const QFont& font, const QString& text, int x, int y,
                     QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(0xFF, 0xFF, 0xFF));
  painter.drawText(QPoint(x, y), text);
  painter.end();
  return BoxOfColour(image.convertToFormat(QImage::Format_ARGB32), 0xFFFFFF,
                     0x30);
}

}  // namespace controls_test
