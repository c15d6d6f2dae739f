/*
 * Shows the group panels of an editor layer where the tables in VerU_Module put them, and hides
 * and parks the rest at kOffLeft. InitializeEdit sets the layer and parks the panels; ArrangeMe
 * then reads the tables and brings back those in range; RefreshMe redraws what is showing.
 * GroupStandIn is a simple panel that paints a frame, a title and the display text, and counts its
 * refreshes. SetFrame supplies the strip that sets the right limit and the wood to redraw; either
 * may be null.
 */
#include "app/EditACon.h"

#include <QPainter>

#include "app/TopFrame.h"
#include "app/Wood_Class.h"
#include "controls/LedCheckClass.h"
#include "model/VerU_Module.h"

// The group type indexes the size tables directly, so it must be a valid index of them. A table
// size of 0 or 1 still gives a widget 2 pixels wide or high. The explicit hide keeps the panel
// from appearing together with its parent.
GroupStandIn::GroupStandIn(QWidget* parent, int group_type) : QWidget(parent), GroupType(group_type) {
  const auto kind = static_cast<size_t>(group_type);
  resize(qMax(VerU_Module::GrpWidth[kind], 2), qMax(VerU_Module::GrpHeight[kind], 2));
  hide();
}

void GroupStandIn::InitializeGroups(int layer) {
  GrpLayerInx = layer;
  const auto kind = static_cast<size_t>(GroupType);
  resize(qMax(VerU_Module::GrpWidth[kind], 2), qMax(VerU_Module::GrpHeight[kind], 2));
}

void GroupStandIn::setPosition(int left, int top) { move(left, top); }

// isVisible is a flag of this class that takes the place of QWidget::isVisible(). It records what
// ShowMe and HideMe asked for and stays true while a parent is hidden. It is set before show()
// because paintEvent draws nothing without it.
void GroupStandIn::ShowMe() {
  isVisible = true;
  ParamS_SetGroup();
  show();
}

void GroupStandIn::HideMe() {
  isVisible = false;
  hide();
}

// A hidden panel ignores the call and doesn't count it, whereas ParamS_SetGroup counts a refresh
// in either state.
void GroupStandIn::reDraw(bool erase) {
  (void)erase;
  if (!isVisible) return;
  ++Refreshes;
  update();
}

void GroupStandIn::ParamS_SetGroup() {
  ++Refreshes;
  update();
}

// The number comes last in the call but first on the display: "Bass", "Pad", "A1" is drawn as the
// lines A1, Bass, Pad.
void GroupStandIn::set_LCD(const QString& name, const QString& category, const QString& number) {
  lcd_ = number + QLatin1Char('\n') + name + QLatin1Char('\n') + category;
  update();
}

void GroupStandIn::paintEvent(QPaintEvent*) {
  if (!isVisible) return;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x37, 0x37, 0x39));
  painter.setPen(QColor(0x5A, 0x5A, 0x5E));
  // drawRect with a one-pixel pen reaches one pixel further right and down than the rectangle's
  // size, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QColor(0xDD, 0xDD, 0xDD));
  const QString title = VerU_Module::GrpName[static_cast<size_t>(GroupType)];
  painter.drawText(QRect(12, 6, width() - 24, 20), Qt::AlignLeft | Qt::AlignVCenter, title);
  if (!lcd_.isEmpty()) painter.drawText(QRect(20, 30, width() - 40, 60), Qt::AlignLeft, lcd_);
}

EditACon::EditACon(QWidget* parent) : QWidget(parent), par_sync_(new GF_CheckClass(this)) {
  setAttribute(Qt::WA_NoSystemBackground);
  // Panels are numbered from 1, so slot 0 of groups_ gets none. Qt deletes them with this widget,
  // their parent.
  for (int i = 1; i <= kGroups; ++i) groups_[static_cast<size_t>(i)] = new Panel(this, i);
  par_sync_->setGeometry(43, -21, 91, 13);
  par_sync_->setToolTip(QStringLiteral("Layer A and B parameter sync."));
  par_sync_->SetCaption(QStringLiteral("Layer Sync"));
  connect(par_sync_, &GF_CheckClass::Clicked, this, &EditACon::Par_Sync_Clicked);
}

void EditACon::SetFrame(TopFrame* dspl, Wood_Class* wood_left) {
  dspl_ = dspl;
  wood_left_ = wood_left;
}

EditACon::Panel* EditACon::ParGroupA(int index) const {
  if (index < 1 || index > kGroups) return nullptr;
  return groups_[static_cast<size_t>(index)];
}

void EditACon::InitializeEdit(int layer) {
  LayerInx = layer;
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    panel->InitializeGroups(LayerInx);
    panel->HideMe();
    panel->move(kOffLeft, panel->y());
  }
}

// With the strip at x 40 and 1000 wide the limit is 1040: a left of -1 or 1041 parks the panel, 0
// and 1040 show it. Without a strip the widget's own width is the limit. A panel is placed before
// it is shown, so it doesn't appear at its old spot first.
void EditACon::ArrangeMe(int index) {
  (void)index;
  const int limit = dspl_ != nullptr ? dspl_->x() + dspl_->width() : width();
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    const int left = VerU_Module::GrpLeft[static_cast<size_t>(i)];
    if (left < 0 || left > limit) {
      panel->HideMe();
      panel->setPosition(kOffLeft, panel->y());
    } else {
      panel->setPosition(left, VerU_Module::GrpTop[static_cast<size_t>(i)]);
      panel->ShowMe();
    }
  }
  if (wood_left_ != nullptr) wood_left_->reDraw(false);
}

void EditACon::RefreshMe() {
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    if (panel->isVisible) panel->reDraw(false);
  }
  if (wood_left_ != nullptr) wood_left_->reDraw(false);
}

void EditACon::setBounds(int left, int top, int width, int height) {
  // Qt moves or sizes nothing when the bounds are the current ones.
  setGeometry(left, top, width, height);
}

void EditACon::Par_Sync_Clicked() { VerU_Module::set_PAR_SYNC(par_sync_->Value); }
