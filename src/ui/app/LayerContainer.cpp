/*
 * Builds the group panels of one layer once, then moves, shows, hides and repaints them as pages
 * change. The constructor passes each panel's requests on as the container's own signals, and
 * SetFrame supplies the two neighbours the layout works with. InitializeEdit gives the panels
 * their layer and parks them out of view. ArrangeMe then brings in those that the parameter table
 * places on the page, so the table must hold the new page's places before the call.
 */
#include "ui/app/LayerContainer.h"

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/FileCommands.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WoodPanel.h"
#include "ui/widgets/FileDropTarget.h"
#include "ui/widgets/LedCheck.h"

// The panels and the check are children of this widget, so Qt deletes them with it; the pointers
// kept here are for access.
LayerContainer::LayerContainer(
    carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
    const ProgramParameters::ParameterTable& parameters,
    const EditorPreferences::Preferences& preferences, EditorMemory::ProgramBanks& banks,
    carvelle::BankLoaderSignals& loader, carvelle::BankListSignals& bank_lists,
    carvelle::MidiOutput& output, const EditorMemory::SequencerModel& sequencer,
    const CurrentSamples::SampleList& samples, carvelle::EditBuffer& edit,
    carvelle::Questions& questions, QWidget* parent)
    : QWidget(parent),
      parameters_(parameters),
      edit_(edit),
      layer_sync_(new PlainLedCheck(pictures, this)) {
  setAttribute(Qt::WA_NoSystemBackground);
  for (int i = 1; i <= kGroups; ++i) {
    auto* panel =
        new Panel(pictures, controls, parameters, preferences, sequencer, samples, edit, this, i);
    panel->group_type = i;
    // Sized for its kind now: Qt runs a widget's open event only at its
    // first show, after InitializeEdit has drawn into the picture.
    panel->SetSize();
    panel->hide();
    connect(panel, &Panel::SampleBrowserRequested, this, &LayerContainer::SampleBrowserRequested);
    connect(panel, &Panel::RenameRequested, this, &LayerContainer::RenameRequested);
    connect(panel, &Panel::SplitWindowRequested, this, &LayerContainer::SplitWindowRequested);
    connect(panel, &Panel::CommandRequested, this, &LayerContainer::CommandRequested);
    // Groups count from 1: slot 0 stays null, and a group number indexes this array and the
    // table's lefts and tops without an offset.
    groups_[static_cast<size_t>(i)] = panel;
  }
  // The check ends at y -21 + 13 = -8, above the container's top edge, where Qt clips a child, so
  // it does not show at this place.
  layer_sync_->setGeometry(43, -21, 91, 13);
  layer_sync_->setToolTip(QStringLiteral("Layer A and B parameter sync."));
  layer_sync_->SetCaption(QStringLiteral("Layer Sync"));
  connect(layer_sync_, &PlainLedCheck::Clicked, this, &LayerContainer::LayerSyncClicked);
  // A program file dropped on either layer becomes the whole edit buffer,
  // both layers, not just this one.
  carvelle::FileDropTarget::Install(
      this, FileTypes::SingleProgram(),
      [&banks, &edit, &loader, &bank_lists, &questions, &output](const QString& path) {
        (void)FileCommands::LoadDroppedFile(banks, edit, questions, loader, bank_lists, output,
                                            path, 0,
                                            QString::fromLatin1(FileCommands::kDropProgEdit), 0);
      });
}

// Neither widget is owned. While they are null, ArrangeMe takes the container's own width as its
// limit and the side panel's redraws are skipped.
void LayerContainer::SetFrame(TopFrame* dspl, WoodPanel* wood_left) {
  dspl_ = dspl;
  wood_left_ = wood_left;
}

LayerContainer::Panel* LayerContainer::GroupPanelAt(int index) const {
  if (index < 1 || index > kGroups) return nullptr;
  return groups_[static_cast<size_t>(index)];
}

void LayerContainer::InitializeEdit(int layer) {
  layer_index = layer;
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    panel->InitializeGroups(layer_index);
    panel->HideMe();
    panel->move(kOffLeft, panel->y());
  }
}

void LayerContainer::ArrangeMe(int index) {
  (void)index;
  // The limit itself still counts as on the page: a frame at x 10 that is 1000 wide gives 1010, so
  // a left of 1010 is shown, while 1011 or -1 is parked.
  const int limit = dspl_ != nullptr ? dspl_->x() + dspl_->width() : width();
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    const int left = parameters_.group_lefts[static_cast<size_t>(i)];
    if (left < 0 || left > limit) {
      panel->HideMe();
      panel->SetPosition(kOffLeft, panel->y());
    } else {
      // Placed before it is shown, so that the panel does not first appear at its place on the
      // previous page.
      panel->SetPosition(left, parameters_.group_tops[static_cast<size_t>(i)]);
      panel->ShowMe();
    }
  }
  if (wood_left_ != nullptr) wood_left_->Redraw(false);
}

void LayerContainer::RefreshMe() {
  for (int i = 1; i <= kGroups; ++i) {
    Panel* panel = groups_[static_cast<size_t>(i)];
    if (panel->panel_shown) panel->Redraw(false);
  }
  if (wood_left_ != nullptr) wood_left_->Redraw(false);
}

void LayerContainer::SetBounds(int left, int top, int width, int height) {
  // Qt moves or sizes nothing when the bounds are the current ones.
  setGeometry(left, top, width, height);
}

void LayerContainer::LayerSyncClicked() {
  // The check is the source here: the value it holds when the signal arrives is written to the
  // edit buffer.
  ProgramParameters::SetParSync(edit_, layer_sync_->current_value);
}
