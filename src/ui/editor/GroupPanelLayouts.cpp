// The build routines of the group panels: which parameters each kind lists,
// and the static ground, title and labels drawn into a panel's picture when
// it is made.

#include <QFontMetricsF>
#include <QPoint>
#include <cmath>

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/PanelButton.h"
#include "ui/editor/PanelSwitch.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

constexpr unsigned kFrameColour = 0x373739;
constexpr unsigned kLayerLabelColour = 0xDFDFDF;
constexpr unsigned kLabelColour = 0xFFFFFF;
constexpr unsigned kPlateLTColour = 0xFF9700;
constexpr unsigned kPlateColour = 0xFF8000;

// One ground band is 172 rows; its tiles are the top-left 50 x 172 of
// ImgGroupPx.
constexpr int kBand = 172;
constexpr int kTile = 50;

int Width(const ProgramParameters::ParameterTable& table, int kind) {
  return table.group_widths[static_cast<size_t>(kind)];
}
int Height(const ProgramParameters::ParameterTable& table, int kind) {
  return table.group_heights[static_cast<size_t>(kind)];
}

// Where control `c` sits on its panel; (0, 0) without one.
QPoint EntryAt(const ParameterWidget* c) {
  return c != nullptr ? QPoint(c->left_px, c->top_px) : QPoint();
}

// Texts of the layouts: "Arial" maps to a face with Arial's metrics; sizes
// are pixels.
QFont Arial(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The picture context's own font at a size: the toolkit's default face.
QFont DefaultFont(int pixels, bool bold) {
  QFont font = carvelle::SystemFont(pixels, bold);
  font.setPixelSize(pixels);
  return font;
}

void DrawText(QPainter& g, const QFont& font, unsigned colour, QPointF at, const QString& text) {
  g.setFont(font);
  g.setPen(carvelle::Rgb(colour));
  g.drawText(at, text);
}

// The title picture of `kind` from `pictures`; a copy shares the
// picture's data.
QImage TitlePicture(carvelle::PictureBook& pictures, int kind) {
  switch (kind) {
    case 1:
      return pictures.PxfIns1();
    case 2:
      return pictures.PxfIns2();
    case 3:
      return pictures.PxfOsc();
    case 4:
      return pictures.PxfLpf();
    case 5:
      return pictures.PxfAmp();
    case 6:
      return pictures.PxfEnv3();
    case 7:
      return pictures.PxfEnv4();
    case 8:
      return pictures.PxfFx1();
    case 9:
      return pictures.PxfFx2();
    case 10:
      return pictures.PxfLfo1();
    case 11:
      return pictures.PxfLfo2();
    case 12:
      return pictures.PxfLfo3();
    case 13:
      return pictures.PxfLfo4();
    case 14:
      return pictures.PxfGlide();
    case 15:
      return pictures.PxfClk();
    case 16:
      return pictures.PxfArp();
    case 17:
      return pictures.PxfSeq();
    case 18:
      return pictures.PxfMix();
    case 20:
      return pictures.PxfMisc();
    case 21:
      return pictures.PxfUni();
    case 22:
      return pictures.PxfCntr();
    default: return QImage();
  }
}

}  // namespace

// The titles stand where these fixed widths centre them, whatever the
// pictures' own sizes; the instrument, miscellaneous, clock and sequencer
// titles stand at fixed places.
double GroupPanel::TitleX(int kind, int width) {
  const double w = width;
  switch (kind) {
    case 1:
    case 2: return 50;
    case 3: return (w - 126) / 2;
    case 4: return (w - 172) / 2;
    case 5: return (w - 115) / 2;
    case 6: return (w - 129) / 2;
    case 7: return (w - 130) / 2;
    case 8: return (w - 98) / 2 - 112;
    case 9: return (w - 102) / 2 - 112;
    case 10: return (w - 65) / 2;
    case 11: return (w - 71) / 2;
    case 12: return (w - 70) / 2;
    case 13: return (w - 68) / 2;
    case 14: return (w - 72) / 2;
    case 15: return 100;
    case 16: return (w - 56) / 2;
    case 17: return 200;
    case 18: return (w - 77) / 2;
    case 20: return 72;
    case 21: return (w - 91) / 2;
    case 22: return (w - 117) / 2;
    default: return 0;
  }
}

int GroupPanel::CaptionPlateX(double text_width, int left, int width) {
  return static_cast<int>((width - text_width) / 2 + left);
}

void GroupPanel::DrawTiles(QPainter& g, int /*x*/, int y, int width, int /*height*/) {
  const QImage& tile = pictures_.ImgGroupPx();
  for (int off = 0; off < width; off += kTile) g.drawImage(off, y, tile, 0, 0, kTile, kBand);
  const QColor frame = carvelle::Rgb(kFrameColour);
  g.fillRect(0, y, width, 6, frame);
  g.fillRect(0, y + 169, width, 3, frame);
  g.fillRect(0, y, 10, kBand, frame);
  g.fillRect(width - 4, y, 10, kBand, frame);
}

void GroupPanel::DrawSequencerTiles(QPainter& g, int /*x*/, int y, int width, int /*height*/) {
  const QImage& tile = pictures_.ImgGroupPx();
  for (int off = 0; off < width; off += kTile) {
    g.drawImage(off, y, tile, 0, 0, kTile, kBand);
    g.drawImage(off, y + kBand, tile, 0, 0, kTile, kBand);
  }
  const QColor frame = carvelle::Rgb(kFrameColour);
  g.fillRect(0, y, width, 6, frame);
  g.fillRect(0, y + 338, width, 3, frame);
  g.fillRect(0, y, 10, 341, frame);
  g.fillRect(width - 4, y, 10, 341, frame);
}

namespace {

void CaptionPlate(QPainter& g, const QString& caption, int c, double tw, int top, unsigned text_colour) {
  const QColor ground = carvelle::Rgb(kFrameColour);
  g.save();
  g.setRenderHint(QPainter::Antialiasing, true);
  g.fillRect(QRectF(c - 6, top, tw + 12, 14), ground);
  g.setPen(Qt::NoPen);
  g.setBrush(ground);
  g.drawEllipse(QRectF(c - 10, top, 14, 14));
  g.drawEllipse(QRectF((c - 2) + tw, top, 14, 14));
  g.restore();
  DrawText(g, Arial(12, true), text_colour, QPointF(c, top + 12), caption);
}

}  // namespace

void GroupPanel::PrintCapBkgLt(QPainter& g, const QString& caption, int left, int top, int width) {
  const double tw = QFontMetricsF(Arial(12, true)).horizontalAdvance(caption);
  CaptionPlate(g, caption, CaptionPlateX(tw, left, width), tw, top, kPlateLTColour);
}

void GroupPanel::PrintCapBkg(QPainter& g, const QString& caption, int shift) {
  const double tw = QFontMetricsF(Arial(12, true)).horizontalAdvance(caption);
  const int c = static_cast<int>((this->width() - tw) / 2) + shift;
  CaptionPlate(g, caption, c, tw, 0, kPlateColour);
}

void GroupPanel::BeginLayout(int title_kind) {
  const QImage& title = TitlePicture(pictures_, title_kind);
  const double title_x = TitleX(title_kind, Width(parameters_, title_kind));
  const int w = Width(parameters_, group_type);
  DrawTiles(*bgh, 0, 0, w, Height(parameters_, group_type));
  if (group_type >= 4 && group_type <= 7)
    bgh->drawImage(430, 16, pictures_.EnvNew(), 0, 0, 258, 71);
  if (!title.isNull()) bgh->drawImage(QPointF(title_x, 3), title);
}

void GroupPanel::MakeEnvelope(int p1) {
  const int b = LayerBase();
  envelope_graph = std::make_unique<EnvelopeGraph>(pictures_, edit_);
  envelope_graph->Initialize(10, 10, 200, 58, 3, true, true);
  envelope_graph->SetBounds(430, 14, 218, 80);
  envelope_graph->InitializePar(b + p1, b + p1 + 1, b + p1 + 2, b + p1 + 3);
  envelope_graph->InitializeNR(b + p1, b + p1 + 1, b + p1 + 2, b + p1 + 3);
}

namespace {

// Fills a range lo..hi into a list.
void AddRange(std::vector<int>& list, int b, int lo, int hi) {
  for (int i = lo; i <= hi; ++i) list.push_back(b + i);
}

}  // namespace

void GroupPanel::DrawGround() {
  switch (group_type) {
    case 1: {
      // The instrument page shows no oscillator panel: the upper instrument
      // panel names the layer, in the oscillators' letters, in the title row
      // right of the title, where no control stands.
      BeginLayout(1);
      const double x = TitleX(1, Width(parameters_, 1)) + TitlePicture(pictures_, 1).width() + 16;
      DrawText(*bgh, DefaultFont(14, true), kLayerLabelColour, QPointF(x, 17), LayerCaption());
      return;
    }
    case 3: {
      BeginLayout(3);
      DrawText(*bgh, DefaultFont(14, true), kLayerLabelColour, QPointF(16, 24), LayerCaption());
      // Both layers place the labels from the layer-A entries.
      const int x = EntryAt(ParameterControl(138)).x() - 40;
      const QFont shape = DefaultFont(11, false);
      DrawText(*bgh, shape, kLabelColour, QPointF(x, EntryAt(ParameterControl(139)).y() + 38),
               QStringLiteral("SHAPE"));
      DrawText(*bgh, shape, kLabelColour, QPointF(x, EntryAt(ParameterControl(152)).y() + 38),
               QStringLiteral("SHAPE"));
      return;
    }
    case 17: {
      const int w = Width(parameters_, 17);
      DrawSequencerTiles(*bgh, 0, 0, w, Height(parameters_, 17));
      bgh->drawImage(QPointF(TitleX(17, w), 3), TitlePicture(pictures_, 17));
      DrawText(*bgh, Arial(10, false), kLabelColour, QPointF(35, 50), QStringLiteral("OFF/ON"));
      if (poly_switch) poly_switch->Paint(*bgh);
      // Drawn only on a shown panel; the first refresh draws it with the length.
      if (sequencer_button_a) sequencer_button_a->DrawButton(*bgh, panel_shown);
      return;
    }
    case 22: DrawControllerGround(); return;
    case 23: DrawModulationGround(); return;
    case 24: DrawLcdGround(); return;
    default:
      // Kind 19 and unknown kinds stay black.
      if (group_type >= 1 && group_type <= 21 && group_type != 19) BeginLayout(group_type);
      return;
  }
}

void GroupPanel::InitInst1() {
  ScanGroup(0, 36);
  AppendList({58});
}

void GroupPanel::InitInst2() {
  ScanGroup(65, 102);
  AppendList({123});
}

void GroupPanel::InitOsc() { ScanGroup(135, 164); }

void GroupPanel::InitFlt() {
  AddRange(control_numbers, LayerBase(), 172, 177);
  AddRange(control_numbers, LayerBase(), 202, 209);
  MakeEnvelope(205);
}

void GroupPanel::InitAmp() {
  ScanGroup(214, 222);
  MakeEnvelope(217);
}

void GroupPanel::InitEnv3() {
  AddRange(control_numbers, LayerBase(), 226, 233);
  AppendList({250});
  MakeEnvelope(229);
}

void GroupPanel::InitEnv4() {
  AddRange(control_numbers, LayerBase(), 238, 245);
  AppendList({251});
  MakeEnvelope(241);
}

void GroupPanel::InitFx1() {
  ScanGroup(182, 190);
}

void GroupPanel::InitFx2() {
  ScanGroup(192, 200);
}

// The four LFO panels scan the same range; the group test keeps each
// panel's own nine parameters.
void GroupPanel::InitLfo1() { ScanGroup(252, 300); }
void GroupPanel::InitLfo2() { ScanGroup(252, 300); }
void GroupPanel::InitLfo3() { ScanGroup(252, 300); }
void GroupPanel::InitLfo4() { ScanGroup(252, 300); }

void GroupPanel::InitGlid() {
  AppendList({169, 170, 140, 153, 24, 89});
}

void GroupPanel::InitClk() {
  AppendList({386, 387});
}

void GroupPanel::InitArp() {
  AppendList({388, 389, 390, 391, 393});
}

void GroupPanel::InitSeq() { MakeSeqControls(); }

void GroupPanel::InitMix() {
  AppendList({67, 2, 32, 97, 137, 150, 143, 156, 167, 168, 180, 181});
}

void GroupPanel::InitMisc() {
  AppendList({371, 372, 373});
}

void GroupPanel::InitUni() {
  ScanGroup(358, 370);
}

namespace {

// Two bands, the second starting at row 172 of a 341-row picture: its
// bottom frame falls outside, and the first band's bottom frame with the
// second's top frame makes one 9-row divider.
void TwoBands(GroupPanel& panel, QPainter& g, int width) {
  panel.DrawTiles(g, 0, 0, width, 0);
  panel.DrawTiles(g, 0, kBand, width, 0);
}

}  // namespace

void GroupPanel::InitCnt() { ScanGroup(348, 357); }

void GroupPanel::DrawControllerGround() {
  const int w = Width(parameters_, 22);
  TwoBands(*this, *bgh, w);
  bgh->drawImage(QPointF(TitleX(22, w), 3), TitlePicture(pictures_, 22));
  // Source labels centred 45 pixels right of each destination selector's
  // left edge (layer-A entries on both layers).
  struct Label {
    const char* text;
    int parameter;
  };
  static constexpr Label kLabels[] = {{"MOD WHEEL", 349}, {"PRESSURE", 351}, {"BREATH CNT", 353},
                                      {"VELOCITY", 355}, {"FOOT PEDAL", 357}};
  const QFont font = DefaultFont(11, false);
  const QFontMetricsF metrics(font);
  for (const Label& label : kLabels) {
    const QString text = QString::fromLatin1(label.text);
    const int cx = EntryAt(ParameterControl(label.parameter)).x() + 45;
    const int tw = static_cast<int>(metrics.horizontalAdvance(text));
    DrawText(*bgh, font, kLabelColour, QPointF(cx - tw / 2.0, 40), text);
  }
}

void GroupPanel::InitMods() { AddRange(control_numbers, LayerBase(), 300, 347); }

void GroupPanel::DrawModulationGround() {
  const int w = Width(parameters_, 23);
  const int h = Height(parameters_, 23);
  TwoBands(*this, *bgh, w);
  const int b = w / 8;
  for (int s = 1; s <= 8; ++s) PrintCapBkgLt(*bgh, QString::number(s), (s - 1) * b, 0, b);
  for (int s = 9; s <= 16; ++s) PrintCapBkgLt(*bgh, QString::number(s), (s - 9) * b, kBand, b);
  for (int j = 1; j <= 7; ++j) bgh->fillRect(j * b - 2, 0, 4, h, carvelle::Rgb(kFrameColour));
}
