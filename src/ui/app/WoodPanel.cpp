/*
 * Paints a strip of wood picture down one edge of the parent widget, with wood_type choosing both
 * the edge and the picture, and follows the parent's size when ScaleMe is called.
 */
#include "ui/app/WoodPanel.h"

#include <QPainter>

#include "pictures/PictureBook.h"
#include "ui/widgets/ListScrollBar.h"

WoodPanel::WoodPanel(carvelle::PictureBook& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures), ls_(new ListScrollBar(pictures, this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(kWidth, kPictureHeight);
  ls_->setGeometry(8, 100, 16, 400);
  ls_->max_value = 5;
  ls_->page_step = 1;
  ls_->orientation_kind = 0;
  ls_->current_value = 0;
  ls_->hide();
}

void WoodPanel::ScaleMe() {
  const QWidget* host = parentWidget();
  if (host == nullptr) return;
  // In a host 1000 wide the right panel starts at 1000 - 33 = 967.
  const int left = wood_type == 0 ? 0 : host->width() - kWidth;
  setGeometry(left, 0, kWidth, host->height());
}

void WoodPanel::Redraw(bool erase) {
  (void)erase;  // the panel covers its whole area, so erasing changes nothing
  update();
}

void WoodPanel::paintEvent(QPaintEvent*) {
  if (!isVisible()) return;
  const QImage& wood = wood_type != 0 ? pictures_.SideWoodR() : pictures_.SideWoodL();
  QPainter painter(this);
  // The whole 740-pixel picture is stretched or squeezed to the panel's height; at height 370 it
  // is drawn at half height.
  painter.drawImage(QRect(0, 0, kWidth, height()), wood, QRect(0, 0, kWidth, kPictureHeight));
}

void WoodPanel::leaveEvent(QEvent* event) {
  if (wood_type != 0) ls_->hide();
  QWidget::leaveEvent(event);
}
