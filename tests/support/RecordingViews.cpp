#include "RecordingViews.h"

#include "model/ParameterSignals.h"

namespace carvelle_test {

RecordingEditor::RecordingEditor(QStringList* log) : log_(log) {
  QObject::connect(&carvelle::ParameterSignals::Current(),
                   &carvelle::ParameterSignals::ProgramReplaced, &connections_,
                   [this] { VoiceDisplay(); });
}

void RecordingEditor::VoiceDisplay() {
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
