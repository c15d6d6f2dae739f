/*
 * Shows a short-lived line of text above the other windows. Get fetches the pop-up from the kept
 * windows, ShowText fills it and restarts its timer, and the timer closes it, which also deletes
 * it. Callers should therefore go through Get each time rather than keep the pointer.
 */
#include "ui/midi/PopupNote.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"

PopupNote* PopupNote::Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi) {
  return &windows.Get<PopupNote>([&midi] { return new PopupNote(midi); });
}

PopupNote::PopupNote(carvelle::MidiState& midi)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), midi_(midi) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(275, 20);
  setFocusPolicy(Qt::StrongFocus);
  // Showing it leaves the window being typed in active (and spares the main
  // window the edit-buffer request of its activation); a click activates it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  text_label = new QLabel(QStringLiteral("Label:"), this);
  text_label->setGeometry(15, 1, 240, 20);
  text_label->setAlignment(Qt::AlignCenter);
  QFont font = text_label->font();
  font.setBold(true);
  font.setPointSize(12);
  text_label->setFont(font);
  text_label->setStyleSheet(QStringLiteral("color: #AAD2F0; background: transparent;"));
  hide_timer.setSingleShot(true);
  hide_timer.setInterval(1000);
  connect(&hide_timer, &QTimer::timeout, this, &PopupNote::HideTimerAction);
  hide_timer.start();
}

void PopupNote::ShowText(const QString& text) {
  text_label->setText(text);
  // Starting a running timer begins the second anew, so quick repeats keep the pop-up open.
  hide_timer.start();
  show();
}

void PopupNote::HideTimerAction() { close(); }

void PopupNote::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

bool PopupNote::event(QEvent* event) {
  // Key events go to the widget with the focus, so keyPressEvent depends on this.
  if (event->type() == QEvent::WindowActivate) setFocus();
  return QWidget::event(event);
}

void PopupNote::keyPressEvent(QKeyEvent* event) {
  // Keys the shortcuts do not take get the default handling.
  if (!carvelle::HandToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}
