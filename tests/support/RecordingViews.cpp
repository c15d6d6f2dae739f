/*
 * Logs redraws of the voice editor as text and filters such logs by prefix.
 */
#include "RecordingViews.h"

#include "model/ParameterSignals.h"

namespace carvelle_test {

RecordingEditor::RecordingEditor(carvelle::ParameterSignals& announcer, QStringList* log)
    : log_(log) {
  QObject::connect(&announcer, &carvelle::ParameterSignals::ProgramReplaced, &connections_,
                   [this] { VoiceDisplay(); });
}

void RecordingEditor::VoiceDisplay() {
  // The line is written before the callback runs, so whatever on_display logs comes after it. The
  // caller owns the log, which must outlive the editor.
  log_->append(QStringLiteral("Voice_Display"));
  if (on_display) on_display();
}

QStringList Matching(const QStringList& log, const QString& prefix) {
  QStringList lines;
  for (const QString& line : log) {
    if (line.startsWith(prefix)) lines.append(line);
  }
  return lines;
}

}  // namespace carvelle_test
