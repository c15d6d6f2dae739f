// The instrument panels (instrument 1 and 2 of each layer): loading the
// settings from the edit buffer, showing the controls a switch enables and
// hiding the others, the start / end / centre limits, and the instrument
// display with the sample's group, category and name.
//
// Instrument 2's parameters are instrument 1's plus 65; layer B's are layer
// A's plus 2048. Below, n is always the instrument-1, layer-A number.

#include <QFont>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "ui/editor/GroupPanel.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

constexpr int kInstrument2 = 65;

// Instrument-1, layer-A parameter numbers.
constexpr int kFrequency = 0;
constexpr int kFineTune = 1;
constexpr int kPitchShift = 3;
constexpr int kKeyFollow = 4;
constexpr int kLoop = 5;
constexpr int kLoopMode = 6;
constexpr int kStart = 7;   // two bytes
constexpr int kEnd = 9;     // two bytes
constexpr int kSize = 11;   // two bytes
constexpr int kPitchSize = 13;  // two bytes
constexpr int kCenter = 15;     // two bytes
constexpr int kEditSample = 17;
constexpr int kStretch = 18;
constexpr int kStretchVel = 19;
constexpr int kStretchNote = 20;
constexpr int kFixedVel = 21;
constexpr int kVelocity = 22;
constexpr int kRoundRobin = 23;
constexpr int kReverse = 25;
constexpr int kTone = 26;
constexpr int kSampleVel = 28;
constexpr int kSyncSize = 29;  // one byte
constexpr int kXfade = 30;
constexpr int kXfadeRate = 31;
constexpr int kGroup = 34;
constexpr int kSelect = 35;
constexpr int kCategory = 36;
constexpr int kBoost = 58;
constexpr int kTwoByteMax = 999;

// LOOP MODE values that show a control in the shared place (292, 24).
constexpr int kModeSize = 0;
constexpr int kModePitchSize = 1;
constexpr int kModeSyncSize = 2;

// The ground tile is 50 pixels wide.
constexpr int kTileWidth = 50;

// The instrument display: MoLCD's top-left 237 x 62 scaled to 181 x 62.
constexpr int kLcdLeft = 30;
constexpr int kLcdTop = 24;
constexpr int kLcdWidth = 181;
constexpr int kLcdHeight = 62;
constexpr int kLcdSourceWidth = 237;
constexpr int kTextLeft = 38;
constexpr int kLineBaselines[3] = {40, 58, 76};
// The hit area: 30 < x < 184, 24 < y < 86.
constexpr int kHitRight = 184;

// One instrument of one panel: the numbers it works on.
class Instrument {
 public:
  Instrument(GroupPanel& panel, int offset)
      : panel_(panel), base_(panel.group_layer * carvelle::kLayerParameterCount + offset) {}

  int N(int n) const { return base_ + n; }
  ParameterWidget* P(int n) const { return panel_.ParameterControl(N(n)); }
  int v(int n) const { return panel_.edit().program().data_bytes[static_cast<size_t>(N(n))]; }
  int w(int n) const { return panel_.edit().program().LmGet(N(n)); }
  // A switch byte above 0 is on.
  bool On(int n) const { return v(n) > 0; }

  void Load(int n) const {
    if (ParameterWidget* c = P(n)) c->SetValueSilently(v(n));
  }
  void LoadPair(int n) const {
    if (ParameterWidget* c = P(n)) c->SetValueSilently(w(n));
  }
  void Draw(int n, bool paint) const { panel_.DrawBackG(N(n), paint); }
  void Erase(int n, bool paint) const { panel_.EraseBackPar(N(n), paint); }
  void LoadDraw(int n, bool paint) const {
    Load(n);
    Draw(n, paint);
  }
  void Show(int n, bool visible) const {
    if (ParameterWidget* c = P(n)) c->visible = visible;
  }
  GroupPanel& panel() const { return panel_; }

  void FullLoad() const;
  void LoopState(bool paint) const;
  void Stretch(bool paint) const;
  void FixVel(bool paint) const;
  void XFade(bool paint) const;
  void MinMax(bool paint) const;

 private:
  // A control shown while a switch is on; its place shows the ground while
  // it is off.
  void Dependent(int n, bool on, bool paint) const {
    Show(n, on);
    Load(n);
    on ? Draw(n, paint) : Erase(n, paint);
  }

  GroupPanel& panel_;
  int base_;
};

void Instrument::FullLoad() const {
  for (int n : {kFrequency, kFineTune, kPitchShift, kKeyFollow}) LoadDraw(n, false);
  LoopState(false);
  LoadDraw(kEditSample, false);
  LoadPair(kPitchSize);
  Draw(kPitchSize, false);
  Stretch(false);
  FixVel(false);
  for (int n : {kRoundRobin, kReverse, kTone, kSampleVel, kSyncSize}) LoadDraw(n, false);
  XFade(false);
  // The sample choice is shown by the display, not by these hidden
  // controls: they take the bytes as they are.
  for (int n : {kGroup, kSelect, kCategory}) {
    if (ParameterWidget* c = P(n)) c->current_value = v(n);
  }
  LoadDraw(kBoost, false);
  panel_.Redraw(false);
}

void Instrument::LoopState(bool paint) const {
  const bool on = On(kLoop);
  const bool shown = panel_.panel_shown;
  LoadDraw(kLoop, shown);
  MinMax(paint);
  if (!on) {
    for (int n : {kSize, kPitchSize, kSyncSize, kCenter, kLoopMode}) Show(n, false);
    for (int n : {kSize, kPitchSize, kSyncSize, kCenter, kLoopMode}) Erase(n, paint);
    return;
  }
  const int mode = v(kLoopMode);
  Show(kLoopMode, true);
  LoadDraw(kLoopMode, shown);
  Show(kCenter, true);
  LoadPair(kCenter);
  Draw(kCenter, shown);
  LoadPair(kSize);
  Show(kSize, mode == kModeSize);
  Draw(kSize, shown);
  LoadPair(kPitchSize);
  Show(kPitchSize, mode == kModePitchSize);
  Draw(kPitchSize, shown);
  Load(kSyncSize);
  Show(kSyncSize, mode == kModeSyncSize);
  if (mode == kModeSyncSize) {
    Draw(kSyncSize, shown);
  } else if (mode != kModeSize && mode != kModePitchSize) {
    Erase(kSyncSize, paint);  // the shared place shows the ground
  }
  if (paint) panel_.Redraw(false);
}

void Instrument::Stretch(bool paint) const {
  const bool on = On(kStretch);
  LoadDraw(kStretch, paint);
  Dependent(kStretchVel, on, paint);
  Dependent(kStretchNote, on, paint);
}

void Instrument::FixVel(bool paint) const {
  const bool on = On(kFixedVel);
  LoadDraw(kFixedVel, paint);
  Dependent(kVelocity, on, paint);
}

void Instrument::XFade(bool paint) const {
  const bool on = On(kXfade);
  LoadDraw(kXfade, paint);
  Dependent(kXfadeRate, on, paint);
}

// Only the limits change: a stored value outside them is shown clamped,
// and nothing is stored or sent on that account.
void Instrument::MinMax(bool paint) const {
  const int start = w(kStart);
  const int end = w(kEnd);
  if (ParameterWidget* c = P(kStart)) {
    c->SetMinMAx(0, end);
    c->SetValueSilently(start);
  }
  if (ParameterWidget* c = P(kEnd)) {
    c->SetMinMAx(start, kTwoByteMax);
    c->SetValueSilently(end);
  }
  if (ParameterWidget* c = P(kCenter)) c->SetMinMAx(start, end);
  Draw(kStart, paint);
  Draw(kEnd, paint);
  // CENTER shows its new clamped value at once (nothing while it is
  // hidden with LOOP off).
  Draw(kCenter, paint);
}

}  // namespace

void GroupPanel::ShowInstrument1Values() { Instrument(*this, 0).FullLoad(); }
void GroupPanel::ShowInstrument2Values() { Instrument(*this, kInstrument2).FullLoad(); }
void GroupPanel::ShowInstrumentLoop1(bool paint) {
  NeedPicture();
  Instrument(*this, 0).LoopState(paint);
}
void GroupPanel::ShowInstrumentLoop2(bool paint) {
  NeedPicture();
  Instrument(*this, kInstrument2).LoopState(paint);
}
void GroupPanel::ShowInstrumentStretch1(bool paint) {
  NeedPicture();
  Instrument(*this, 0).Stretch(paint);
}
void GroupPanel::ShowInstrumentStretch2(bool paint) {
  NeedPicture();
  Instrument(*this, kInstrument2).Stretch(paint);
}
void GroupPanel::ShowInstrumentFixedVelocity1(bool paint) {
  NeedPicture();
  Instrument(*this, 0).FixVel(paint);
}
void GroupPanel::ShowInstrumentFixedVelocity2(bool paint) {
  NeedPicture();
  Instrument(*this, kInstrument2).FixVel(paint);
}
void GroupPanel::ShowInstrumentCrossfade1(bool paint) {
  NeedPicture();
  Instrument(*this, 0).XFade(paint);
}
void GroupPanel::ShowInstrumentCrossfade2(bool paint) {
  NeedPicture();
  Instrument(*this, kInstrument2).XFade(paint);
}
void GroupPanel::ShowInstrumentRange1(bool paint) {
  NeedPicture();
  Instrument(*this, 0).MinMax(paint);
}
void GroupPanel::ShowInstrumentRange2(bool paint) {
  NeedPicture();
  Instrument(*this, kInstrument2).MinMax(paint);
}

void GroupPanel::EraseBackPar(int n, bool paint) {
  NeedPicture();
  if (n < 0 || n >= carvelle::kParameterCount || !bgh) return;
  const ParameterWidget* c = ParameterControl(n);
  if (c == nullptr) return;
  bgh->drawImage(c->left_px, c->top_px, pictures_.ImgGroupPx(), 0, 0, kTileWidth, c->height_px);
  bgh->drawImage(c->left_px + kTileWidth, c->top_px, pictures_.ImgGroupPx(), 0, 0,
                 c->width_px - kTileWidth, c->height_px);
  if (paint) RedrawRect(c->left_px, c->top_px, c->width_px, c->height_px, false);
}

QStringList GroupPanel::InstrumentLcdLines(const SampleCatalog& samples, int group, int category,
                                           int sample) {
  // A group, category or sample outside the list gives no record (-1) and
  // empty name lines.
  const int record = samples.OffsetSample(group, category, sample);
  return {SampleCatalog::SampleGroup(group) + QLatin1Char('/') +
              SampleCatalog::CategoryNamesNum(category),
          samples.SampleNameLineA(record), samples.SampleNameLineB(record)};
}

void GroupPanel::DrawInstrumentLcd(int group, int category, int sample) {
  NeedPicture();
  instrument_lcd = std::array<int, 3>{group, category, sample};
  if (!bgh) return;  // drawn when the picture is made
  const QStringList lines = InstrumentLcdLines(samples_.Samples(), group, category, sample);
  bgh->save();
  bgh->setRenderHint(QPainter::SmoothPixmapTransform);
  bgh->drawImage(QRect(kLcdLeft, kLcdTop, kLcdWidth, kLcdHeight), pictures_.MoLCD(),
                 QRect(0, 0, kLcdSourceWidth, kLcdHeight));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  bgh->setFont(font);
  bgh->setPen(carvelle::Rgb(0xDDDDDD));
  for (int i = 0; i < 3; ++i) carvelle::DrawTextAt(*bgh, kTextLeft, kLineBaselines[i], lines[i]);
  bgh->restore();
  // The whole drawn display, so no stale part stays on the screen.
  if (panel_shown) RedrawRect(kLcdLeft, kLcdTop, kLcdWidth, kLcdHeight, false);
}

void GroupPanel::ShowSampleChoice() {
  const ProgramRecord& edit = edit_.program();
  if (group_type == 1) {
    DrawInstrumentLcd(edit.GetInstrumentGroupA(group_layer), edit.GetInstrumentCategoryA(group_layer),
                      edit.GetInstrumentSampleA(group_layer));
  } else if (group_type == 2) {
    DrawInstrumentLcd(edit.GetInstrumentGroupB(group_layer), edit.GetInstrumentCategoryB(group_layer),
                      edit.GetInstrumentSampleB(group_layer));
  }
}

bool GroupPanel::IsInstrumentDisplay(int x, int y) const {
  return kLcdLeft < x && x < kHitRight && kLcdTop < y && y < kLcdTop + kLcdHeight;
}
