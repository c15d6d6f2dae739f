/*
 * Asks a question in a modal box and returns the index of the button pressed. Install registers a
 * handler that, for a question, builds a box, calls Prepare, runs it and returns
 * Declaration_Module::OKSelect, which cmdOK_Action has set. At least one button must be shown,
 * because nothing but a button ends the box.
 */
#include "app/MesQ.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "model/Declaration_Module.h"
#include "model/ZZZZZ_MOKBox.h"

namespace {

constexpr int kWidth = 327;
constexpr int kHeight = 88;
// Left edge of each button by index: Cancel, OK, NO.
constexpr int kButtonLeft[3] = {43, 217, 130};
constexpr int kButtonTop = 59;
constexpr int kLabelLeft = 7;
constexpr int kLabelTop = 5;
constexpr int kLabelWidth = 316;
constexpr int kLabelHeight = 48;  // three lines of text
constexpr QSize kButtonSize(75, 20);
const char* const kCaptions[3] = {"&Cancel", "&OK", "&NO"};

}  // namespace

MesQ::MesQ(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel("-", this)) {
  setObjectName("MesQ");
  setWindowTitle("Carvelle");
  setFixedSize(kWidth, kHeight);
  setModal(true);

  QFont label_font = font();
  label_font.setPixelSize(12);
  label_->setFont(label_font);
  label_->setGeometry(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight);
  label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label_->setWordWrap(true);
  label_->setObjectName("Label");

  QFont button_font = font();
  button_font.setPixelSize(11);
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new QPushButton(kCaptions[i], this);
    buttons_[i]->setObjectName(QString("cmdOK%1").arg(i));
    buttons_[i]->setFont(button_font);
    buttons_[i]->setGeometry(QRect(QPoint(kButtonLeft[i], kButtonTop), kButtonSize));
    // With auto-default off, a button that gets the focus doesn't become the default, so Enter
    // keeps meaning OK.
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
  }
  buttons_[kOK]->setDefault(true);
  // Tab order: Cancel, NO, OK.
  setTabOrder(buttons_[kCancel], buttons_[kNO]);
  setTabOrder(buttons_[kNO], buttons_[kOK]);
}

void MesQ::Prepare(const QString& text, bool show_cancel, bool show_ok, bool show_no) {
  label_->setText(text);
  // A text longer than the three lines grows the box downwards, so that it
  // is read whole; the buttons keep their places under it.
  const int extra = std::max(0, label_->heightForWidth(kLabelWidth) - kLabelHeight);
  // A text 64 pixels high gives extra = 64 - 48 = 16: the buttons move from 59 to 75 and the box
  // grows from 88 to 104. The sizes start from the constants, so a second Prepare doesn't add to
  // the first.
  label_->setGeometry(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight + extra);
  for (int i = 0; i < 3; ++i) {
    buttons_[i]->setGeometry(QRect(QPoint(kButtonLeft[i], kButtonTop + extra), kButtonSize));
  }
  setFixedSize(kWidth, kHeight + extra);
  buttons_[kCancel]->setVisible(show_cancel);
  buttons_[kOK]->setVisible(show_ok);
  buttons_[kNO]->setVisible(show_no);
}

QString MesQ::Text() const { return label_->text(); }

// QDialog also sends a close request from the window system through reject, so that is refused as
// well.
void MesQ::reject() {}

void MesQ::cmdOK_Action(int index) {
  // Stored before the box closes, because the handler in Install reads it as soon as exec returns.
  // done() doesn't pass through reject, so Cancel closes the box although its index equals
  // QDialog::Rejected.
  Declaration_Module::OKSelect = index;
  done(index);
}

void MesQ::Install() {
  ZZZZZ::SetMOKBoxHandler([](const QString& text, bool show_cancel, bool show_ok, bool show_no) {
    MesQ box(QApplication::activeWindow());
    box.Prepare(text, show_cancel, show_ok, show_no);
    box.exec();
    return static_cast<int>(Declaration_Module::OKSelect);
  });
}
