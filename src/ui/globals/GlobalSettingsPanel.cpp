/*
 * Draws the global settings into one kept image and passes mouse input to the controls in it.
 * InitializeGlobals lists the controls by index, and DisplayMain opens the panel for drawing and
 * input once values have arrived; the two may come in either order. New values go into a control
 * first, then into the image, and then the control's rectangle is repainted. User input goes from
 * the Qt events to the control found under the pointer, and the value is compared before and after
 * to mark the panel as edited. The file also holds the modal reminder dialog.
 */
#include "ui/globals/GlobalSettingsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <utility>

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "pictures/PictureBook.h"
#include "services/InstrumentSysex.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace {

constexpr int kPanelGroup = 77;
constexpr int kLastListed = 70;
constexpr int kValueField = 0;
constexpr int kLedSwitch = 1;
// QColor built from a QRgb ignores the alpha byte, so 0xF0F0F0 gives an opaque 240, 240, 240 grey,
// not a transparent one.
constexpr QRgb kTitleColour = 0xF0F0F0;
constexpr QRgb kCaptionColour = 0xFFFFFF;

void SetFont(QPainter& p, int pixels, bool bold, QRgb colour) {
  QFont font = QApplication::font();
  // The size is in pixels, not points, because the captions are placed at fixed pixel offsets.
  font.setPixelSize(pixels);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(QColor(colour));
}

}  // namespace

GlobalSettingsPanel::GlobalSettingsPanel(
    carvelle::PictureBook& pictures, GlobalSettings::SettingControls& settings,
    carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
    carvelle::GlobalSettingsSignals& announcer, const carvelle::EditBuffer& edit,
    carvelle::MidiOutput& output, GlobalSettings::ReceivedValues& received,
    const carvelle::Questions& questions, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      settings_(settings),
      midi_(midi),
      preferences_(preferences),
      announcer_(announcer),
      edit_(edit),
      output_(output),
      questions_(questions),
      values_(received) {
  setObjectName(QStringLiteral("GlbC"));
  setGeometry(-47, 91, 30, 82);
  setFocusPolicy(Qt::ClickFocus);
  // Tracking makes Qt send moves with no button held. EventMouseWheel depends on it, as it looks
  // up the control at the last remembered pointer position.
  setMouseTracking(true);
  // An explicitly hidden child stays hidden when its parent is shown, so the panel appears only
  // when it is shown itself.
  hide();
}

// The entry itself may still be empty, so a valid index can also give nullptr; callers test the
// result before using it.
SettingControl* GlobalSettingsPanel::Control(int index) const {
  if (index < 0 || index >= GlobalSettings::kValues) return nullptr;
  return settings_.controls[static_cast<size_t>(index)].get();
}

// The order matters: the list comes first because ShowValues and ComposeBackGround both walk it.
// Values are set before composing, so the first image already holds them. If a dump came before
// this call, received_ is set and the stored values are shown here.
void GlobalSettingsPanel::InitializeGlobals() {
  if (initialized) return;
  control_numbers.clear();
  for (int j = 0; j <= kLastListed; ++j) {
    const SettingControl* control = Control(j);
    if (control != nullptr && control->group_index == kPanelGroup) control_numbers.push_back(j);
  }
  // Keeps the list from being empty, so last_control is at least 0. Index 0 is then listed
  // whatever its group.
  if (control_numbers.empty()) control_numbers.push_back(0);
  last_control = static_cast<int>(control_numbers.size()) - 1;
  initialized = true;
  if (received_) ShowValues();
  ComposeBackGround();
  update();
}

// Builds the whole image anew: background and frame first, then each listed control with its
// caption on top. It does not schedule a repaint; callers outside a resize call update()
// themselves.
void GlobalSettingsPanel::ComposeBackGround() {
  if (width() <= 0 || height() <= 0) return;
  background_picture = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
  QPainter g(&background_picture);
  PaintMe(g);
  if (!received_) {
    // No control and no caption: an empty field would read as a value.
    SetFont(g, 14, true, kCaptionColour);
    g.drawText(QRect(0, 0, width(), height() / 2), Qt::AlignCenter | Qt::TextWordWrap, NotReceivedText());
    return;
  }
  for (int index : control_numbers) {
    SettingControl* control = Control(index);
    if (control == nullptr) continue;
    // The caption starts a fixed distance left of its control: with left_px 300, a value field's
    // caption is placed at 200 and a switch's at 180.
    if (control->control_type == kValueField)
      control->DrawCaptionAt(g, control->left_px - 100, control->top_px + 15, false);
    if (control->control_type == kLedSwitch)
      control->DrawCaptionAt(g, control->left_px - 120, control->top_px + 15, false);
    control->GetImage(g);
  }
}

void GlobalSettingsPanel::PaintMe(QPainter& g) {
  SequencerEditorState::MakeBackGround(g, width(), height());
  if (!received_) return;
  const SettingControl* coarse = Control(0);
  const SettingControl* fine = Control(1);
  if (coarse == nullptr || fine == nullptr) return;
  const int l0 = coarse->left_px;
  const int t0 = coarse->top_px;
  // The frame reaches 2 pixels beyond the two knobs on either side. With coarse at 100 and fine at
  // 160, 40 wide, span is 160 + 40 - 100 + 4 = 104, so the frame runs from 98 to 202.
  const int span = fine->left_px + fine->width_px - l0 + 4;
  g.setPen(QColor(kTitleColour));
  g.setBrush(Qt::NoBrush);
  g.drawRoundedRect(QRectF(l0 - 2, t0 - 16, span, 86), 3, 3);
  DrawCaptionAt(g, QStringLiteral("MASTER TUNING"), l0 - 2, t0 - 24, span);
}

void GlobalSettingsPanel::DrawCaptionAt(QPainter& g, const QString& text, int x, int y, int width) {
  SetFont(g, 12, true, kTitleColour);
  const int sw = QFontMetrics(g.font()).horizontalAdvance(text);
  // Centres the text in the given width: x 98, width 104 and a text 80 wide give x1 = 98 + 12 =
  // 110. The strip below then covers 106 to 194, 4 pixels more on each side.
  const int x1 = static_cast<int>(x + (width - sw) / 2.0);
  // A strip of the tile hides the frame line behind the title.
  g.drawImage(QRect(x1 - 4, y, sw + 8, 12), pictures_.ParGBack(), QRect(x1, 0, sw + 8, 13));
  g.drawText(x1, y + 13, text);
}

QString GlobalSettingsPanel::NotReceivedText() {
  return QStringLiteral(
      "The Zizirar I's global settings have not been received.\n"
      "They show here once the instrument answers; they are asked for again when it is on-line.");
}

void GlobalSettingsPanel::DisplayMain() {
  // Only the first dump needs a full composition, because the image still holds the notice. Later
  // dumps redraw the listed controls one by one through ShowValues.
  const bool first = !received_;
  received_ = true;
  if (!initialized) return;
  ShowValues();
  if (first) {
    ComposeBackGround();
    update();
  }
}

void GlobalSettingsPanel::ShowValues() {
  for (int index : control_numbers)
    SetShownValue(index, values_.values[static_cast<size_t>(index)]);
}

void GlobalSettingsPanel::InstrumentChecked() {
  // Once a dump has arrived the request is not repeated; until then each check that finds the
  // instrument on-line sends it again.
  if (received_ || !midi_.transport.instrument_online()) return;
  InstrumentSysex::DumpRequest(midi_, 14, midi_.selection.current_bank,
                               midi_.selection.current_program);
}

void GlobalSettingsPanel::SetShownValue(int index, int value) {
  SettingControl* control = Control(index);
  if (control == nullptr) return;
  // The control takes the value even before a dump has arrived. Only the drawing waits for
  // received_, as it would otherwise put a control on top of the notice.
  control->SetValue(value);
  if (received_) DrawPar(index);
}

void GlobalSettingsPanel::ShowValue(int index) {
  if (received_) DrawPar(index);
}

void GlobalSettingsPanel::DrawBackG(int index) {
  const SettingControl* control = Control(index);
  if (control == nullptr || background_picture.isNull()) return;
  QPainter g(&background_picture);
  control->GetImage(g);
}

void GlobalSettingsPanel::DrawPar(int index) {
  const SettingControl* control = Control(index);
  if (control == nullptr || background_picture.isNull()) return;
  // The image must be changed before the repaint is asked for: paintEvent only copies
  // background_picture, so update() alone would show the old value again.
  DrawBackG(index);
  RedrawRect(control->left_px, control->top_px, control->width_px, control->height_px, false);
}

void GlobalSettingsPanel::ShowMidiChannel(int channel) { emit MidiChannelFollowed(channel); }

void GlobalSettingsPanel::MainParameter(int nrpn, int value) {
  const int index = GlobalSettingsTable::ReceivedIndex(nrpn);
  if (index < 0) return;
  // The output channel is switched and announced before the value is stored and shown.
  if (index == GlobalSettings::kChannelIndex) {
    GlobalSettings::FollowChannel(output_, value);
    ShowMidiChannel(value);
  }
  values_.values[static_cast<size_t>(index)] = value;
  // The listed control is found by its NRPN, not by `index`, and the first match ends the search.
  // If no listed control has the number, the value still reaches the control at `index`, without
  // any drawing.
  for (int listed : control_numbers) {
    const SettingControl* control = Control(listed);
    if (control != nullptr && control->nrpn_number == nrpn) {
      SetShownValue(listed, value);
      return;
    }
  }
  // Before the panel is built the value waits in values for its first
  // showing; the control still holds it.
  if (SettingControl* control = Control(index)) control->SetValue(value);
}

void GlobalSettingsPanel::RedrawRect(int left, int top, int width, int height, bool erase) {
  (void)erase;
  update(left, top, width, height);
}

void GlobalSettingsPanel::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

int GlobalSettingsPanel::FindControl(int x, int y) const {
  for (int index : control_numbers) {
    const SettingControl* m = Control(index);
    if (m == nullptr) continue;
    // Both edges are excluded: a control at left 10 with width 20 is hit from x 11 to 29. Where
    // controls overlap, the one listed first wins.
    if (m->left_px < x && x < m->left_px + m->width_px && m->top_px < y &&
        y < m->top_px + m->height_px)
      return index;
  }
  return -1;
}

bool GlobalSettingsPanel::TakeEdited() { return std::exchange(edited_, false); }

void GlobalSettingsPanel::NoteEdit(const SettingControl& control, int value_before) {
  if (control.current_value != value_before) edited_ = true;
}

bool GlobalSettingsPanel::EventMouseDown(int x, int y) {
  if (!received_) return false;
  const int c = FindControl(x, y);
  if (c < 0) return false;
  // Remembered so that drag and release go to the pressed control even after the pointer has left
  // its rectangle.
  current_control = c;
  SettingControl* control = Control(c);
  const int before = control->current_value;
  const bool taken =
      control->MouseDown(x - control->left_px, y - control->top_px, announcer_, edit_, output_);
  NoteEdit(*control, before);
  return taken;
}

void GlobalSettingsPanel::EventMouseDrag(int x, int y) {
  SettingControl* control = Control(current_control);
  if (control == nullptr) return;
  // The control changes its own value while handling the event, so the old one must be read first
  // for NoteEdit to compare.
  const int before = control->current_value;
  control->MouseDrag(x - control->left_px, y - control->top_px, preferences_, announcer_, edit_,
                     output_);
  NoteEdit(*control, before);
}

void GlobalSettingsPanel::EventMouseUp(int x, int y) {
  SettingControl* control = Control(current_control);
  if (control == nullptr) return;
  const int before = control->current_value;
  control->MouseUp(x - control->left_px, y - control->top_px, announcer_, edit_, output_,
                   questions_);
  NoteEdit(*control, before);
}

bool GlobalSettingsPanel::EventMouseWheel(int delta_y) {
  if (!received_) return false;
  // The wheel handler is given no position, so the control is looked up where EventMouseMove last
  // saw the pointer.
  const int c = FindControl(mouse_x, mouse_y);
  if (c < 0) return false;
  SettingControl* control = Control(c);
  const int before = control->current_value;
  const bool taken = control->MouseWheel(delta_y, preferences_, announcer_, edit_, output_);
  NoteEdit(*control, before);
  return taken;
}

void GlobalSettingsPanel::EventMouseMove(int x, int y) {
  mouse_x = x;
  mouse_y = y;
}

void GlobalSettingsPanel::paintEvent(QPaintEvent*) {
  // Nothing is painted until the first composition. The image is drawn unscaled at the corner,
  // which is why a resize has to compose it again.
  if (background_picture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, background_picture);
}

void GlobalSettingsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A panel that grew is composed again, so no part of it stays unpainted.
  if (initialized) ComposeBackGround();
}

void GlobalSettingsPanel::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(press_.Press(*this, *event));
}

void GlobalSettingsPanel::mouseMoveEvent(QMouseEvent* event) { press_.Move(*this, *event); }

void GlobalSettingsPanel::mouseReleaseEvent(QMouseEvent* event) { press_.Release(*this, *event); }

void GlobalSettingsPanel::wheelEvent(QWheelEvent* event) {
  // A wheel turn no control takes is left unaccepted, so Qt offers it to the parent widget.
  event->setAccepted(EventMouseWheel(event->angleDelta().y()));
}

void GlobalSettingsPanel::keyPressEvent(QKeyEvent* event) {
  // A key the shortcuts do not use goes to the base class, which ignores it so that it can travel
  // on to the parent.
  if (carvelle::HandTextToShortcuts(midi_, *event, false)) return;
  QWidget::keyPressEvent(event);
}

// The reminder.

GlobalModeReminder::GlobalModeReminder(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GlbWarning"));
  setWindowTitle(QStringLiteral("Global Settings"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(362, 115);
  setModal(true);
  message_label = new QLabel(
      QStringLiteral("Please use GLOBALS button on the unit to apply the changes by entering and exiting "
                     "the Global mode.\r"),
      this);
  message_label->setGeometry(20, 14, 333, 67);
  message_label->setWordWrap(true);
  message_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dont_show_check = new QCheckBox(QStringLiteral("Don't show this again "), this);
  dont_show_check->setGeometry(27, 81, 161, 20);
  ok_button = new QPushButton(QStringLiteral("OK"), this);
  ok_button->setGeometry(262, 80, 80, 22);
  ok_button->setDefault(true);
  connect(dont_show_check, &QCheckBox::toggled, this, [this](bool on) {
    if (on) ticked = true;  // clearing the box again does not take it back
  });
  // OK closes the dialog through accept; the title bar's close button rejects it.
  connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
}

bool GlobalModeReminder::Ask(QWidget* parent) {
  GlobalModeReminder window(parent);
  // The result of exec() is not used: a tick counts however the dialog was closed. The window
  // lives on the stack, so `ticked` can still be read after it closes, and the next call starts
  // with a clear box.
  window.exec();
  return window.ticked;
}
