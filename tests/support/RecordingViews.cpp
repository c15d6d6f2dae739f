#include "RecordingViews.h"

#include "model/ParameterSignals.h"

namespace carvelle_test {

RecordingEditor::RecordingEditor(QStringList* log) : log_(log) {
  for (int layer = 0; layer < 2; ++layer) {
    for (int group = 1; group <= 24; ++group) {
      const QString name = QString(layer == 0 ? QLatin1Char('A') : QLatin1Char('B')) + QString::number(group);
      panels_[layer][group] = std::make_unique<RecordingPanel>(log, name);
    }
  }
  QObject::connect(&carvelle::ParameterSignals::Current(),
                   &carvelle::ParameterSignals::ProgramReplaced, &connections_,
                   [this] { VoiceDisplay(); });
}

void RecordingEditor::VoiceDisplay() {
  log_->append(QStringLiteral("Voice_Display"));
  if (on_display) on_display();
}

carvelle::GroupPanelView* RecordingEditor::ParGroupA(int layer, int group) {
  if (layer < 0 || layer > 1 || group < 1 || group > 24) return nullptr;
  return panels_[layer][group].get();
}

QStringList Matching(const QStringList& log, const QString& prefix) {
  QStringList lines;
  for (const QString& line : log) {
    if (line.startsWith(prefix)) lines.append(line);
  }
  return lines;
}

}  // namespace carvelle_test
