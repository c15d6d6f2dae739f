// The kind-specific routines of the envelope, LFO, sequencer, instrument
// and display panels, in their least form: every panel builds, refreshes
// and edits its parameter controls through the common routines; the
// envelope graphs follow their knobs; the drawn controls of the sequencer
// and display panels are not made yet, so no press reaches them.

#include "controls/param/KvoVirCont.h"
#include "editor/Group_Class.h"
#include "model/Declaration_Module.h"
#include "model/PX_program.h"
#include "model/VerU_Module.h"
#include "resources/Pictures.h"

namespace {

// Attack, decay, sustain and release from the edit buffer, starting at the
// layer-A number `attack` of the panel's layer.
void LoadEnvelope(Group_Class& panel, int attack) {
  if (!panel.Env_CNT) return;
  const auto& data = Declaration_Module::EVL_EDIT.DATA;
  const int n = attack + (panel.GrpLayerInx == 0 ? 0 : carvelle::kLayerParameterCount);
  auto byte = [&](int i) { return static_cast<int>(data[static_cast<size_t>(n + i)]); };
  panel.Env_CNT->SetValueS(byte(0), byte(1), byte(2), byte(3));
  panel.Envelope_Paint();
}

}  // namespace

void Group_Class::SetEnvelopesFLT() { LoadEnvelope(*this, 205); }
void Group_Class::SetEnvelopesVCA() { LoadEnvelope(*this, 217); }
void Group_Class::SetEnvelopesENV3() { LoadEnvelope(*this, 229); }
void Group_Class::SetEnvelopesENV4() { LoadEnvelope(*this, 241); }

void Group_Class::Envelope_SetValue(int point, int v) {
  if (!Env_CNT) return;
  Env_CNT->SetValue(point, v);
  Envelope_Paint();
}

void Group_Class::Envelope_Paint() {
  if (!Env_CNT || !bgh) return;
  Env_CNT->Render(*bgh);
  if (isVisible) reDrawRect(Env_CNT->Left, Env_CNT->Top, Env_CNT->Width, Env_CNT->Height, false);
}

void Group_Class::Set_LFO(int, bool) {}

void Group_Class::EraseBack(int x, int y, int width, int height, bool redraw) {
  if (!bgh) return;
  bgh->drawImage(x, y, Img_Group_PX(), 0, 0, width, height);
  if (redraw) reDrawRect(x, y, width, height, false);
}

void Group_Class::ParamS_SetGroup_seq() { reDraw(false); }
void Group_Class::SeqPolyBut_Click() {}
void Group_Class::SeqPolyBut_Set(int) {}
void Group_Class::PaintSeqPlay() {}
void Group_Class::runner_Pulse(int) {}
void Group_Class::runner_Stop() {}
void Group_Class::runner_ON() {}
void Group_Class::runner_OFF() {}
void Group_Class::MakeSeqControls() {}

namespace {

// Every listed control from the edit buffer; a 16-bit pair shows its whole
// value on the high byte's control.
void LoadInstrument(Group_Class& panel) {
  const PX_program& edit = Declaration_Module::EVL_EDIT;
  for (int i = 0; i <= panel.ParEnd && i < static_cast<int>(panel.CntNo.size()); ++i) {
    const int n = panel.CntNo[static_cast<size_t>(i)];
    KvoVirCont* c = VerU_Module::ParV[static_cast<size_t>(n)].get();
    if (c == nullptr || c->is_LSB) continue;
    c->setValueNS(c->is_MSB ? edit.LM_get(n) : edit.DATA[static_cast<size_t>(n)]);
    panel.Draw_BackG(n, false);
  }
  panel.reDraw(false);
}

}  // namespace

void Group_Class::ParamS_SetValue_Ins_1() { LoadInstrument(*this); }
void Group_Class::ParamS_SetValue_Ins_2() { LoadInstrument(*this); }
void Group_Class::draw_Instrument_LCD(int, int, int) {}
bool Group_Class::isInstrumentLCD(int, int) const { return false; }
void Group_Class::iSet_SampleLoopState_1(bool) {}
void Group_Class::iSet_SampleLoopState_2(bool) {}
void Group_Class::iSet_Stretch_1(bool) {}
void Group_Class::iSet_Stretch_2(bool) {}
void Group_Class::iSet_FixVel_1(bool) {}
void Group_Class::iSet_FixVel_2(bool) {}
void Group_Class::iSet_xFade_1(bool) {}
void Group_Class::iSet_xFade_2(bool) {}
void Group_Class::iSet_MinMax_1(bool) {}
void Group_Class::iSet_MinMax_2(bool) {}
void Group_Class::EraseBackPar(int, bool) {}

// The display panel: layer A lists the A-B mode, split point and voices
// controls and shows the layer-sync lamp on its ground; layer B lists none.
void Group_Class::init_LCD() {
  const int w = VerU_Module::GrpWidth[24];
  NewBuffer(w, VerU_Module::GrpHeight[24]);
  Img_Group_BKG(*bgh, 0, 0, w, 0);
  Img_Group_BKG(*bgh, 0, 172, w, 0);
  if (GrpLayerInx != 0) return;
  AppendList({407, 409, 408});
  Sync_setValue(false);
}

void Group_Class::set_LCD(const QString&, const QString&, const QString&) {}
void Group_Class::set_Prog(const QString&) {}
void Group_Class::RenderLCD() {}
void Group_Class::sLCD_Click() {}
void Group_Class::ZoneS_SetValue(int, int) {}
void Group_Class::ZoneS_Click() {}
void Group_Class::sControl_SetValue(int) {}
void Group_Class::sControl_Click() {}

std::optional<bool> Group_Class::PressDrawnControls(int x, int y) {
  if (GroupType == 24 && GrpLayerInx == 0 && Layer_Sync_IsMe(x, y)) {
    ParSync_Click();
    return false;
  }
  return std::nullopt;
}

void Group_Class::ReleaseDrawnControls(int, int) {}
