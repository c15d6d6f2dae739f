#include "services/InstrumentCheck.h"

#include "model/MidiOutput.h"

namespace carvelle {

namespace {

constexpr char kOffline[] =
    "Editing, the banks on this computer, the library and files work without it; "
    "MIDI > MIDI Setup connects it.";

}  // namespace

QString NotConnectedText(const QString& action) {
  return QStringLiteral("%1 needs the Zizirar I, which is not connected.\n\n%2")
      .arg(action, QLatin1String(kOffline));
}

QString NotWrittenText(const QString& done) {
  return QStringLiteral("%1\n\nThe Zizirar I is not connected, so nothing was written into it.").arg(done);
}

bool CheckInstrument(Questions& questions, const MidiOutput& output, const QString& action) {
  if (output.InstrumentOnLine()) return true;
  questions.Tell(NotConnectedText(action));
  return false;
}

void TellNotWritten(Questions& questions, const QString& done) {
  questions.Tell(NotWrittenText(done));
}

void TellIfNotWritten(Questions& questions, const MidiOutput& output, const QString& where,
                      const QString& what) {
  if (!output.InstrumentOnLine())
    TellNotWritten(questions,
                   QStringLiteral("The computer's copy of %1 now holds %2.").arg(where, what));
}

}  // namespace carvelle
