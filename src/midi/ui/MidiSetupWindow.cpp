/*
 * Shows the port lists, the status line and the MIDI options, and passes the user's choices on to
 * MIDI_IO. The constructor builds the controls once; SetViews then decides which of the page
 * controls are visible and where they sit. State comes back through SetupStateChanged and
 * PortsListed, which copy it from MIDI_IO and the port arrays into the controls. Registering as
 * MIDI_IO's view in the constructor is undone in the destructor.
 */
#include "midi/ui/MidiSetupWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include "app/Global_Setup.h"
#include "controls/ToolWindow.h"
#include "globals/Global_Module.h"
#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiService.h"
#include "model/InstrumentCheck.h"

namespace {

// The white text relies on the dark background that paintEvent fills in.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

}  // namespace

// Qt::Window makes this a separate top-level window even with a parent, which still owns and
// deletes it.
MidiSetupWindow::MidiSetupWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("MIDI Setup"));
  setFixedSize(604, 372);
  StatC = Caption(QString(), this);
  StatC->setGeometry(5, 3, 579, 18);
  MSButton1 = new QPushButton(QStringLiteral("MIDI PORTS"), this);
  MSButton1->setGeometry(2, 24, 198, 16);
  MSButton2 = new QPushButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), this);
  MSButton2->setGeometry(203, 24, 198, 16);
  cbi_LB = Caption(QStringLiteral("MIDI IN PORT"), this);
  cbo_LB = Caption(QStringLiteral("MIDI OUT PORT"), this);
  cbk_LB = Caption(QStringLiteral("MIDI IN (Midi Controller) "), this);
  CB_IN = new MidiListClass(this);
  CB_OUT = new MidiListClass(this);
  CB_KB = new MidiListClass(this);
  ChKbd = new QCheckBox(QStringLiteral("Activate MIDI Controller port"), this);
  MIDIClock1 = new QCheckBox(QStringLiteral("Enable MIDI Clock Thru to Midi Out"), this);
  for (QCheckBox* box : {ChKbd, MIDIClock1}) box->setStyleSheet(QStringLiteral("color: white;"));
  auto* channel_caption = Caption(QStringLiteral("MIDI Global Channel:"), this);
  channel_caption->setGeometry(27, 180, 122, 20);
  MChannel = new MChannelClass(this);
  MChannel->setGeometry(152, 180, 110, 18);
  // The control is handed MIDI_CH plus one, so a MIDI_CH of 0 is set as channel 1.
  MChannel->SetChannel(Key_Piano_Module::MIDI_CH + 1);
  auto* note = Caption(QStringLiteral("Important : In order for the editor to control the Zizirar I correctly set "
                                      "Global Settings."),
                       this);
  note->setGeometry(27, 214, 501, 16);
  Gtt = new QPushButton(QStringLiteral("Poll"), this);
  Gtt->setGeometry(430, 332, 69, 20);
  Gtt->setToolTip(QStringLiteral("Request  Device ID"));
  Welcl = new QPushButton(QStringLiteral("OK"), this);
  Welcl->setGeometry(523, 332, 69, 20);
  Welcl->setDefault(true);
  Gtt1 = new QPushButton(QStringLiteral("Global Settings"), this);
  Gtt1->setGeometry(431, 251, 103, 20);
  Gtt1->hide();

  MIDI_IO& io = MIDI_IO::Get();
  connect(MSButton1, &QPushButton::clicked, this, [this] { SetViews(0); });
  connect(MSButton2, &QPushButton::clicked, this, [this] { SetViews(1); });
  // Queued, so that a refused choice can put the selection back after the
  // list has finished handling the click.
  const auto on_choice = [this](MidiListClass* list, void (MIDI_IO::*action)(int)) {
    connect(list, &MidiListClass::Action, this, [this, list, action] {
      // The row is read now and carried inside the queued call, so a selection that changes before
      // the call runs does not alter which row is acted on.
      const int row = list->currentRow();
      QMetaObject::invokeMethod(this, [action, row] { (MIDI_IO::Get().*action)(row); }, Qt::QueuedConnection);
    });
  };
  on_choice(CB_IN, &MIDI_IO::InputListAction);
  on_choice(CB_OUT, &MIDI_IO::OutputListAction);
  on_choice(CB_KB, &MIDI_IO::KeyboardListAction);
  // clicked fires for the user's clicks and not for setChecked, so SetupStateChanged can set this
  // box without the change coming back to MIDI_IO as a request.
  connect(ChKbd, &QCheckBox::clicked, this, [&io](bool on) { io.KeyboardCheckClicked(on); });
  connect(MChannel, &MChannelClass::Changed, this, [](int channel) { Global_Module::SetMidiChan(channel); });
  connect(MIDIClock1, &QCheckBox::clicked, this, [](bool on) { MIDI_Module::ClockOn = on; });
  connect(Gtt, &QPushButton::clicked, this, [] {
    // With no output open the probe cannot reach the instrument: say so now
    // instead of a status line that never changes.
    const carvelle::MidiService* service = carvelle::CurrentMidiService();
    const bool output_open = service != nullptr && service->OpenOutputIndex() >= 0;
    // With an output open the check is skipped and the poll goes out at once. Without one, the
    // poll is sent only if CheckInstrument returns true.
    if (!output_open && !carvelle::CheckInstrument(QStringLiteral("Poll"))) return;
    MIDI_Module::Poll();
  });
  connect(Welcl, &QPushButton::clicked, this, &QWidget::hide);
  connect(Gtt1, &QPushButton::clicked, this, [] { Global_Setup::Open(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });

  MIDIClock1->setChecked(MIDI_Module::ClockOn);
  SetViews(0);
  io.SetView(this);
  // The lists need their rows before SetupStateChanged selects in them: SELECT_PORT treats a row
  // at or past count() as no selection, so with empty lists a saved selection of 2 would be shown
  // as none.
  PortsListed();
  SetupStateChanged();
}

MidiSetupWindow::~MidiSetupWindow() {
  // Existing() may return null here, which is why it is tested. The view is cleared only while it
  // is still this window, so another view that has taken the place stays registered.
  MIDI_IO* io = MIDI_IO::Existing();
  if (io && io->View() == this) io->SetView(nullptr);
}

// Hides the controls of both pages first, then places and shows those of the chosen one. A page
// other than 0 or 1 leaves them all hidden. The channel, the note and the buttons are not in the
// list and stay as they are on either page.
void MidiSetupWindow::SetViews(int page) {
  for (QWidget* w : std::initializer_list<QWidget*>{cbi_LB, cbo_LB, cbk_LB, CB_IN, CB_OUT, CB_KB, ChKbd, MIDIClock1}) {
    w->hide();
  }
  if (page == 0) {
    cbi_LB->setGeometry(20, 44, 270, 20);
    CB_IN->setGeometry(20, 70, 270, 100);
    cbo_LB->setGeometry(302, 44, 270, 20);
    CB_OUT->setGeometry(302, 70, 270, 100);
    for (QWidget* w : std::initializer_list<QWidget*>{cbi_LB, CB_IN, cbo_LB, CB_OUT}) w->show();
  } else if (page == 1) {
    cbk_LB->setGeometry(20, 44, 270, 20);
    CB_KB->setGeometry(20, 70, 270, 100);
    ChKbd->setGeometry(350, 90, 240, 20);
    MIDIClock1->setGeometry(350, 128, 240, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{cbk_LB, CB_KB, ChKbd, MIDIClock1}) w->show();
  }
}

void MidiSetupWindow::SetupStateChanged() {
  const MIDI_IO& io = MIDI_IO::Get();
  StatC->setText(io.StatusCaption());
  QFont font = StatC->font();
  font.setBold(io.StatusBold());
  StatC->setFont(font);
  // The colour is padded to six hex digits, so 0x00FF00 becomes "#00ff00"; without the padding it
  // would shrink to "#ff00" and lose its leading zeros.
  StatC->setStyleSheet(QStringLiteral("color: #%1;").arg(io.StatusColor(), 6, 16, QLatin1Char('0')));
  StatC->setVisible(io.StatusVisible());
  // SELECT_PORT holds back Action, so showing the state does not send it to MIDI_IO again as a new
  // choice.
  CB_IN->SELECT_PORT(io.in_selection);
  CB_OUT->SELECT_PORT(io.out_selection);
  CB_KB->SELECT_PORT(io.kbd_selection);
  ChKbd->setChecked(io.kbd_check);
}

// The keyboard list offers the same inputs as CB_IN. Refilling drops the selection of each list,
// and it stays empty until SetupStateChanged sets it again.
void MidiSetupWindow::PortsListed() {
  CB_KB->Set_Ports_In();
  CB_IN->Set_Ports_In();
  CB_OUT->Set_Ports_Out();
}

// Works for a hidden window as well as for one behind others: show makes it visible, raise and
// activateWindow bring it to the front. MIDI_IO is activated last, once the window is up.
void MidiSetupWindow::ShowSetup() {
  show();
  raise();
  activateWindow();
  MIDI_IO::Get().Activate();
}

void MidiSetupWindow::closeEvent(QCloseEvent* event) {
  // Hidden, never destroyed: it shows the shared MIDI state for the whole run.
  carvelle::CloseOrHide(*this, *event, quitting_);
}

void MidiSetupWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}
