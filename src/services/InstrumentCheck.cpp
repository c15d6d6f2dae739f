/*
 * Words the messages for actions that find the instrument not connected, and shows them through
 * the Questions object. CheckInstrument asks before an action and lets its caller stop; the Tell
 * functions report what was done without the instrument. The text builders only return strings, so
 * they can be used without a message box.
 */
#include "services/InstrumentCheck.h"

#include "model/MidiOutput.h"

namespace carvelle {

namespace {

constexpr char kOffline[] =
    "Editing, the banks on this computer, the library and files work without it; "
    "MIDI > MIDI Setup connects it.";

}  // namespace

QString NotConnectedText(const QString& action) {
  // The two-argument arg fills both places in one pass, so a percent sign followed by a digit in
  // `action` stays as it is.
  return QStringLiteral("%1 needs the Zizirar I, which is not connected.\n\n%2")
      .arg(action, QLatin1String(kOffline));
}

QString NotConnectedInSetupText(const QString& action, bool midi_service) {
  const QString remedy =
      midi_service
          ? QStringLiteral("Pick the port it is connected to under \"MIDI OUT PORT\" first.")
          : QStringLiteral("No MIDI service was found on this computer, so there is no port to "
                           "pick. Editing, the banks on this computer, the library and files "
                           "work without it.");
  return QStringLiteral("%1 needs the Zizirar I, which is not connected.\n\n%2")
      .arg(action, remedy);
}

QString NotWrittenText(const QString& done) {
  return QStringLiteral("%1\n\nThe Zizirar I is not connected, so nothing was written into it.").arg(done);
}

QString NotSentText(const QString& done) {
  return QStringLiteral("%1\n\nThe Zizirar I is not connected, so nothing was sent to it.")
      .arg(done);
}

QString NotAskedText(const QString& done) {
  return QStringLiteral(
             "%1\n\nThe Zizirar I is not connected, so it was not asked for its current program.")
      .arg(done);
}

bool CheckInstrument(Questions& questions, const MidiOutput& output, const QString& action) {
  // The state is read at the call and not held, so a later action has to ask again.
  if (output.InstrumentOnLine()) return true;
  questions.Tell(NotConnectedText(action));
  return false;
}

void TellNotSent(Questions& questions, const QString& done) {
  questions.Tell(NotSentText(done));
}

void TellNotAsked(Questions& questions, const QString& done) {
  questions.Tell(NotAskedText(done));
}

void TellNotWritten(Questions& questions, const QString& done) {
  questions.Tell(NotWrittenText(done));
}

void TellIfNotWritten(Questions& questions, const MidiOutput& output, const QString& where,
                      const QString& what) {
  // `where` and `what` are sentence parts without a full stop, which this text adds.
  if (!output.InstrumentOnLine())
    TellNotWritten(questions,
                   QStringLiteral("The computer's copy of %1 now holds %2.").arg(where, what));
}

}  // namespace carvelle
