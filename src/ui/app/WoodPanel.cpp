#include "ui/app/WoodPanel.h"

#include <QPainter>

#include "model/EditorMemory.h"
#include "pictures/Pictures.h"
#include "ui/widgets/ListScrollBar.h"

WoodPanel::WoodPanel(QWidget* parent) : QWidget(parent), ls_(new ListScrollBar(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(kWidth, kPictureHeight);
  ls_->setGeometry(8, 100, 16, 400);
  ls_->Max = 5;
  ls_->LargeChange = 1;
  ls_->Orient = 0;
  ls_->Value = 0;
  ls_->hide();
}

void WoodPanel::ScaleMe() {
  const QWidget* host = parentWidget();
  if (host == nullptr) return;
  const int left = woodType == 0 ? 0 : host->width() - EditorMemory::State().wood_width;
  setGeometry(left, 0, kWidth, host->height());
}

void WoodPanel::reDraw(bool erase) {
  (void)erase;  // the panel covers its whole area, so erasing changes nothing
  update();
}

void WoodPanel::paintEvent(QPaintEvent*) {
  if (!isVisible()) return;
  const QImage& wood = woodType != 0 ? SideWoodR() : SideWoodL();
  QPainter painter(this);
  painter.drawImage(QRect(0, 0, kWidth, height()), wood, QRect(0, 0, kWidth, kPictureHeight));
}

void WoodPanel::leaveEvent(QEvent* event) {
  if (woodType != 0) ls_->hide();
  QWidget::leaveEvent(event);
}
