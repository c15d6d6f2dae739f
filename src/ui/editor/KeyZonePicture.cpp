#include "ui/editor/KeyZonePicture.h"

#include <QPainter>

#include "pictures/PictureBook.h"

namespace {

// x of a key's left edge inside its octave, by key mod 12 (0 is a C).
constexpr int kLeftEdge[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
// Where a range ending before that key stops inside its octave: for a C
// the range ends at the octave's start, so the C itself is not lit.
constexpr int kRightEdge[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};

int KeyX(int key, const int (&edges)[12]) {
  // Keys are MIDI notes 0..127; the tables want a non-negative key.
  if (key < 0) return 0;
  return (key / 12) * KeyZonePicture::kOctaveWidth + edges[key % 12];
}

}  // namespace

KeyZonePicture::KeyZonePicture(carvelle::PictureBook& pictures, int left, int top, int /*width*/,
                               int /*height*/, bool visible)
    : top_px(top),
      left_px(left),
      shown(visible),
      frame_image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied),
      pictures_(pictures) {
  frame_image.fill(Qt::transparent);
}

bool KeyZonePicture::LitColumns(int keyL, int keyR, int* lx, int* rx) {
  *lx = KeyX(keyL, kLeftEdge);
  *rx = KeyX(keyR, kRightEdge);
  return keyR >= keyL && *rx - *lx >= 1;
}

QImage KeyZonePicture::MakeZones() const {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.drawImage(0, 0, pictures_.UOct127Drk());
  int lx = 0;
  int rx = 0;
  if (LitColumns(zone_left_key, zone_right_key, &lx, &rx)) {
    p.drawImage(QPoint(lx, 0), pictures_.UOct127(), QRect(lx, 0, rx - lx, kHeight));
  }
  return image;
}

void KeyZonePicture::Draw(QPainter& g, double scale) const {
  const int w = int(width_px * scale);
  const int h = int(height_px * scale);
  const QPoint at(int(left_px * scale), int(top_px * scale));
  if (w == width_px && h == height_px) {
    g.drawImage(at, frame_image);
  } else if (w > 0 && h > 0) {
    g.drawImage(at, frame_image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}

void KeyZonePicture::SetKeys(int left_key, int right_key) {
  zone_left_key = left_key;
  zone_right_key = right_key;
  left_value = left_key;
  right_value = right_key;
  if (shown) frame_image = MakeZones();
}

void KeyZonePicture::SetKeyZone(int left_key, int right_key, QPainter& g, double scale) {
  SetKeys(left_key, right_key);
  Paint(g, scale);
}

void KeyZonePicture::Paint(QPainter& g, double scale) const {
  if (!shown) return;
  Draw(g, scale);
}

bool KeyZonePicture::IsMe(int x, int y) const {
  return shown && left_px < x && x < left_px + width_px && top_px < y && y < top_px + height_px;
}
