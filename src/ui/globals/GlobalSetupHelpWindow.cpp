/*
 * Shows a fixed passage about the instrument's global parameters in a window of its own, with a
 * caption line above a scrolling text field. Open reaches the window through KeptWindows and
 * supplies the function that creates it. The constructor fills in the text once; after that only
 * the layout changes, as resizeEvent gives the field all the room below the caption.
 */
#include "ui/globals/GlobalSetupHelpWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include "ui/widgets/KeptWindows.h"

namespace {

// Shared by the constructor and resizeEvent so that both place the text alike. The caption ends at
// y 20, which leaves a gap of 7 pixels.
constexpr int kTextTop = 27;

}  // namespace

GlobalSetupHelpWindow::GlobalSetupHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      caption_(new QLabel(Caption(), this)),
      text_(new QPlainTextEdit(this)) {
  setObjectName("Global_Setup");
  setWindowTitle("Zizirar I Global Settings");
  // Closing deletes the window, so a pointer returned by Open must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // The minimum height keeps the text field's height positive: 64 - 27 leaves 37 pixels.
  setMinimumSize(64, 64);

  QFont system_font = font();
  system_font.setPixelSize(14);
  caption_->setObjectName("StaticText1");
  caption_->setFont(system_font);
  caption_->setGeometry(6, 0, 365, 20);

  text_->setObjectName("EditField1");
  text_->setFont(system_font);
  text_->setPlainText(Passage());
  // Lines wrap at the field's width, so the text needs no horizontal scroll bar.
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // This height is provisional: once the window has its size of 644 by 419, resizeEvent makes the
  // field 419 - 27 = 392 high.
  text_->setGeometry(0, kTextTop, 644, 383);
  resize(644, 419);
}

GlobalSetupHelpWindow* GlobalSetupHelpWindow::Open(carvelle::KeptWindows& windows) {
  // The window gets no parent, so no other widget deletes it along with itself; its lifetime ends
  // through its delete-on-close attribute.
  return &windows.Open<GlobalSetupHelpWindow>([] { return new GlobalSetupHelpWindow; });
}

void GlobalSetupHelpWindow::resizeEvent(QResizeEvent* event) {
  // A window of 800 by 600 gives a field of 800 by 573. The caption keeps the fixed place set in
  // the constructor.
  text_->setGeometry(0, kTextTop, event->size().width(), event->size().height() - kTextTop);
  QWidget::resizeEvent(event);
}

QString GlobalSetupHelpWindow::Caption() { return "From the Zizirar I Operation Manual"; }

QString GlobalSetupHelpWindow::Passage() {
  // The adjacent literals join into one string, so a piece that continues a sentence needs its
  // trailing space. A line break stands only at the end of a paragraph or heading; within a
  // paragraph the field does the wrapping.
  return QStringLiteral(
      "SETTING THE GLOBAL PARAMETERS\n"
      "\n"
      "The global parameters apply to the instrument as a whole, whatever program is "
      "playing. They are kept when the instrument is switched off.\n"
      "\n"
      "1. Press the GLOBALS button. Its light comes on and the display shows the number "
      "and the name of the global parameter last chosen.\n"
      "2. Choose a global parameter with the program selector buttons 0 to 9. The display "
      "shows its name and its current setting.\n"
      "3. Step through the settings of the parameter with the two buttons to the right of "
      "the display: the left one lowers the setting, the right one raises it. A setting "
      "takes effect at once.\n"
      "4. Press the GLOBALS button again to leave. Its light goes out and the display "
      "shows the current program again.\n"
      "\n"
      "THE GLOBAL PARAMETERS\n"
      "\n"
      "0. Transpose: -12 to +12 semitones. Shifts every note the instrument plays, from "
      "its keyboard and from MIDI.\n"
      "1. Master Tune: -50 to +50 cents. Fine tuning of the whole instrument; 0 is "
      "A = 440 Hz.\n"
      "2. MIDI Channel: All, or 1 to 16. The channel on which the instrument receives and "
      "sends channel messages. With All it receives on every channel and sends on "
      "channel 1.\n"
      "3. MIDI Clock: Off, Master, Slave, Slave Thru. As master the instrument sends MIDI "
      "clock from its own tempo; as slave it follows the clock it receives; Slave Thru "
      "also passes the received clock on.\n"
      "4. Clock Port: MIDI or USB. The port on which MIDI clock is received and sent.\n"
      "5. Parameter Transmit: Off, CC or NRPN. How a change made on the front panel is "
      "sent: as a controller message, as an NRPN message, or not at all. An editor needs "
      "NRPN.\n"
      "6. Parameter Receive: All, CC or NRPN. Which kind of parameter message the "
      "instrument takes. An editor needs NRPN or All.\n"
      "7. MIDI Control: Off or On. With On the instrument answers modulation wheel, "
      "sustain pedal, pitch bend and aftertouch received over MIDI.\n"
      "8. SysEx Port: MIDI or USB. The port on which program dumps and requests travel. "
      "Choose the one the computer is connected to.\n"
      "9. MIDI Output: MIDI or USB. Where the instrument sends what it plays and what is "
      "changed on its front panel.\n"
      "\n"
      "For the editor, set Parameter Transmit to NRPN, Parameter Receive to NRPN or All, "
      "and the SysEx Port to the port that connects the instrument to the computer.\n");
}
