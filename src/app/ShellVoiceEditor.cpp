/*
 * Holds the voice panels of layers A and B in two containers inside one area widget, and places
 * them by the tables GrpLeft and GrpTop. The constructor registers the object as the editor of
 * ProgramViews and the host of VerU_FunctionsModule, so it can be called through either. Open does
 * the first layout and shows the voice view. Later a page change goes through Groups_Changed, a
 * redraw through RefreshGroups and new program values through Voice_Display. Panels that don't
 * belong to the current page are kept, hidden at kOffLeft, rather than deleted.
 */
#include "app/ShellVoiceEditor.h"

#include <QEvent>

#include "editor/Group_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declaration_Module_Shell.h"
#include "model/PX_program.h"
#include "model/Program_Module.h"
#include "model/VerU_Module.h"
#include "model/VerU_Par_Module.h"

using carvelle::EditorPart;

namespace {

// Must lie within 1..kGroups: Voice_Display uses the panel of this kind without testing for
// nullptr.
constexpr int kDisplayKind = 24;
constexpr int kVoiceView = 2;
constexpr int kSplitPointByte = 409;

}  // namespace

ShellVoiceEditor::ShellVoiceEditor(QWidget* area) : QObject(area), area_(area) {
  for (int layer = 0; layer < 2; ++layer) {
    auto* container = new QWidget(area);
    container->setObjectName(layer == 0 ? QStringLiteral("EdP_A") : QStringLiteral("EdP_B"));
    container->hide();
    layers_[layer] = container;
    // Built in index order: the display panel reads where its display goes
    // when it is built.
    for (int kind = 1; kind <= kGroups; ++kind) {
      auto* panel = new Group_Class(container, kind);
      panel->GroupType = kind;
      panel->setSize();
      panel->InitializeGroups(layer);
      panel->HideMe();
      panel->move(kOffLeft, panel->y());
      panels_[layer][kind] = panel;
    }
  }
  area->installEventFilter(this);
  // Registered last, when the panels of both layers exist, so a call that comes in through either
  // registration finds them built.
  carvelle::ProgramViews::SetEditor(this);
  VerU_FunctionsModule::SetHost(this);
}

// Clears a registration only if it still names this object; another editor that has registered
// since keeps its place.
ShellVoiceEditor::~ShellVoiceEditor() {
  if (carvelle::ProgramViews::Editor() == this) carvelle::ProgramViews::SetEditor(nullptr);
  if (VerU_FunctionsModule::Host() == this) VerU_FunctionsModule::SetHost(nullptr);
}

// A layer other than 0 means B, and a kind outside 1..kGroups gives nullptr. The loops in this
// class stay in that range and so don't test the result.
Group_Class* ShellVoiceEditor::Panel(int layer, int kind) const {
  if (kind < 1 || kind > kGroups) return nullptr;
  return panels_[layer == 0 ? 0 : 1][kind];
}

void ShellVoiceEditor::Open() {
  VerU_FunctionsModule::ResizeAll();
  Declaration_Module::EVL_EDIT.Display_Sound();
  VerU_FunctionsModule::OrganizeEdit(kVoiceView, 0);
}

void ShellVoiceEditor::Groups_Changed(int page) {
  if (VerU_FunctionsModule::Display_Type != kVoiceView) VerU_FunctionsModule::OrganizeEdit(kVoiceView, 1000);
  // The page takes effect through this call alone: ArrangeLayer isn't told the page and just reads
  // the tables, so it has to run afterwards. Both layers read the same tables and get the same
  // positions.
  VerU_Par_Module::ConstructGroupLefts(page);
  ArrangeLayer(0);
  ArrangeLayer(1);
}

// With the editor area at 30 and 1200 wide, right is 1230: a left of -1 or 1231 hides and parks
// the panel, while 0 and 1230 show it. Parking changes x and keeps y. A panel is moved before
// ShowMe, so it doesn't appear at its old place first.
void ShellVoiceEditor::ArrangeLayer(int layer) {
  // The right edge of the top strip; the strip spans the editor area.
  const int right = VerU_FunctionsModule::Edit_Left() + VerU_FunctionsModule::Edit_Width();
  for (int kind = 1; kind <= kGroups; ++kind) {
    Group_Class* panel = Panel(layer, kind);
    const int left = VerU_Module::GrpLeft[static_cast<size_t>(kind)];
    if (left < 0 || left > right) {
      panel->HideMe();
      panel->move(kOffLeft, panel->y());
    } else {
      panel->setPosition(left, VerU_Module::GrpTop[static_cast<size_t>(kind)]);
      panel->ShowMe();
    }
  }
}

// Does nothing while another view is showing. The page stays as it is, because the left edges are
// not built anew here.
void ShellVoiceEditor::RefreshGroupsNow() {
  if (VerU_FunctionsModule::Display_Type != kVoiceView) return;
  VerU_FunctionsModule::OrganizeEdit(kVoiceView, 1000);
  ArrangeLayer(0);
  ArrangeLayer(1);
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= kGroups; ++kind) {
      if (Panel(layer, kind)->isVisible) Panel(layer, kind)->reDraw(false);
    }
  }
}

// Layer A's display gets the program's name, category and bank and slot number; layer B's gets its
// layer name, with the other two lines empty.
void ShellVoiceEditor::Voice_Display() {
  const PX_program& edit = Declaration_Module::EVL_EDIT;
  Group_Class* lcd_a = Panel(0, kDisplayKind);
  Group_Class* lcd_b = Panel(1, kDisplayKind);
  lcd_a->set_LCD(edit.trimName(), edit.Category(),
                 Declaration_Module::FormatPrg(Program_Module::Cur_SBn, Program_Module::Cur_SPr));
  lcd_b->set_LCD(edit.LayerNameB(), QString(), QString());
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= kGroups; ++kind) {
      Group_Class* panel = Panel(layer, kind);
      // Hidden panels are passed over, except layer A's display, which is brought up to date in
      // either state.
      if (panel->isVisible || panel == lcd_a) panel->ParamS_SetGroup();
    }
  }
  lcd_a->ZoneS_SetValue(0, edit.DATA[kSplitPointByte]);
  for (int layer = 0; layer < 2; ++layer) {
    Declaration_Module::EVL_EDIT.Instrument_LCD_1(layer);
    Declaration_Module::EVL_EDIT.Instrument_LCD_2(layer);
  }
}

carvelle::GroupPanelView* ShellVoiceEditor::ParGroupA(int layer, int group) { return Panel(layer, group); }

// Parts other than the two layers have no widget here. Has and IsVisible then answer false, and
// SetVisible, SetTop and SetBounds do nothing, so a caller may name such a part.
QWidget* ShellVoiceEditor::Container(EditorPart part) const {
  switch (part) {
    case EditorPart::kLayerA: return layers_[0];
    case EditorPart::kLayerB: return layers_[1];
    default: return nullptr;
  }
}

bool ShellVoiceEditor::Has(EditorPart part) const { return Container(part) != nullptr; }
int ShellVoiceEditor::WindowWidth() const { return area_->width(); }
int ShellVoiceEditor::WindowHeight() const { return area_->height(); }
int ShellVoiceEditor::PartWidth(EditorPart) const { return Declaration_Module::Wood_Width; }

bool ShellVoiceEditor::IsVisible(EditorPart part) const {
  const QWidget* w = Container(part);
  // isHidden() tells whether the container itself was hidden. QWidget::isVisible() would also be
  // false while the window around it isn't shown yet.
  return w != nullptr && !w->isHidden();
}

void ShellVoiceEditor::SetVisible(EditorPart part, bool visible) {
  if (QWidget* w = Container(part)) w->setVisible(visible);
}

void ShellVoiceEditor::SetTop(EditorPart part, int top) {
  if (QWidget* w = Container(part)) w->move(w->x(), top);
}

void ShellVoiceEditor::SetBounds(EditorPart part, int left, int top, int width, int height) {
  QWidget* w = Container(part);
  if (w == nullptr) return;
  // Position and size are compared apart, so a call that changes one leaves the other alone.
  if (w->x() != left || w->y() != top) w->move(left, top);
  if (w->width() != width || w->height() != height) w->resize(width, height);
}

// A part other than kLayerA arranges layer B.
void ShellVoiceEditor::ArrangeMe(EditorPart layer) { ArrangeLayer(layer == EditorPart::kLayerA ? 0 : 1); }
void ShellVoiceEditor::RefreshGroups() { RefreshGroupsNow(); }

// Qt sends the resize event after the area has its new size, so WindowWidth and WindowHeight
// already return the new values during ResizeAll. The event is passed on, so the area still
// handles it itself.
bool ShellVoiceEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize) VerU_FunctionsModule::ResizeAll();
  return QObject::eventFilter(watched, event);
}
