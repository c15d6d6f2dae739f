// Drawing of the parameter controls: a control paints its look into its own
// picture (ImageX), which its host copies; on a panel, the kinds whose whole
// look is drawn at every paint are drawn straight into the panel's picture.
#include <QPainter>

#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "ui/widgets/param/ParameterWidget.h"
#include "ui/widgets/param/ParameterWidgetLayout.h"

namespace {

constexpr QRgb kCaptionColour = 0xFFFFFF;
constexpr QRgb kBoxTextColour = 0xB6FFFD;

// The number that the "16 VOICES" switch shows as a three-state LED.
constexpr int kVoicesSwitch = 408;

// The text font at a pixel size. "Arial" resolves to a metric-compatible
// face, so measured widths match the placements below.
QFont TextFont(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

void SetFont(QPainter& p, int pixels, QRgb colour) {
  p.setFont(TextFont(pixels));
  p.setPen(QColor(colour));
}

}  // namespace

void ParameterWidget::MakePicture() {
  if (width_px <= 0 || height_px <= 0) return;
  image = QImage(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (control_type == kKindABMode) {
    // The A-B mode control keeps its background and texts from here on;
    // painting only changes its LEDs.
    QPainter p(&image);
    CopyBackground(p);
    SetFont(p, 10, kCaptionColour);
    p.drawText(ParameterWidgetLayout::kABModeTextGap, 14, QStringLiteral("Split A|B"));
    p.drawText(ParameterWidgetLayout::kABModeStackX + ParameterWidgetLayout::kABModeTextGap, 14,
               QStringLiteral("Stack A+B"));
  } else {
    DrawStripLED();
  }
}

void ParameterWidget::CopyBackground(QPainter& p) const {
  // The part of the panel background that lies under the control; where the
  // background does not reach, the picture keeps what it holds.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  DrawParGBack(p, QPoint(0, 0),
               QRect(left_px + parent_left, top_px + parent_top, width_px, height_px));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ParameterWidget::Paint() {
  PaintCnt();
  PaintCaption();
}

void ParameterWidget::PaintCnt() {
  if (image.isNull()) return;
  switch (control_type) {
    case kKindStrip5:
      LightArpMode();
      return;
    case kKindStrip3:
      LightArpOctave();
      return;
    case kKindStrip4:
      LightGlideMode();
      return;
    case kKindStripShape:
      LightLfoShape();
      return;
    case kKindStripDivide:
      LightClockDivide();
      return;
    case kKindStripOscShape:
      LightOscShape();
      return;
    case kKindTwoStates:
      LightSegmentMode();
      return;
    case kKindABMode: {
      // No background: the texts drawn with the picture stay beside the LEDs.
      QPainter p(&image);
      p.drawImage(0, 0, current_value == 1 ? pictures->LedPxRect1() : pictures->LedPxRect0());
      p.drawImage(ParameterWidgetLayout::kABModeStackX, 0,
                  current_value == 2 ? pictures->LedPxRect1() : pictures->LedPxRect0());
      return;
    }
    default:
      break;
  }
  QPainter p(&image);
  DrawBody(p);
}

void ParameterWidget::DrawBody(QPainter& p) const {
  switch (control_type) {
    case kKindValueBox:
      CopyBackground(p);
      DrawFieldOver(p, TextFont(10));
      break;
    case kKindKnob:
      // Every knob shows the same top-left corner of the panel background,
      // wherever it stands.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      DrawParGBack(p, QPoint(0, 0), QRect(0, 0, width_px, height_px));
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      DrawKnobOver(p, TextFont(10));
      break;
    case kKindPlainBox:
      CopyBackground(p);
      p.drawImage(QPoint(0, 0), pictures->LabelBoxL(), QRect(0, 0, 40, 18));
      p.drawImage(QPoint(26, 0), pictures->LabelBoxR(), QRect(0, 0, 14, 18));
      SetFont(p, 11, kBoxTextColour);
      p.drawText(CentredX(p, 40.0f, value_text), 13, value_text);
      break;
    case kKindLedToggle:
      CopyBackground(p);
      if (current_value == 0) {
        p.drawImage(ParameterWidgetLayout::kLedToggleX, ParameterWidgetLayout::kLedToggleY,
                    pictures->LedPxSqr0());
      } else if (current_value == 1 || current_value == 2) {
        p.drawImage(ParameterWidgetLayout::kLedToggleX, ParameterWidgetLayout::kLedToggleY,
                    pictures->LedPxSqr1());
      }
      break;
    case kKindTwoButtons: {
      CopyBackground(p);
      // The flat LEDs are squeezed from the top 20 x 12 of their pictures.
      const QRect source(0, 0, 20, 12);
      const QImage* left = nullptr;
      const QImage* right = nullptr;
      if (current_value == 0) {
        left = &pictures->LedRect0();
        right = &pictures->LedRect0();
      } else if (current_value == 1) {
        left = &pictures->LedRect1();
        right = &pictures->LedRect0();
      } else if (current_value == 2) {
        left = &pictures->LedRect0();
        right = &pictures->LedRect1();
      }
      if (left != nullptr) {
        using namespace ParameterWidgetLayout;
        p.drawImage(QRect(kTwoButtonsLeftX, 0, kTwoButtonsLedWidth, kTwoButtonsLedHeight), *left,
                    source);
        p.drawImage(QRect(kTwoButtonsRightX, 0, kTwoButtonsLedWidth, kTwoButtonsLedHeight), *right,
                    source);
      }
      break;
    }
    case kKindSwitch:
      CopyBackground(p);
      if (param_index == kVoicesSwitch) {
        if (current_value == 0) p.drawImage(0, 0, pictures->LedPxRect0());
        if (current_value == 1) p.drawImage(0, 0, pictures->LedPxRect1());
        if (current_value == 2) p.drawImage(0, 0, pictures->LedPxRect2());
      } else {
        // Centred without rounding: a switch 65 wide puts it at 21.5.
        const QPointF at(ParameterWidgetLayout::SwitchLedX(width_px), 0.0);
        if (current_value == 0) {
          p.drawImage(at, pictures->LedPxSqr0());
        } else if (current_value == 1 || current_value == 2) {
          p.drawImage(at, pictures->LedPxSqr1());
        }
      }
      break;
    case kKindSideButtons: {
      CopyBackground(p);
      const int x0 = ParameterWidgetLayout::SideButtonsLedX(width_px);
      if (current_value >= 0 && current_value <= 2) {
        p.drawImage(x0, 0, current_value == 1 ? pictures->LedLphp1() : pictures->LedLphp0());
        p.drawImage(x0 + ParameterWidgetLayout::kSideButtonsGap, 0,
                    current_value == 2 ? pictures->LedLphp1() : pictures->LedLphp0());
      }
      break;
    }
    case kKindSmallLed: {
      CopyBackground(p);
      const int x0 = (width_px - 10) / 2;
      if (current_value == 0) p.drawImage(x0, 0, pictures->LedLphp0());
      if (current_value == 1) p.drawImage(x0, 0, pictures->LedLphp1());
      break;
    }
    default:
      // Kinds -1, 4, 5, 9 have no look: nothing is drawn.
      break;
  }
}

bool ParameterWidget::DrawnWhole() const {
  // The panel ground is drawn only where the ground picture reaches.
  if (panel_ground_.isNull())
    panel_ground_ = QRect(QPoint(0, 0), carvelle::Pictures::DesignSize(u"ParGBack"));
  const QRect& ground = panel_ground_;
  switch (control_type) {
    case kKindKnob:
      return ground.contains(QRect(0, 0, width_px, height_px));
    case kKindValueBox:
    case kKindPlainBox:
    case kKindLedToggle:
    case kKindTwoButtons:
    case kKindSwitch:
    case kKindSideButtons:
    case kKindSmallLed:
      return ground.contains(
          QRect(left_px + parent_left, top_px + parent_top, width_px, height_px));
    case kKindABMode:
    case kKindStrip5:
    case kKindStrip3:
    case kKindStrip4:
    case kKindStripShape:
    case kKindStripDivide:
    case kKindStripOscShape:
    case kKindTwoStates:
      return false;
    default:
      return true;  // no look: nothing to draw
  }
}

void ParameterWidget::PaintCaption() {
  if (image.isNull() || no_caption) return;
  QPainter p(&image);
  DrawCaption(p);
}

void ParameterWidget::DrawCaption(QPainter& p) const {
  SetFont(p, 10, kCaptionColour);
  const int x = CentredX(p, given_width, caption_text);
  switch (control_type) {
    case kKindValueBox:
      p.drawText(x, height_px - 4, caption_text);
      break;
    case kKindLedToggle:
      p.drawText(30, 12, caption_text);
      break;
    case kKindKnob:
      p.drawText(x, 61, caption_text);
      break;
    case kKindTwoButtons:
      p.drawText(17, 28, QStringLiteral("A + B"));
      p.drawText(61, 28, QStringLiteral("A  |  B"));
      break;
    case kKindPlainBox:
      p.drawText(44, 13, caption_text);
      break;
    case kKindSwitch:
      p.drawText(x, height_px, caption_text);
      break;
    case kKindSideButtons: {
      // The labels sit on the LEDs' place before truncation.
      const double c = (width_px - ParameterWidgetLayout::kSideButtonsSpan) / 2.0;
      p.drawText(QPointF(c - 6, 21), QStringLiteral("Half"));
      p.drawText(QPointF(c + 18, 21), QStringLiteral("Full"));
      // Larger, but placed as measured at the caption size.
      SetFont(p, 11, kCaptionColour);
      p.drawText(x, 35, caption_text);
      break;
    }
    case kKindSmallLed:
      p.drawText(x, 21, caption_text);
      break;
    default:
      // Strips carry their labels in their pictures; the A-B mode control
      // in the texts drawn with its picture.
      break;
  }
}

void ParameterWidget::GetImage(QPainter& g) {
  if (!visible) return;
  if (image.isNull()) {
    MakePicture();
    Paint();
  }
  if (!image.isNull()) g.drawImage(left_px, top_px, image);
}

void ParameterWidget::GetImageAtOrigin(QPainter& g) {
  if (!visible) return;
  if (image.isNull()) {
    MakePicture();
    Paint();
  }
  if (!image.isNull()) g.drawImage(0, 0, image);
}

void ParameterWidget::DrawOnPanel(QPainter& g) {
  if (!visible) return;
  if (!image.isNull() || !DrawnWhole()) {
    GetImage(g);
    return;
  }
  if (width_px <= 0 || height_px <= 0) return;
  // Drawn as on a picture of its own, then copied: the same ground, body
  // and caption at (Left, Top), within the control's rectangle, with a
  // fresh painter's settings.
  g.save();
  g.translate(left_px, top_px);
  g.setClipRect(QRect(0, 0, width_px, height_px), Qt::IntersectClip);
  g.setRenderHints(g.renderHints(), false);
  g.setRenderHint(QPainter::TextAntialiasing);
  g.setOpacity(1.0);
  g.setCompositionMode(QPainter::CompositionMode_SourceOver);
  DrawBody(g);
  if (!no_caption) DrawCaption(g);
  g.restore();
}

void ParameterWidget::GetImageLT(QPainter& g, int left, int top) {
  PaintAt(g, left, top, [this] {
    if (image.isNull()) MakePicture();
    SetValueSilently(current_value);
  });
}
