/*
 * Builds and runs the template library windows: a shared base window holds the list, the buttons
 * and an optional knob group, and six subclasses differ mainly in the Layout they pass, the
 * instrument one adding two sample displays. TemplateWindowSet makes a window on first request,
 * records and shows it, then runs Open. Button clicks are handed to the grid, whose store holds
 * the target layer that knobs, displays and sends share. UpdateControls copies the edit buffer
 * into the knobs and displays, on activation, from the menu or through UpdateAll. Lists must be
 * saved before CloseAll, which empties the set that SaveAllLists walks.
 */
#include "ui/templates/TemplateWindows.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <map>
#include <utility>

#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/Question.h"
#include "model/SampleCatalog.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "services/DataKindFiles.h"
#include "services/QuitSequence.h"
#include "ui/templates/LayerLibraryWindow.h"
#include "ui/templates/TemplateGrid.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KnobGroupCanvas.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListWindow.h"

using carvelle::TemplateStore;

namespace {

constexpr int kButtonStyle = 202;
constexpr int kSendWidth = 106;
constexpr int kButtonHeight = 18;
constexpr int kSendGap = 10;
constexpr QRgb kEmptyListFrame = 0x7C7C7C;

// The button becomes a child of the parent, which deletes it, so the window can keep plain
// pointers. Every button gets the same height, and ResizeMe counts on the two SEND buttons
// matching when it stacks them.
CommandButton* Button(carvelle::PictureBook& pictures, QWidget* parent, int left, int top,
                      int width, const QString& caption, const QString& tip = {}) {
  auto* b = new CommandButton(pictures, parent);
  b->SetBounds(left, top, width, kButtonHeight);
  b->SetMe(caption, CommandButton::kRaiseChanged, kButtonStyle);
  if (!tip.isEmpty()) b->setToolTip(tip);
  return b;
}

}  // namespace

TemplateWindow::TemplateWindow(carvelle::PictureBook& pictures,
                               const ProgramParameters::DrawnControls& controls,
                               carvelle::MidiState& midi,
                               const EditorPreferences::Preferences& preferences,
                               carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                               const carvelle::CategoryNames& names,
                               const EditorMemory::ProgramBanks& banks, const Layout& layout)
    : carvelle::ToolWindow(midi),
      layout_(layout),
      pictures_(pictures),
      edit_(edit),
      chooser_(chooser),
      banks_(banks) {
  // Closing must not delete the window: the set keeps it for the next request, with its list, and
  // CloseAll deletes it at the end.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::Window);
  // The minimum goes in before the resize, because Qt holds a resize to the limits in force. The
  // instrument window, for instance, opens 520 high but may shrink to 314.
  setMinimumSize(layout.minimum);
  setMaximumSize(32000, 32000);
  resize(layout.size);
  setFocusPolicy(Qt::StrongFocus);

  // The grid gets the edit buffer's program by reference, so it works on the same record that
  // UpdateControls reads.
  grid_ = new TemplateGrid(pictures_, names, edit.program(), this);
  grid_->setGeometry(6, 32, 321, 244);
  // LOAD FROM... takes what its caption needs to stand clear of the
  // button's ends; the three short captions share the rest of the row.
  add_button_ = Button(pictures_, this, 98, 2, 74, QStringLiteral("ADD"),
                       QStringLiteral("Add current Sequence"));
  load_button_ = Button(pictures_, this, 6, 2, 90, QStringLiteral("LOAD FROM..."),
                        QStringLiteral("Load to Templates"));
  save_button_ =
      Button(pictures_, this, 250, 2, 74, QStringLiteral("SAVE"), QStringLiteral("Save Templates"));
  // The row runs 6 to 96, 98 to 172, 174 to 248 and 250 to 324, with 2 pixels between buttons, and
  // so stays within the list's right edge at 6 + 321 = 327. Widening one button means moving those
  // to its right.
  edit_button_ = Button(pictures_, this, 174, 2, 74, QStringLiteral("EDIT"));
  send_to_a_ =
      Button(pictures_, this, layout.send_left, 258, kSendWidth, QStringLiteral("SEND TO A"));
  auto_dump_ = new LedCheck(pictures_, this);
  // Ends at 332 + 138 = 470, exactly the smallest minimum width in the family (layer and effects),
  // so the caption has room even in the narrowest window.
  auto_dump_->setGeometry(332, 2, 138, 20);
  auto_dump_->group_type = 1;
  auto_dump_->SetCaption(QStringLiteral("Auto Dump"));
  send_to_b_ =
      Button(pictures_, this, layout.send_left, 288, kSendWidth, QStringLiteral("SEND TO B"));
  // Without a knob name, knobs_ stays null; BuildKnobs and UpdateControls test for that. The
  // signal is connected in here too, so KnobGroupParamChanged can use knobs_ without a test.
  if (layout.knob_name != nullptr) {
    knobs_ = new KnobGroupCanvas(pictures_, controls, preferences, edit, this);
    knobs_->setObjectName(QString::fromLatin1(layout.knob_name));
    knobs_->setGeometry(layout.knob_rect);
    connect(knobs_, &KnobGroupCanvas::ParamChanged, this, &TemplateWindow::KnobGroupParamChanged);
  }

  // The order of these calls fixes the menu places: the file entry at 0, a dash at 1, banks 0 to 7
  // at 2 to 9 and, for poly, a dash at 10 and the sequencer entry at 11. The handler receives just
  // a number, so a new entry in the middle moves the ones after it and PopMenuLoad has to agree.
  load_button_->AddMenuItem(QStringLiteral("From File..."), false);
  load_button_->AddMenuItem(QStringLiteral("-"), false);
  // The User and Factory banks, 0..7.
  for (int bank = 0; bank < 8; ++bank) {
    load_button_->AddMenuItem(
        QStringLiteral("From ") + carvelle::BankName(bank, carvelle::BankNameForm::kName), false);
  }
  if (layout.code == TemplateStore::kPoly) {
    load_button_->AddMenuItem(QStringLiteral("-"), false);
    load_button_->AddMenuItem(QStringLiteral("Active Sequencers from All Banks"), false);
  }
  // Places here run Copy 0, Paste 1, Delete 3, Clear All 5, the dashes taking 2 and 4. PopMenuEdit
  // gets the chosen entry as a number, so keep it in step with this list.
  for (const char* entry : {"Copy", "Paste", "-", "Delete", "-", "Clear All"}) {
    edit_button_->AddMenuItem(QString::fromLatin1(entry), false);
  }

  connect(add_button_, &CommandButton::Changed, this, &TemplateWindow::AddClicked);
  connect(save_button_, &CommandButton::Changed, this, &TemplateWindow::SaveClicked);
  connect(load_button_, &CommandButton::PopMenu, this, &TemplateWindow::LoadMenuChosen);
  connect(edit_button_, &CommandButton::PopMenu, this, &TemplateWindow::EditMenuChosen);
  connect(send_to_a_, &CommandButton::Changed, this, &TemplateWindow::SendToA);
  connect(send_to_b_, &CommandButton::Changed, this, &TemplateWindow::SendToB);
  connect(auto_dump_, &LedCheck::Clicked, this, &TemplateWindow::AutoDumpClicked);
}

TemplateWindow::~TemplateWindow() = default;

// Runs once per window, called by the set after construction, because BeforeOpen is virtual and a
// call from the base constructor would not reach the subclass. The kind must be set before the
// title and the library file are asked for, since both depend on it.
void TemplateWindow::Open() {
  BeforeOpen();
  opened_ = true;
  BuildKnobs();
  grid_->InitializeMe(layout_.code);
  setWindowTitle(grid_->GetTitle());
  const carvelle::Status loaded = grid_->LoadDataFile();
  ResizeMe();
  // The failure is told last, when the window already has its title and layout; the window stays
  // usable with whatever list it has.
  if (!loaded.ok()) chooser_.questions().Tell(loaded.reason());
}

// Ties the knobs to the parameters of the current target layer. It has to run again whenever
// target_layer changes, as SendTo does, or the knobs would go on showing and editing the previous
// layer.
void TemplateWindow::BuildKnobs() {
  if (knobs_ == nullptr) return;
  for (int group : layout_.knob_groups)
    knobs_->InitializeGateGroup(group, grid_->store().target_layer);
}

namespace {

// Gives each constructor an ordinary function with one common signature, since C++ cannot take the
// address of a constructor and the table in Get needs pointers.
template <class Window>
TemplateWindow* Make(carvelle::PictureBook& pictures,
                     const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                     const EditorPreferences::Preferences& preferences, carvelle::EditBuffer& edit,
                     FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
                     const EditorMemory::ProgramBanks& banks) {
  return new Window(pictures, controls, midi, preferences, edit, chooser, names, banks);
}

}  // namespace

// The map holds QPointers, which own nothing, so the windows have to be deleted explicitly.
TemplateWindowSet::~TemplateWindowSet() { CloseAll(); }

// A QPointer turns null when its window is destroyed elsewhere, so an entry may be present and
// still give nullptr. Callers see no difference from a kind that was never opened, and Get then
// makes a new window.
TemplateWindow* TemplateWindowSet::Existing(int code) const {
  const auto found = by_code_.find(code);
  return found == by_code_.end() ? nullptr : found->second.data();
}

// An existing window is returned as it is, even if hidden: it is neither shown nor reloaded, so
// edits to its list survive. The midi and preferences arguments matter just for a window made
// here.
TemplateWindow& TemplateWindowSet::Get(carvelle::MidiState& midi,
                                       const EditorPreferences::Preferences& preferences,
                                       int code) {
  if (TemplateWindow* existing = Existing(code)) return *existing;
  struct Kind {
    int code;
    TemplateWindow* (*make)(carvelle::PictureBook&, const ProgramParameters::DrawnControls&,
                            carvelle::MidiState&, const EditorPreferences::Preferences&,
                            carvelle::EditBuffer&, FileChooser::Chooser&,
                            const carvelle::CategoryNames&, const EditorMemory::ProgramBanks&);
  };
  // The instrument kind is absent because its constructor also takes the sample list and does not
  // fit the shared signature; it is made below when no row matches.
  static constexpr Kind kKinds[] = {
      {TemplateStore::kPoly, &Make<PolyTemplatesWindow>},
      {TemplateStore::kArp, &Make<ArpTemplatesWindow>},
      {TemplateStore::kFilter, &Make<FilterTemplatesWindow>},
      {TemplateStore::kLayer, &Make<LayerTemplatesWindow>},
      {TemplateStore::kFx, &Make<FxTemplatesWindow>},
  };
  TemplateWindow* window = nullptr;
  for (const Kind& kind : kKinds) {
    if (kind.code == code)
      window = kind.make(pictures_, controls_, midi, preferences, edit_, chooser_, category_names_,
                         banks_);
  }
  // Any other code: the instrument templates.
  if (window == nullptr)
    window = new InstrumentTemplatesWindow(pictures_, controls_, midi, preferences, edit_, chooser_,
                                           category_names_, banks_, samples_);
  // Recorded before show and Open, so that a lookup of this kind while those two run finds this
  // window instead of making a second one.
  by_code_[code] = window;
  window->show();
  window->Open();
  return *window;
}

// Walking by_code_ would give ascending code order, so the refresh order is spelled out here.
// Kinds without a window are passed over, and hidden windows return at once from UpdateControls.
void TemplateWindowSet::UpdateAll() const {
  for (const int code : {TemplateStore::kPoly, TemplateStore::kArp, TemplateStore::kFilter,
                         TemplateStore::kFx, TemplateStore::kLayer, TemplateStore::kInstrument}) {
    if (TemplateWindow* window = Existing(code)) window->UpdateControls();
  }
}

void TemplateWindowSet::ShowFromMenu(carvelle::MidiState& midi,
                                     const EditorPreferences::Preferences& preferences, int code) {
  // Get shows a window it has just made but leaves an existing hidden one hidden, hence the show
  // that follows. It must also precede UpdateControls, which does nothing for a hidden window.
  TemplateWindow& window = Get(midi, preferences, code);
  window.show();
  window.raise();
  window.activateWindow();
  // Activation refreshes the knobs and displays, but a window system may
  // refuse to activate a window the user did not click: refresh here too.
  window.UpdateControls();
}

// Goes on after a failure, so one unwritable file does not keep the other lists from being saved.
// Hidden windows are saved as well, since their lists may have changed before they were closed.
carvelle::Status TemplateWindowSet::SaveAllLists() const {
  QStringList failures;
  for (const auto& [code, window] : by_code_) {
    if (window.isNull()) continue;
    const carvelle::Status saved = window->Grid()->SaveDataFile();
    if (!saved.ok()) failures.append(saved.reason());
  }
  if (failures.isEmpty()) return carvelle::Status::Ok();
  return carvelle::Status::Error(failures.join(QStringLiteral("\n")));
}

// Calling this again is harmless: the map is empty after the first run and both loops do nothing.
// That matters because the application's quit, Uninstall and the destructor can each call it in
// turn.
void TemplateWindowSet::CloseAll() {
  for (const auto& [code, window] : by_code_) {
    if (!window.isNull()) window->CloseForGood();
  }
  // The set is empty before the windows go, for what their destructors call.
  for (auto& [code, window] : std::exchange(by_code_, {})) delete window.data();
}

// The list is fitted first because the buttons hang from its bottom edge. With the list at y 32
// and 244 high, its bottom is 276, so A goes to 276 - 2 * 18 - 10 = 230 and B to 230 + 18 + 10 =
// 258, ending at 276 again. The heights given in the constructor are thus replaced on opening.
void TemplateWindow::ResizeMe() {
  carvelle::FitToWholeRows(*grid_, height());
  const int top_a = grid_->y() + grid_->height() - 2 * send_to_a_->height() - kSendGap;
  send_to_a_->move(send_to_a_->x(), top_a);
  send_to_b_->move(send_to_b_->x(), top_a + send_to_a_->height() + kSendGap);
}

// A hidden window skips the work, and takes the current values when it is next activated or opened
// from the menu.
void TemplateWindow::UpdateControls() {
  if (!isVisible()) return;
  if (knobs_ != nullptr) {
    // The knobs of the target layer: the group lists their numbers.
    const auto& data = edit_.program().data_bytes;
    // last_control is an inclusive index, so a value of 3 visits places 0 to 3; the size test
    // guards against a list shorter than that.
    for (int i = 0;
         i <= knobs_->last_control && i < static_cast<int>(knobs_->control_numbers.size()); ++i) {
      const int n = knobs_->control_numbers[static_cast<size_t>(i)];
      // Numbers outside the program's data, negative ones included, are passed over and their
      // knobs keep the value they show.
      if (n >= 0 && n < static_cast<int>(data.size()))
        knobs_->SetShownValue(n, data[static_cast<size_t>(n)]);
    }
  }
  AfterUpdateControls();
}

// The layer must be stored before the other two calls, which both read it from the store. It also
// stays the target for later Auto Dump sends, and it changes even when no row is selected and
// SendTemplate sends nothing.
void TemplateWindow::SendTo(int layer) {
  auto_dump_->SetCaption(layer == 0 ? QStringLiteral("Auto Dump To A")
                                    : QStringLiteral("Auto Dump To B"));
  grid_->store().target_layer = layer;
  BuildKnobs();
  grid_->SendTemplate();
}

// The store's flag is flipped, not copied from the LED, so each call has to stand for exactly one
// click.
void TemplateWindow::AutoDumpClicked() { grid_->store().auto_send = !grid_->store().auto_send; }

void TemplateWindow::AddClicked() { grid_->AddCurrent(); }

void TemplateWindow::LoadMenuChosen(int entry) { grid_->PopMenuLoad(chooser_, banks_, entry); }

void TemplateWindow::EditMenuChosen(int entry) { grid_->PopMenuEdit(entry); }

// Writes to a file the user picks through the chooser; the kind's library file is written
// separately, by SaveAllLists.
void TemplateWindow::SaveClicked() {
  // An empty list opens no dialog.
  const QByteArray text = grid_->SaveTemplates();
  if (!text.isEmpty())
    (void)DataKindFiles::SaveFileAs(chooser_, grid_->store().FileKind(), QString(), text);
}

// The value in the signal is ignored: the knob is set from the edit buffer, so it shows what the
// program actually holds after the change.
void TemplateWindow::KnobGroupParamChanged(int parameter, int /*value*/) {
  const auto& data = edit_.program().data_bytes;
  if (parameter < 0 || parameter >= static_cast<int>(data.size())) return;
  knobs_->SetShownValue(parameter, data[static_cast<size_t>(parameter)]);
}

void TemplateWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow picks
  // out the gain. Refreshing then brings in changes made to the edit buffer from other windows.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setFocus(Qt::ActiveWindowFocusReason);
    UpdateControls();
  }
}

void TemplateWindow::paintEvent(QPaintEvent* event) {
  carvelle::ToolWindow::paintEvent(event);
  // A shown list paints its own area. While it is hidden, its geometry still says where the frame
  // belongs.
  if (grid_->isVisible()) return;
  QPainter g(this);
  const QRect place = grid_->geometry();
  g.fillRect(place, grid_->back_color);
  g.setPen(carvelle::Rgb(kEmptyListFrame));
  g.setBrush(Qt::NoBrush);
  // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height.
  // Taking 1 off each keeps the frame of a 321 by 244 list inside those 321 by 244 pixels.
  g.drawRect(place.adjusted(0, 0, -1, -1));
}

// The members of the family.

PolyTemplatesWindow::PolyTemplatesWindow(carvelle::PictureBook& pictures,
                                         const ProgramParameters::DrawnControls& controls,
                                         carvelle::MidiState& midi,
                                         const EditorPreferences::Preferences& preferences,
                                         carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                                         const carvelle::CategoryNames& names,
                                         const EditorMemory::ProgramBanks& banks)
    : TemplateWindow(pictures, controls, midi, preferences, edit, chooser, names, banks,
                     {TemplateStore::kPoly,
                      {566, 314},
                      {566, 314},
                      450,
                      "SeqGrpClk",
                      {336, 32, 224, 166},
                      {15}}) {}
// The static_cast holds because the set makes exactly this class for kPoly. If the table in
// TemplateWindowSet::Get changes, the casts in these Get functions must follow it.
PolyTemplatesWindow& PolyTemplatesWindow::Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                              const EditorPreferences::Preferences& preferences) {
  return static_cast<PolyTemplatesWindow&>(windows.Get(midi, preferences, TemplateStore::kPoly));
}

// Has the poly window's layout, down to knob group 15; just the code differs, which gives it
// another list and leaves the sequencer entry out of its LOAD menu.
ArpTemplatesWindow::ArpTemplatesWindow(carvelle::PictureBook& pictures,
                                       const ProgramParameters::DrawnControls& controls,
                                       carvelle::MidiState& midi,
                                       const EditorPreferences::Preferences& preferences,
                                       carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                                       const carvelle::CategoryNames& names,
                                       const EditorMemory::ProgramBanks& banks)
    : TemplateWindow(pictures, controls, midi, preferences, edit, chooser, names, banks,
                     {TemplateStore::kArp,
                      {566, 314},
                      {566, 314},
                      450,
                      "SeqGrpClk",
                      {336, 32, 224, 166},
                      {15}}) {}
ArpTemplatesWindow& ArpTemplatesWindow::Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                            const EditorPreferences::Preferences& preferences) {
  return static_cast<ArpTemplatesWindow&>(windows.Get(midi, preferences, TemplateStore::kArp));
}

// Narrower than the sequencer windows by 66 pixels, as its knob area is 160 wide instead of 224
// and its SEND buttons start at 385 instead of 450.
FilterTemplatesWindow::FilterTemplatesWindow(
    carvelle::PictureBook& pictures, const ProgramParameters::DrawnControls& controls,
    carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
    carvelle::EditBuffer& edit, FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
    const EditorMemory::ProgramBanks& banks)
    : TemplateWindow(pictures, controls, midi, preferences, edit, chooser, names, banks,
                     {TemplateStore::kFilter,
                      {500, 314},
                      {500, 314},
                      385,
                      "CutoffReson",
                      {336, 32, 160, 166},
                      {70}}) {}
FilterTemplatesWindow& FilterTemplatesWindow::Get(
    TemplateWindowSet& windows, carvelle::MidiState& midi,
    const EditorPreferences::Preferences& preferences) {
  return static_cast<FilterTemplatesWindow&>(
      windows.Get(midi, preferences, TemplateStore::kFilter));
}

// The null knob name means no knob group is built, and the empty rectangle and group list are
// never used. SEND TO A and SEND TO B still set the target layer.
LayerTemplatesWindow::LayerTemplatesWindow(
    carvelle::PictureBook& pictures, const ProgramParameters::DrawnControls& controls,
    carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
    carvelle::EditBuffer& edit, FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
    const EditorMemory::ProgramBanks& banks)
    : TemplateWindow(pictures, controls, midi, preferences, edit, chooser, names, banks,
                     {TemplateStore::kLayer, {470, 314}, {470, 314}, 346, nullptr, {}, {}}) {}
LayerTemplatesWindow& LayerTemplatesWindow::Get(TemplateWindowSet& windows,
                                                carvelle::MidiState& midi,
                                                const EditorPreferences::Preferences& preferences) {
  return static_cast<LayerTemplatesWindow&>(windows.Get(midi, preferences, TemplateStore::kLayer));
}

// Opens 20 pixels wider than its minimum. At 490 the knob group, which ends at 336 + 144 = 480,
// has 10 pixels to spare.
FxTemplatesWindow::FxTemplatesWindow(carvelle::PictureBook& pictures,
                                     const ProgramParameters::DrawnControls& controls,
                                     carvelle::MidiState& midi,
                                     const EditorPreferences::Preferences& preferences,
                                     carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                                     const carvelle::CategoryNames& names,
                                     const EditorMemory::ProgramBanks& banks)
    : TemplateWindow(
          pictures, controls, midi, preferences, edit, chooser, names, banks,
          {TemplateStore::kFx, {490, 314}, {470, 314}, 360, "fxcont", {336, 32, 144, 166}, {8}}) {}
FxTemplatesWindow& FxTemplatesWindow::Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                          const EditorPreferences::Preferences& preferences) {
  return static_cast<FxTemplatesWindow&>(windows.Get(midi, preferences, TemplateStore::kFx));
}

// The instrument window and its sample displays.

namespace {

constexpr QSize kLcdSize(154, 62);
// Compose squeezes a span this wide of the LCD picture into the strip of kLcdStrip pixels at the
// display's right edge.
constexpr int kLcdStripSource = 237;
constexpr int kLcdStrip = 3;
constexpr QRgb kLcdText = 0xDDDDDD;

// A canvas that only shows its picture.
class PictureCanvas : public QWidget {
 public:
  // Keeps the pointer, not a copy, so the image object must stay at the same address for as long
  // as the canvas may paint. The window passes its own members, and BeforeOpen assigns new
  // pictures into those same objects.
  PictureCanvas(QWidget* parent, const QImage* picture) : QWidget(parent), picture_(picture) {
    // Qt then does not clear the background before painting, so the picture has to cover the whole
    // canvas; BeforeOpen sizes it from the canvas for that reason.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The picture is null until BeforeOpen has run, and the set shows the window before it opens
    // it.
    if (!picture_->isNull()) p.drawImage(0, 0, *picture_);
  }

 private:
  const QImage* picture_;
};

}  // namespace

InstrumentTemplatesWindow::InstrumentTemplatesWindow(
    carvelle::PictureBook& pictures, const ProgramParameters::DrawnControls& controls,
    carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
    carvelle::EditBuffer& edit, FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
    const EditorMemory::ProgramBanks& banks, const CurrentSamples::SampleList& samples)
    : TemplateWindow(pictures, controls, midi, preferences, edit, chooser, names, banks,
                     {TemplateStore::kInstrument,
                      {549, 520},
                      {549, 314},
                      391,
                      "InstMixT",
                      {347, 213, 195, 214},
                      {1, 2}}),
      samples_(samples) {
  // The displays take y 42 to 104 and 120 to 182, above the knob group that starts at 213. They
  // are made here, after the base constructor, and hold no picture until BeforeOpen.
  lcd_a_ = new PictureCanvas(this, &back_a_);
  lcd_a_->setObjectName(QStringLiteral("SamLCD_A"));
  lcd_a_->setGeometry(QRect(QPoint(363, 42), kLcdSize));
  lcd_b_ = new PictureCanvas(this, &back_b_);
  lcd_b_->setObjectName(QStringLiteral("SamLCD_B"));
  lcd_b_->setGeometry(QRect(QPoint(363, 120), kLcdSize));
}

InstrumentTemplatesWindow& InstrumentTemplatesWindow::Get(
    TemplateWindowSet& windows, carvelle::MidiState& midi,
    const EditorPreferences::Preferences& preferences) {
  // Relies on the set falling back to this class for a code that is not in its table.
  return static_cast<InstrumentTemplatesWindow&>(
      windows.Get(midi, preferences, TemplateStore::kInstrument));
}

// A new QImage has undefined pixels, hence the fill. Open does not compose the displays itself, so
// they stay black until the next UpdateControls on the visible window.
void InstrumentTemplatesWindow::BeforeOpen() {
  back_a_ = QImage(lcd_a_->size(), QImage::Format_ARGB32_Premultiplied);
  back_a_.fill(Qt::black);
  back_b_ = QImage(lcd_b_->size(), QImage::Format_ARGB32_Premultiplied);
  back_b_.fill(Qt::black);
}

void InstrumentTemplatesWindow::AfterUpdateControls() {
  SetInstrumentLcd1();
  SetInstrumentLcd2();
}

// The first line joins the two names with a slash and needs no loaded list; the other two depend
// on the catalog and stay empty without it.
std::array<QString, 3> InstrumentTemplatesWindow::DisplayLines(
    const CurrentSamples::SampleList& list, int group, int category, int sample) {
  std::array<QString, 3> lines;
  lines[0] = SampleCatalog::SampleGroup(group) + QStringLiteral("/") +
             SampleCatalog::CategoryNamesNum(category);
  // Holding the shared pointer keeps this catalog alive until all the names are read, even if the
  // list lets go of it meanwhile.
  const std::shared_ptr<const SampleCatalog> samples = list.Shared();
  if (samples) {
    const int offset = samples->OffsetSample(group, category, sample);
    lines[1] = samples->SampleNameLineA(offset);
    lines[2] = samples->SampleNameLineB(offset);
  }
  return lines;
}

// The target layer is read afresh on each call, so the display follows the last SEND button used,
// like the knobs.
void InstrumentTemplatesWindow::SetInstrumentLcd1() {
  const ProgramRecord& edit = Edit().program();
  const int layer = Grid()->store().target_layer;
  Compose(back_a_, lcd_a_, edit.GetInstrumentGroupA(layer), edit.GetInstrumentCategoryA(layer),
          edit.GetInstrumentSampleA(layer));
}

void InstrumentTemplatesWindow::SetInstrumentLcd2() {
  const ProgramRecord& edit = Edit().program();
  const int layer = Grid()->store().target_layer;
  Compose(back_b_, lcd_b_, edit.GetInstrumentGroupB(layer), edit.GetInstrumentCategoryB(layer),
          edit.GetInstrumentSampleB(layer));
}

// Redraws the whole picture from the background up, so no text of the previous sample remains. A
// null picture means BeforeOpen has not run yet, which can happen when showing the window
// activates it and so calls UpdateControls early.
void InstrumentTemplatesWindow::Compose(QImage& back, QWidget* canvas, int group, int category,
                                        int sample) {
  if (back.isNull()) return;
  const int w = back.width();
  const int h = back.height();
  const std::array<QString, 3> lines = DisplayLines(samples_, group, category, sample);
  QPainter g(&back);
  const QImage& lcd = pictures().MoLCD();
  g.drawImage(QPoint(0, 0), lcd, QRect(0, 0, w, h));
  // Covers the last 3 columns, x 151 to 153 of a 154 wide display, with the source span scaled
  // down to fit. It must follow the plain copy, which would otherwise paint over it.
  g.drawImage(QRect(w - kLcdStrip, 0, kLcdStrip, h), lcd, QRect(0, 0, kLcdStripSource, h));
  g.setFont(carvelle::SystemFont(12, false));
  g.setPen(carvelle::Rgb(kLcdText));
  // One position per line of DisplayLines, 18 pixels apart, the last at 52 of the 62 pixel height.
  // A fourth line would not fit.
  const int baselines[] = {16, 34, 52};
  for (int i = 0; i < 3; ++i) carvelle::DrawTextAt(g, 8, baselines[i], lines[static_cast<size_t>(i)]);
  // The painter has to finish with the image before the canvas draws from it; update merely
  // schedules that repaint.
  g.end();
  canvas->update();
}

// Wiring.

namespace carvelle::TemplateWindows {

// Saving and closing are hooked up separately because closing empties the set, after which
// SaveAllLists would find nothing to save. Without an application object just the quit step is
// installed.
void Install(QuitSequence::Steps& quit, TemplateWindowSet& windows, KeptWindows& kept) {
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveTemplates,
                            [&windows] { return windows.SaveAllLists(); });
  // The set is the connection's context: the connection goes with it.
  if (qApp != nullptr) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &windows, [&windows, &kept] {
      windows.CloseAll();
      LayerLibraryWindow::CloseAll(kept);
    });
  }
}

// The step is cleared first because it refers to the set, which may be destroyed after this call.
// The aboutToQuit connection stays until the set itself goes; if it fires before that, CloseAll
// finds the set empty.
void Uninstall(QuitSequence::Steps& quit, TemplateWindowSet& windows, KeptWindows& kept) {
  QuitSequence::SetQuitStep(quit, QuitSequence::QuitStep::kSaveTemplates, nullptr);
  windows.CloseAll();
  LayerLibraryWindow::CloseAll(kept);
}

}  // namespace carvelle::TemplateWindows
