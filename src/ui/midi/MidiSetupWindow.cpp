/*
 * Builds the MIDI setup window and keeps it in step with the shared MidiSetupTimers object. User
 * choices go from the widgets to that object, to the transport or to the MIDI output. PortsListed
 * and SetupStateChanged bring the results back, and selections are shown from the shared state
 * rather than kept here. Ports must be listed before the state is shown, because a selection needs
 * its row to exist. Closing hides the window unless the application is quitting.
 */
#include "ui/midi/MidiSetupWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/MidiState.h"
#include "model/MidiOutput.h"
#include "services/GlobalSettings.h"
#include "services/InstrumentCheck.h"
#include "ui/widgets/ToolWindow.h"

namespace {

// The label belongs to the parent given, so callers need not delete it.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

}  // namespace

MidiSetupWindow::MidiSetupWindow(carvelle::MidiState& midi, carvelle::Questions& questions,
                                 carvelle::MidiOutput& output, QWidget* parent)
    : QWidget(parent, Qt::Window), midi_(midi), questions_(questions), output_(output) {
  setWindowTitle(QStringLiteral("MIDI Setup"));
  status_label = Caption(QString(), this);
  ok_button = new QPushButton(QStringLiteral("MIDI PORTS"), this);
  cancel_button = new QPushButton(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), this);
  // The two page buttons are tabs: the one of the page shown stays down,
  // lit as the main window lights the page button of the page it shows.
  for (QPushButton* tab : {ok_button, cancel_button}) {
    tab->setCheckable(true);
    tab->setStyleSheet(QStringLiteral(
        "QPushButton { color: #F0F0F0; background: #5A5A5A; border: 1px solid #202020;"
        " border-radius: 3px; padding: 2px 8px; }"
        "QPushButton:checked { color: #FFFFFF; background: #57A3C8; border-color: #2D8CBA; }"
        "QPushButton:pressed { background: #3A3A3A; }"));
  }
  pages_ = new QStackedWidget(this);
  auto* ports = new QWidget(pages_);
  auto* keyboard = new QWidget(pages_);
  // The order of adding fixes the page numbers SetViews uses: 0 for the ports, 1 for the keyboard.
  pages_->addWidget(ports);
  pages_->addWidget(keyboard);
  in_port_label_ = Caption(QStringLiteral("MIDI IN PORT"), ports);
  out_port_label_ = Caption(QStringLiteral("MIDI OUT PORT"), ports);
  keyboard_port_label_ = Caption(QStringLiteral("MIDI IN (Midi Controller) "), keyboard);
  in_port_list = new MidiPortList(midi_, ports);
  out_port_list = new MidiPortList(midi_, ports);
  keyboard_port_list = new MidiPortList(midi_, keyboard);
  keyboard_check = new QCheckBox(QStringLiteral("Activate MIDI Controller port"), keyboard);
  midi_clock_check = new QCheckBox(QStringLiteral("Enable MIDI Clock Thru to Midi Out"), keyboard);
  for (QCheckBox* box : {keyboard_check, midi_clock_check})
    box->setStyleSheet(QStringLiteral("color: white;"));
  auto* channel_caption = Caption(QStringLiteral("MIDI Global Channel:"), this);
  channel_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  channel_selector = new MidiChannelSelector(this);
  channel_selector->setFixedSize(channel_selector->sizeHint());
  // The state counts channels from 0 and the selector from 1, so a stored 0 shows as 1. This runs
  // before Changed is connected, so showing the initial channel cannot send it to the instrument.
  channel_selector->SetChannel(midi_.keyboard.midi_channel + 1);
  auto* note = Caption(QStringLiteral("Important : In order for the editor to control the Zizirar I correctly set "
                                      "Global Settings."),
                       this);
  note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  note->setWordWrap(true);
  Gtt = new QPushButton(QStringLiteral("Poll"), this);
  Gtt->setToolTip(QStringLiteral("Request  Device ID"));
  Welcl = new QPushButton(QStringLiteral("OK"), this);
  Welcl->setDefault(true);
  Gtt1 = new QPushButton(QStringLiteral("Global Settings"), this);

  // Every text keeps its whole width at the font in use: the layouts size
  // the window from its parts.
  constexpr int kListWidth = 270;
  constexpr int kListHeight = 100;
  for (MidiPortList* list : {in_port_list, out_port_list, keyboard_port_list})
    list->setMinimumSize(kListWidth, kListHeight);
  auto* ports_grid = new QGridLayout(ports);
  ports_grid->setContentsMargins(0, 0, 0, 0);
  ports_grid->addWidget(in_port_label_, 0, 0);
  ports_grid->addWidget(out_port_label_, 0, 1);
  ports_grid->addWidget(in_port_list, 1, 0);
  ports_grid->addWidget(out_port_list, 1, 1);
  auto* keyboard_grid = new QGridLayout(keyboard);
  keyboard_grid->setContentsMargins(0, 0, 0, 0);
  keyboard_grid->addWidget(keyboard_port_label_, 0, 0);
  // The list spans rows 1 to 3 while the two checks take rows 1 and 2. Row 3 alone stretches, so
  // spare height gathers below the checks and they stay together at the top.
  keyboard_grid->addWidget(keyboard_port_list, 1, 0, 3, 1);
  keyboard_grid->addWidget(keyboard_check, 1, 1);
  keyboard_grid->addWidget(midi_clock_check, 2, 1);
  keyboard_grid->setRowStretch(3, 1);
  keyboard_grid->setColumnStretch(0, 1);
  keyboard_grid->setColumnStretch(1, 1);

  auto* page_buttons = new QHBoxLayout;
  page_buttons->addWidget(ok_button);
  page_buttons->addWidget(cancel_button);
  page_buttons->addStretch(1);
  auto* channel = new QHBoxLayout;
  channel->addWidget(channel_caption);
  channel->addWidget(channel_selector);
  channel->addStretch(1);
  auto* global = new QHBoxLayout;
  global->addWidget(note, 1);
  global->addWidget(Gtt1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Gtt);
  buttons->addWidget(Welcl);
  auto* column = new QVBoxLayout(this);
  column->addWidget(status_label);
  column->addLayout(page_buttons);
  column->addWidget(pages_, 1);
  column->addLayout(channel);
  column->addLayout(global);
  column->addLayout(buttons);
  // Must follow the layouts, since the size hint is computed from them. The larger value wins in
  // each direction: a hint of 640 by 300 gives a window of 640 by 372.
  resize(sizeHint().expandedTo(QSize(604, 372)));

  // The keyboard check's handler keeps this reference after the constructor returns, so the object
  // must live as long as that connection.
  MidiSetupTimers& io = MidiSetupTimers::Get(midi_);
  connect(ok_button, &QPushButton::clicked, this, [this] { SetViews(0); });
  connect(cancel_button, &QPushButton::clicked, this, [this] { SetViews(1); });
  // Queued, so that a refused choice can put the selection back after the
  // list has finished handling the click.
  const auto on_choice = [this](MidiPortList* list, void (MidiSetupTimers::*action)(int)) {
    connect(list, &MidiPortList::Action, this, [this, list, action] {
      // The row is read at once and carried in the queued call, since the list's current row may
      // have changed by the time the call runs. Choosing row 2 of the input list thus queues
      // InputListAction(2).
      const int row = list->currentRow();
      QMetaObject::invokeMethod(
          this, [this, action, row] { (MidiSetupTimers::Get(midi_).*action)(row); }, Qt::QueuedConnection);
    });
  };
  on_choice(in_port_list, &MidiSetupTimers::InputListAction);
  on_choice(out_port_list, &MidiSetupTimers::OutputListAction);
  on_choice(keyboard_port_list, &MidiSetupTimers::KeyboardListAction);
  // Connected to clicked, not toggled: setChecked in SetupStateChanged does not emit clicked, so
  // showing the state does not feed back as a user choice.
  connect(keyboard_check, &QCheckBox::clicked, this,
          [&io](bool on) { io.KeyboardCheckClicked(on); });
  connect(channel_selector, &MidiChannelSelector::Changed, this,
          [this](int channel) { GlobalSettings::SetMidiChan(output_, channel); });
  connect(midi_clock_check, &QCheckBox::clicked, this,
          [this](bool on) { midi_.transport.SetPassKeyboardClock(on); });
  connect(Gtt, &QPushButton::clicked, this, [this] {
    // With no output open the probe cannot reach the instrument: say so now
    // instead of a status line that never changes, and what to do here.
    const carvelle::MidiService* service = midi_.service.get();
    const bool output_open = service != nullptr && service->OpenOutputIndex() >= 0;
    // Polling is refused only when both tests fail; an open output, or an instrument reported on
    // line without one, is enough to go ahead.
    if (!output_open && !output_.InstrumentOnLine()) {
      const bool midi_service = service != nullptr && service->Available();
      questions_.Tell(carvelle::NotConnectedInSetupText(QStringLiteral("Poll"), midi_service));
      return;
    }
    MidiSetupTimers::Poll(midi_);
  });
  // Hides directly, without passing through closeEvent.
  connect(Welcl, &QPushButton::clicked, this, &QWidget::hide);
  connect(Gtt1, &QPushButton::clicked, this, &MidiSetupWindow::GlobalSetupRequested);
  // closeEvent hands this flag to CloseOrHide, so that a close during shutdown can be told from
  // the user closing the window.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });

  // The clock check is filled in here and not by SetupStateChanged, so a later change of the
  // option made elsewhere does not show.
  midi_clock_check->setChecked(midi_.transport.options().pass_keyboard_clock);
  SetViews(0);
  // Listing comes first: it clears the lists, so selections shown before it would be lost.
  PortsListed();
  SetupStateChanged();
}

// A page other than 0 or 1 leaves the stack as it is, but the tabs are still set to match it.
void MidiSetupWindow::SetViews(int page) {
  if (page == 0 || page == 1) pages_->setCurrentIndex(page);
  // Set after every click too: a click on the tab already down would
  // otherwise raise it.
  ok_button->setChecked(pages_->currentIndex() == 0);
  cancel_button->setChecked(pages_->currentIndex() == 1);
}

// Overwrites whatever the widgets show with the shared state, which is also how a refused choice
// gets its old selection back. A selection outside a list's rows clears that list's selection.
void MidiSetupWindow::SetupStateChanged() {
  const MidiSetupTimers& io = MidiSetupTimers::Get(midi_);
  status_label->setText(io.StatusCaption());
  QFont font = status_label->font();
  font.setBold(io.StatusBold());
  status_label->setFont(font);
  // Pads the colour to six hex digits: 0x00FF00 becomes "00ff00", where unpadded it would give
  // "ff00", not a valid colour. The new style sheet replaces the white one set by Caption.
  status_label->setStyleSheet(
      QStringLiteral("color: #%1;").arg(io.StatusColor(), 6, 16, QLatin1Char('0')));
  status_label->setVisible(io.StatusVisible());
  in_port_list->SelectPort(io.in_selection);
  out_port_list->SelectPort(io.out_selection);
  keyboard_port_list->SelectPort(io.kbd_selection);
  keyboard_check->setChecked(io.kbd_check);
}

// The keyboard list and the instrument's input list show the same input ports; their selections
// are kept apart.
void MidiSetupWindow::PortsListed() {
  keyboard_port_list->SetPortsIn();
  in_port_list->SetPortsIn();
  out_port_list->SetPortsOut();
}

// Activate comes last, so the window has been shown before the listing and probing start.
void MidiSetupWindow::ShowSetup() {
  show();
  raise();
  activateWindow();
  MidiSetupTimers::Get(midi_).Activate();
}

void MidiSetupWindow::closeEvent(QCloseEvent* event) {
  // Hidden, never destroyed: it shows the shared MIDI state for the whole run.
  carvelle::CloseOrHide(*this, *event, quitting_);
}

// Paints the dark ground that the white captions need to be readable.
void MidiSetupWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}
