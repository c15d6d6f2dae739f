/*
 * Turns each panel step chosen from the session's announcements into one line of text in a list
 * the test owns. The lambda keeps only the bare pointer, so the list must stay alive while steps
 * can arrive.
 */
#include "support/ui/RecordingPanels.h"

#include "support/SessionForTest.h"

namespace carvelle_test {

RecordingPanels::RecordingPanels(QStringList* log) {
  carvelle::FollowPanelAnnouncements(
      carvelle_test::CurrentSession().edit_buffer(), connections_,
      [log](const carvelle::PanelCall& call) { log->append(Line(call)); });
}

QString RecordingPanels::Line(const carvelle::PanelCall& call) {
  using carvelle::PanelStep;
  const QString instrument = QString::number(call.kind);
  QString what;
  // How many of the call's arguments the line ends with; steps that set none here write no
  // numbers.
  int numbers = 0;
  switch (call.step) {
    case PanelStep::kDrawParameter: what = "Draw_Parameter", numbers = 1; break;
    case PanelStep::kEnvelopePoint: what = "Envelope_SetValue", numbers = 2; break;
    case PanelStep::kLfoRate: what = "Set_LFO", numbers = 1; break;
    case PanelStep::kKeyZone: what = "ZoneS_SetValue", numbers = 2; break;
    case PanelStep::kSampleChoice: what = "draw_Instrument_LCD", numbers = 3; break;
    // Here and in the similar cases the kind is part of the method's name, so it appears twice:
    // layer 1, kind 3 gives "B3 iSet_MinMax_3".
    case PanelStep::kMinMax: what = "iSet_MinMax_" + instrument; break;
    case PanelStep::kLoopState: what = "iSet_SampleLoopState_" + instrument; break;
    case PanelStep::kStretch: what = "iSet_Stretch_" + instrument; break;
    case PanelStep::kFixedVelocity: what = "iSet_FixVel_" + instrument; break;
    case PanelStep::kCrossfade: what = "iSet_xFade_" + instrument; break;
    case PanelStep::kSequencerSwitch: what = "SeqPolyBut_Set", numbers = 1; break;
    case PanelStep::kLayerSwitch: what = "sControl_SetValue", numbers = 1; break;
    case PanelStep::kLayerSync: what = "Sync_setValue"; break;
  }
  // Any layer other than 0 is written as B.
  QString line = QString(call.layer == 0 ? QLatin1Char('A') : QLatin1Char('B')) +
                 QString::number(call.kind) + QLatin1Char(' ') + what;
  for (int i = 0; i < numbers; ++i) line += QLatin1Char(' ') + QString::number(call.args[static_cast<size_t>(i)]);
  return line;
}

}  // namespace carvelle_test
