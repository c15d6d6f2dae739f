#include "ui/keyboard/KeyPickerStrip.h"

#include <QPainter>
#include <algorithm>

#include "format/KeyboardLayouts.h"
#include "model/ValueTexts.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

namespace layout = carvelle::keyboard_layout;

// The highlight picture of each pitch class: 0 C/F, 1 black, 2 D/G/A, 3 E/B.
constexpr int kShapes[12] = {0, 1, 2, 1, 3, 0, 1, 2, 1, 2, 1, 3};
static_assert(layout::kPicker.octave_width == KeyPickerStrip::kOctaveWidth);

int Offset(int pitch_class) { return layout::kPicker.left[static_cast<size_t>(pitch_class)]; }
constexpr int kCaptionWidth = 80;
constexpr int kCaptionX = 20;
constexpr int kCaptionBaseline = 46;
constexpr int kCaptionSize = 20;
// The plate keeps 4 pixels clear either side of the name.
constexpr int kPlateMargin = 4;
// The plate's ground and frame: the keys' ivory and the key edges' grey.
constexpr QRgb kPlateColour = 0xF2F1EC;
constexpr QRgb kPlateFrameColour = 0x7A7A7A;

QFont CaptionFont() { return carvelle::SystemFont(kCaptionSize, true); }

const QImage* Highlight(carvelle::PictureBook& pictures, int shape) {
  switch (shape) {
    case 0:
      return &pictures.keyGC();
    case 1:
      return &pictures.keyGS();
    case 2:
      return &pictures.keyGD();
    case 3:
      return &pictures.keyGB();
    default:
      return nullptr;
  }
}

}  // namespace

KeyPickerStrip::KeyPickerStrip(carvelle::PictureBook& pictures, QWidget* parent)
    : carvelle::CanvasControl(parent), pictures_(pictures) {
  setMouseTracking(true);
}

void KeyPickerStrip::PaintKey(QPainter& painter) const {
  if (const QImage* picture = Highlight(pictures_, current_key))
    painter.drawImage(cursor_x, 0, *picture);
}

void KeyPickerStrip::SetValue(int key) {
  if (key == current_value || key < 0) return;
  current_value = key;
  previous_key = current_key;
  cursor_x = kOctaveWidth * (key / 12) + Offset(key % 12);
  current_key = kShapes[key % 12];
}

int KeyPickerStrip::PianoZone(int x, int y) {
  if (x < 0 || x > kRightmost) return -1;
  const int o = static_cast<int>(static_cast<double>(x) / kOctaveWidth);
  const int r = x - kOctaveWidth * o;
  // The white keys tile the octave, so a key is always found.
  const int k = std::max(0, layout::PitchClassAt(layout::kPicker, r, y));
  current_key = kShapes[k];
  cursor_x = Offset(k) + kOctaveWidth * o;
  return 12 * o + k;
}

void KeyPickerStrip::RedrawRect(int x, int y, int width, int height, bool) {
  update(x, y, width, height);
}

void KeyPickerStrip::EventOpen() { setCursor(MousePointerCross()); }

QRect KeyPickerStrip::CaptionPlate() const {
  if (caption_text.isEmpty()) return {};
  const int right = std::min(kCaptionX + carvelle::TextWidth(CaptionFont(), caption_text) + kPlateMargin,
                             kCaptionWidth - 1);
  const int top = layout::kPicker.black_height;
  return QRect(QPoint(kCaptionX - kPlateMargin, top), QPoint(right, height() - 1));
}

void KeyPickerStrip::DrawCaption(QPainter& painter) const {
  const QRect plate = CaptionPlate();
  if (plate.isEmpty()) return;
  // The key edges would run through the letters: the name stands on a
  // plate of its own, below the black keys.
  painter.fillRect(plate, QColor(kPlateColour));
  painter.setPen(QColor(kPlateFrameColour));
  painter.drawRect(plate.adjusted(0, 0, -1, -1));
  painter.setPen(QColor(108, 0, 0));
  painter.setFont(CaptionFont());
  painter.drawText(kCaptionX, kCaptionBaseline, caption_text);
}

void KeyPickerStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, pictures_.OctaveLG127());
  DrawCaption(painter);
  if (down) PaintKey(painter);
}

bool KeyPickerStrip::EventMouseDown(int x, int y) {
  if (x == xqx) return false;
  xqx = x;
  const int key = PianoZone(x, y);
  if (key < 0 || key > 127) return false;
  keys_down[static_cast<size_t>(key)] = true;
  down = true;
  RedrawAll(false);
  emit KeyON(key);
  return true;
}

void KeyPickerStrip::EventMouseUp(int, int) {
  for (int key = 0; key < 128; ++key) {
    if (!keys_down[static_cast<size_t>(key)]) continue;
    emit KeyOFF(key);
    keys_down[static_cast<size_t>(key)] = false;
  }
  down = false;
  RedrawAll(false);
  xqx = -1;
}

void KeyPickerStrip::EventMouseMove(int x, int y) {
  const int key = PianoZone(x, y);
  if (key < 0 || key > 127 || key == shown_value) return;
  shown_value = key;
  caption_text = ProgramParameters::SplitPointText(key);
  RedrawRect(0, 0, kCaptionWidth, height(), false);
}
