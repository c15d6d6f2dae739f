#pragma once

#include <QImage>
#include <QString>

#include "model/ParameterLayout.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

// The imitation of the instrument's display: a dark panel with the current
// program's number, name and category (large layout, 240 x 62) or one name
// line (small layout, 240 x 32), in light bold text. A click on it asks to
// rename what it shows.
//
// It draws into its own picture (BUFF). The LCD group panel owns one per
// layer, sets render_type and copies the picture with Render (texts set
// meanwhile are painted then, so a hidden panel's display paints nothing);
// the patch maker window hosts one in a widget that paints it with
// PaintEvent. The
// host tells it where it stands (Left, Top) and forwards the mouse. Not
// copyable.
class OledDisplay {
 public:
  // What the display asks of its host.
  class Observer {
   public:
    virtual ~Observer() = default;
    // The picture changed; repaint the whole display.
    virtual void OledRepaintRequested(OledDisplay& display) = 0;
    // The user clicked the display: rename the edit buffer's program
    // ("ED") or its layer B ("LR").
    virtual void OledRenameRequested(OledDisplay& display, const QString& code) = 0;
  };

  // It paints from `pictures`, which must outlive it.
  explicit OledDisplay(carvelle::PictureBook& pictures) : pictures_(pictures) {}
  OledDisplay(const OledDisplay&) = delete;
  OledDisplay& operator=(const OledDisplay&) = delete;

  // The host that receives repaint and rename requests, or nullptr.
  // `observer` must outlive this object or be unset first.
  void SetObserver(Observer* observer) { observer_ = observer; }

  // Name (blanks trimmed at both ends), category and number; then paints.
  void SetDisplay(const QString& name, const QString& category, const QString& number);
  // Large layout at `origin` (oled_left, oled_top; the parameter table's
  // display_origin), 240 x 62, with a new blank picture. Draws nothing: the
  // texts show at the next text setter.
  void SetTypeA(const ParameterLayout::DisplayOrigin& origin);
  // Name line as given, blanks kept; then paints.
  void SetProgram(const QString& text);
  void SetNumber(const QString& text);
  void SetCategory(const QString& text);
  // Small layout: small_layout set for good, then as SetTypeA at 240 x 32.
  void SetTypeB(const ParameterLayout::DisplayOrigin& origin);
  // Draw the layout into BUFF, then ask the host to repaint unless
  // render_type.
  void PaintLG();
  void PaintSM();
  // Draws BUFF into `g` at (Left, Top), painting first the texts set since
  // the last time: with render_type the setters only keep them.
  void Render(QPainter& g);
  // Strictly inside the display while it is visible; host coordinates.
  bool IsMe(int x, int y) const;
  // Asks the host to repaint the display.
  void Redraw(bool erase);

  // Paint event of a display that paints itself: BUFF at (0, 0), nothing
  // when render_type.
  void PaintEvent(QPainter& g) const;
  // Mouse events of a display that receives them itself: the press is
  // taken, the release asks to rename.
  bool MouseDown(int x, int y);
  void MouseUp(int x, int y);
  // "LR" for the small layout (layer B), "ED" for the large one.
  QString RenameCode() const;

  QString sound_name;          // name line
  QString sound_category;          // category (large layout only)
  QString sound_number;          // program number (large layout only)
  bool small_layout = false;       // small layout
  QImage picture;              // the drawn display
  bool render_type = false;  // the host draws through Render
  int left = 0, top = 0, width_px = 0, height_px = 0;
  bool visible = true;

 private:
  void PaintTexts();
  // Draws into BUFF through `draw` (nothing before a layout has made the
  // picture), then asks for a repaint unless render_type.
  template <typename Draw>
  void DrawIntoBuffer(Draw draw);
  void MakeLayout(const ParameterLayout::DisplayOrigin& origin, int width, int height);
  carvelle::PictureBook& pictures_;
  Observer* observer_ = nullptr;
  // Texts set since a display its host draws (render_type) was last painted.
  bool texts_unpainted_ = false;
};
