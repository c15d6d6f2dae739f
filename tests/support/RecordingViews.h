#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "model/MenuItem.h"
#include "model/ProgramViews.h"

// Views of the edit buffer that write down every call made to them, as
// text ("A5 ParSetValue 217 40"), in one shared log.
namespace carvelle_test {

// Answers every pop-up menu with "nothing chosen" and keeps the caption of
// each opened menu's first entry; installed while it lives.
class RecordingMenus : public carvelle::MenuPresenter {
 public:
  RecordingMenus() { carvelle::InstallMenuPresenter(this); }
  ~RecordingMenus() override { carvelle::InstallMenuPresenter(nullptr); }
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    opened.append(root.entries().empty() ? QString() : root.entries().front().caption());
    return -1;
  }
  QStringList opened;
};

class RecordingPanel : public carvelle::GroupPanelView {
 public:
  RecordingPanel(QStringList* log, QString name) : log_(log), name_(std::move(name)) {}
  void ParSetValue(int n, int v, bool) override { Note("Par_SetValue", n, v); }
  void DrawParameter(int n, bool) override { Note("Draw_Parameter", n); }
  void EnvelopeSetValue(int point, int v) override { Note("Envelope_SetValue", point, v); }
  void SetLfo(int s, bool) override { Note("Set_LFO", s); }
  void ZoneSSetValue(int l, int r) override { Note("ZoneS_SetValue", l, r); }
  void DrawInstrumentLcd(int g, int c, int s) override { Note("draw_Instrument_LCD", g, c, s); }
  void ISetMinMax1(bool) override { Note("iSet_MinMax_1"); }
  void ISetMinMax2(bool) override { Note("iSet_MinMax_2"); }
  void ISetSampleLoopState1(bool) override { Note("iSet_SampleLoopState_1"); }
  void ISetSampleLoopState2(bool) override { Note("iSet_SampleLoopState_2"); }
  void ISetStretch1(bool) override { Note("iSet_Stretch_1"); }
  void ISetStretch2(bool) override { Note("iSet_Stretch_2"); }
  void ISetFixVel1(bool) override { Note("iSet_FixVel_1"); }
  void ISetFixVel2(bool) override { Note("iSet_FixVel_2"); }
  void ISetXFade1(bool) override { Note("iSet_xFade_1"); }
  void ISetXFade2(bool) override { Note("iSet_xFade_2"); }
  void SeqPolyButSet(int state) override { Note("SeqPolyBut_Set", state); }
  void SControlSetValue(int layer) override { Note("sControl_SetValue", layer); }
  void SyncSetValue(bool) override { Note("Sync_setValue"); }

 private:
  template <typename... Args>
  void Note(const char* what, Args... args) {
    QString line = name_ + QLatin1Char(' ') + QLatin1String(what);
    ((line += QLatin1Char(' ') + QString::number(args)), ...);
    log_->append(line);
  }
  QStringList* log_;
  QString name_;
};

// The main window's editor with 24 recording panels per layer, named "A1"
// to "A24" and "B1" to "B24". VoiceDisplay follows
// ParameterSignals::ProgramReplaced while the editor lives; `on_display`
// runs inside it.
class RecordingEditor : public carvelle::EditorView {
 public:
  explicit RecordingEditor(QStringList* log);
  void VoiceDisplay();
  carvelle::GroupPanelView* ParGroupA(int layer, int group) override;
  std::function<void()> on_display;

 private:
  QStringList* log_;
  std::array<std::array<std::unique_ptr<RecordingPanel>, 25>, 2> panels_;
  QObject connections_;
};

// The log lines that begin with `prefix`.
QStringList Matching(const QStringList& log, const QString& prefix);

}  // namespace carvelle_test
