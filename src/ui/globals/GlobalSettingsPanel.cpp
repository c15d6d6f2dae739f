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

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/SequencerEditorState.h"
#include "pictures/Pictures.h"
#include "services/CurrentProgram.h"
#include "services/InstrumentSysex.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace {

constexpr int kPanelGroup = 77;
constexpr int kLastListed = 70;
constexpr int kValueField = 0;
constexpr int kLedSwitch = 1;
constexpr QRgb kTitleColour = 0xF0F0F0;
constexpr QRgb kCaptionColour = 0xFFFFFF;

SettingControl* Control(int index) {
  if (index < 0 || index >= GlobalSettings::kValues) return nullptr;
  return GlobalSettings::Drawn().MprV[static_cast<size_t>(index)].get();
}

void SetFont(QPainter& p, int pixels, bool bold, QRgb colour) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(QColor(colour));
}

}  // namespace

GlobalSettingsPanel::GlobalSettingsPanel(carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent), midi_(midi) {
  setObjectName(QStringLiteral("GlbC"));
  setGeometry(-47, 91, 30, 82);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  hide();
  auto* qsp = new QLabel(QStringLiteral("0"), this);
  qsp->setObjectName(QStringLiteral("Qsp"));
  qsp->setGeometry(1025, 21, 31, 20);
  qsp->setAlignment(Qt::AlignCenter);
}

void GlobalSettingsPanel::InitializeGlobals() {
  if (Initialized) return;
  control_numbers.clear();
  for (int j = 0; j <= kLastListed; ++j) {
    const SettingControl* control = Control(j);
    if (control != nullptr && control->Group == kPanelGroup) control_numbers.push_back(j);
  }
  if (control_numbers.empty()) control_numbers.push_back(0);
  last_control = static_cast<int>(control_numbers.size()) - 1;
  Initialized = true;
  if (received_) ShowValues();
  ComposeBackGround();
  update();
}

void GlobalSettingsPanel::ComposeBackGround() {
  if (width() <= 0 || height() <= 0) return;
  BackGround = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
  QPainter g(&BackGround);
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
    if (control->CntType == kValueField) control->PunchCap(g, control->Left - 100, control->Top + 15, false);
    if (control->CntType == kLedSwitch) control->PunchCap(g, control->Left - 120, control->Top + 15, false);
    control->GetImage(g);
  }
}

void GlobalSettingsPanel::PaintMe(QPainter& g) {
  SequencerEditorState::MakeBackGround(g, width(), height());
  if (!received_) return;
  const SettingControl* coarse = Control(0);
  const SettingControl* fine = Control(1);
  if (coarse == nullptr || fine == nullptr) return;
  const int l0 = coarse->Left;
  const int t0 = coarse->Top;
  const int span = fine->Left + fine->Width - l0 + 4;
  g.setPen(QColor(kTitleColour));
  g.setBrush(Qt::NoBrush);
  g.drawRoundedRect(QRectF(l0 - 2, t0 - 16, span, 86), 3, 3);
  PrintCap(g, QStringLiteral("MASTER TUNING"), l0 - 2, t0 - 24, span);
}

void GlobalSettingsPanel::PrintCap(QPainter& g, const QString& text, int x, int y, int width) {
  SetFont(g, 12, true, kTitleColour);
  const int sw = QFontMetrics(g.font()).horizontalAdvance(text);
  const int x1 = static_cast<int>(x + (width - sw) / 2.0);
  // A strip of the tile hides the frame line behind the title.
  g.drawImage(QRect(x1 - 4, y, sw + 8, 12), ParGBack(), QRect(x1, 0, sw + 8, 13));
  g.drawText(x1, y + 13, text);
}

QString GlobalSettingsPanel::NotReceivedText() {
  return QStringLiteral(
      "The Zizirar I's global settings have not been received.\n"
      "They show here once the instrument answers; they are asked for again when it is on-line.");
}

void GlobalSettingsPanel::DisplayMain() {
  const bool first = !received_;
  received_ = true;
  if (!Initialized) return;
  ShowValues();
  if (first) {
    ComposeBackGround();
    update();
  }
}

void GlobalSettingsPanel::ShowValues() {
  for (int index : control_numbers)
    ParSetValue(index, GlobalSettings::State().values[static_cast<size_t>(index)]);
}

void GlobalSettingsPanel::InstrumentChecked() {
  if (received_ || !midi_.transport.instrument_online()) return;
  InstrumentSysex::DumpRequest(midi_, 14, CurrentProgram::State().current_bank,
                               CurrentProgram::State().current_program);
}

void GlobalSettingsPanel::ParSetValue(int index, int value) {
  SettingControl* control = Control(index);
  if (control == nullptr) return;
  control->setValue(value, false);
  if (received_) DrawPar(index);
}

void GlobalSettingsPanel::ShowValue(int index) {
  if (received_) DrawPar(index);
}

void GlobalSettingsPanel::DrawBackG(int index) {
  const SettingControl* control = Control(index);
  if (control == nullptr || BackGround.isNull()) return;
  QPainter g(&BackGround);
  control->GetImage(g);
}

void GlobalSettingsPanel::DrawPar(int index) {
  const SettingControl* control = Control(index);
  if (control == nullptr || BackGround.isNull()) return;
  DrawBackG(index);
  reDrawRect(control->Left, control->Top, control->Width, control->Height, false);
}

void GlobalSettingsPanel::ShowMidiChannel(int channel) { emit MidiChannelFollowed(channel); }

void GlobalSettingsPanel::MainParameter(int nrpn, int value) {
  const int index = GlobalSettingsTable::ReceivedIndex(nrpn);
  if (index < 0) return;
  if (index == GlobalSettings::kChannelIndex) {
    GlobalSettings::FollowChannel(value);
    ShowMidiChannel(value);
  }
  GlobalSettings::State().values[static_cast<size_t>(index)] = value;
  for (int listed : control_numbers) {
    const SettingControl* control = Control(listed);
    if (control != nullptr && control->NRPN == nrpn) {
      ParSetValue(listed, value);
      return;
    }
  }
  // Before the panel is built the value waits in values for its first
  // showing; the control still holds it.
  if (SettingControl* control = Control(index)) control->setValue(value, false);
}

void GlobalSettingsPanel::reDrawRect(int left, int top, int width, int height, bool erase) {
  (void)erase;
  update(left, top, width, height);
}

void GlobalSettingsPanel::setBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

int GlobalSettingsPanel::FindControl(int x, int y) const {
  for (int index : control_numbers) {
    const SettingControl* m = Control(index);
    if (m == nullptr) continue;
    if (m->Left < x && x < m->Left + m->Width && m->Top < y && y < m->Top + m->Height) return index;
  }
  return -1;
}

bool GlobalSettingsPanel::EventMouseDown(int x, int y) {
  if (!received_) return false;
  const int c = FindControl(x, y);
  if (c < 0) return false;
  current_control = c;
  SettingControl* control = Control(c);
  return control->MouseDown(x - control->Left, y - control->Top);
}

void GlobalSettingsPanel::EventMouseDrag(int x, int y) {
  if (SettingControl* control = Control(current_control))
    control->MouseDrag(x - control->Left, y - control->Top);
}

void GlobalSettingsPanel::EventMouseUp(int x, int y) {
  if (SettingControl* control = Control(current_control))
    control->MouseUp(x - control->Left, y - control->Top);
}

bool GlobalSettingsPanel::EventMouseWheel(int delta_y) {
  if (!received_) return false;
  const int c = FindControl(msX, msY);
  if (c < 0) return false;
  return Control(c)->MouseWheel(delta_y);
}

void GlobalSettingsPanel::EventMouseMove(int x, int y) {
  msX = x;
  msY = y;
}

void GlobalSettingsPanel::paintEvent(QPaintEvent*) {
  if (BackGround.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, BackGround);
}

void GlobalSettingsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A panel that grew is composed again, so no part of it stays unpainted.
  if (Initialized) ComposeBackGround();
}

void GlobalSettingsPanel::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(press_.Press(*this, *event));
}

void GlobalSettingsPanel::mouseMoveEvent(QMouseEvent* event) { press_.Move(*this, *event); }

void GlobalSettingsPanel::mouseReleaseEvent(QMouseEvent* event) { press_.Release(*this, *event); }

void GlobalSettingsPanel::wheelEvent(QWheelEvent* event) {
  event->setAccepted(EventMouseWheel(event->angleDelta().y()));
}

void GlobalSettingsPanel::keyPressEvent(QKeyEvent* event) {
  if (carvelle::HandTextToShortcuts(*event, false)) return;
  QWidget::keyPressEvent(event);
}

// The reminder.

GlbWarning::GlbWarning(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GlbWarning"));
  setWindowTitle(QStringLiteral("Global Settings"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(362, 115);
  setModal(true);
  StaticText1 = new QLabel(
      QStringLiteral("Please use GLOBAL button  on the unit to apply the changes by entering and exiting "
                     "the Global mode.\r"),
      this);
  StaticText1->setGeometry(20, 14, 333, 67);
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CheckBox1 = new QCheckBox(QStringLiteral("Don't show this again "), this);
  CheckBox1->setGeometry(27, 81, 161, 20);
  PushButton1 = new QPushButton(QStringLiteral("OK"), this);
  PushButton1->setGeometry(262, 80, 80, 22);
  PushButton1->setDefault(true);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
    if (on) ticked = true;  // clearing the box again does not take it back
  });
  connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}

bool GlbWarning::Ask(QWidget* parent) {
  GlbWarning window(parent);
  window.exec();
  return window.ticked;
}
