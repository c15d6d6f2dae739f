/*
 * Holds the parameter panels of one layer and decides which of them show. InitializeEdit comes
 * first: it gives the panels their layer and parks them hidden. After that ArrangeMe places them
 * from the position table in VerU_Module, which has to be filled for the wanted page beforehand,
 * and RefreshMe redraws those in view. Requests from the panels leave as signals of the container.
 */
#include "ui/app/EditACon.h"

#include "model/VerU_Module.h"
#include "services/File_Manager.h"
#include "ui/app/TopFrame.h"
#include "ui/app/Wood_Class.h"
#include "ui/widgets/FileDropTarget.h"
#include "ui/widgets/LedCheckClass.h"

EditACon::EditACon(QWidget* parent) : QWidget(parent), par_sync_(new GF_CheckClass(this)) {
  setAttribute(Qt::WA_NoSystemBackground);
  for (int i = 1; i <= kGroups; ++i) {
    auto* panel = new Panel(this, i);
    panel->GroupType = i;
    // Sized for its kind now: Qt runs a widget's open event only at its
    // first show, after InitializeEdit has drawn into the picture.
    panel->setSize();
    panel->hide();
    // Signals are joined to signals, so the main window connects once per layer and not once per
    // panel.
    connect(panel, &Panel::SampleBrowserRequested, this, &EditACon::SampleBrowserRequested);
    connect(panel, &Panel::RenameRequested, this, &EditACon::RenameRequested);
    connect(panel, &Panel::SplitWindowRequested, this, &EditACon::SplitWindowRequested);
    // Group numbers start at 1 and serve as the index, so slot 0 is not filled here.
    groups_[static_cast<size_t>(i)] = panel;
  }
  par_sync_->setGeometry(43, -21, 91, 13);
  par_sync_->setToolTip(QStringLiteral("Layer A and B parameter sync."));
  par_sync_->SetCaption(QStringLiteral("Layer Sync"));
  connect(par_sync_, &GF_CheckClass::Clicked, this, &EditACon::ParSyncClicked);
  // A program file dropped on either layer becomes the whole edit buffer,
  // both layers, not just this one.
  carvelle::FileDropTarget::Install(this, PX_FileTypes::P6SingleProgram(), [](const QString& path) {
    (void)File_Manager::Drop_File(path, 0, QString::fromLatin1(File_Manager::kDropProgEdit), 0);
  });
}

void EditACon::SetFrame(TopFrame* dspl, Wood_Class* wood_left) {
  dspl_ = dspl;
  wood_left_ = wood_left;
}

// Gives null for a number outside 1 to kGroups.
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

void EditACon::ArrangeMe(int index) {
  (void)index;
  // The right edge of the top strip is the limit; until SetFrame has supplied one, the container's
  // own width stands in.
  const int limit = dspl_ != nullptr ? dspl_->x() + dspl_->width() : width();
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    const int left = VerU_Module::Table().GrpLeft[static_cast<size_t>(i)];
    // A left from 0 to limit shows the panel, both ends included: with a limit of 1000, 1000
    // shows, while 1001 or -1 hides the panel and parks it at kOffLeft with its top kept.
    if (left < 0 || left > limit) {
      panel->HideMe();
      panel->setPosition(kOffLeft, panel->y());
    } else {
      panel->setPosition(left, VerU_Module::Table().GrpTop[static_cast<size_t>(i)]);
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

void EditACon::ParSyncClicked() { VerU_Module::SetParSync(par_sync_->Value); }
