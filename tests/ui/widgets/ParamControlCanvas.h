#pragma once

// A small canvas that hosts parameter controls and envelope graphs the way
// the editor's group panels do: it keeps a buffer picture, copies each
// object's picture into it, finds the object under the pointer and forwards
// presses, drags, releases and wheel turns in object coordinates.

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

#include "pictures/PictureBook.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace controls_test {

class ParamControlCanvas : public QWidget {
 public:
  explicit ParamControlCanvas(QSize size) {
    resize(size);
    buffer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    setMouseTracking(true);
  }

  // `control` and `envelope` must outlive the canvas.
  void Add(ParameterWidget* control) { controls_.push_back(control); }
  void Add(EnvelopeGraph* envelope) { envelopes_.push_back(envelope); }

  // Copies every object into the buffer and repaints the whole canvas.
  void Refresh() {
    buffer_.fill(Qt::transparent);
    QPainter g(&buffer_);
    g.drawImage(0, 0, carvelle_test::CurrentPictures().ParGBack());
    for (ParameterWidget* c : controls_) c->GetImage(g);
    for (EnvelopeGraph* e : envelopes_) e->Render(g);
    g.end();
    update();
  }

  const QImage& buffer() const { return buffer_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    tracking_ = false;
    current_ = nullptr;
    current_envelope_ = nullptr;
    for (EnvelopeGraph* e : envelopes_) {
      if (e->IsMe(at.x(), at.y())) {
        current_envelope_ = e;
        tracking_ = e->MouseDown(at.x() - e->left_px, at.y() - e->top_px);
        Refresh();
        return;
      }
    }
    for (ParameterWidget* c : controls_) {
      if (!c->visible) continue;
      if (QRect(c->left_px, c->top_px, c->width_px, c->height_px).contains(at)) {
        current_ = c;
        tracking_ = c->MouseDown(at.x() - c->left_px, at.y() - c->top_px);
        break;
      }
    }
    Refresh();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    last_ = event->position().toPoint();
    if (!tracking_) return;
    if (current_envelope_ != nullptr) {
      current_envelope_->MouseDrag(last_.x() - current_envelope_->left_px,
                                    last_.y() - current_envelope_->top_px);
    } else if (current_ != nullptr) {
      current_->MouseDrag(last_.x() - current_->left_px, last_.y() - current_->top_px,
                          carvelle_test::SessionIo().preferences);
    }
    Refresh();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (tracking_ && current_envelope_ != nullptr) {
      // The graph has no release of its own: its host ends the drag.
      current_envelope_->drag_on = false;
      current_envelope_->holding = false;
    } else if (tracking_ && current_ != nullptr) {
      current_->MouseUp(at.x() - current_->left_px, at.y() - current_->top_px);
    }
    tracking_ = false;
    Refresh();
  }

  void wheelEvent(QWheelEvent* event) override {
    const QPoint at = event->position().toPoint();
    for (ParameterWidget* c : controls_) {
      if (c->visible && QRect(c->left_px, c->top_px, c->width_px, c->height_px).contains(at)) {
        // The control counts a turn toward the user as positive.
        c->MouseWheel(-event->angleDelta().y(), carvelle_test::SessionIo().preferences);
        break;
      }
    }
    Refresh();
  }

 private:
  QImage buffer_;
  std::vector<ParameterWidget*> controls_;
  std::vector<EnvelopeGraph*> envelopes_;
  ParameterWidget* current_ = nullptr;
  EnvelopeGraph* current_envelope_ = nullptr;
  bool tracking_ = false;
  QPoint last_;
};

}  // namespace controls_test
