#include "ui/app/QuestionBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cassert>

#include "ui/widgets/WindowPlacement.h"

namespace carvelle {

namespace {

constexpr int kWidth = 327;
constexpr int kHeight = 88;
// The buttons by index, with each one's answer, caption and left edge.
constexpr Answer kButtonAnswer[3] = {Answer::kCancel, Answer::kOk, Answer::kNo};
const char* const kCaptions[3] = {"&Cancel", "&OK", "&NO"};
constexpr int kButtonLeft[3] = {43, 217, 130};
constexpr int kCancel = 0;
constexpr int kOk = 1;
constexpr int kNo = 2;
constexpr int kButtonTop = 59;
constexpr int kLabelLeft = 7;
constexpr int kLabelTop = 5;
constexpr int kLabelWidth = 316;
constexpr int kLabelHeight = 48;  // three lines of text
constexpr QSize kButtonSize(75, 20);

bool AskYesNo(QWidget* parent, const Question& question) {
  QMessageBox box(question.warning ? QMessageBox::Warning : QMessageBox::Question,
                  QStringLiteral("Carvelle"), question.text, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(question.default_answer == Answer::kYes ? QMessageBox::Yes
                                                               : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

QuestionBox::QuestionBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel("-", this)) {
  setObjectName("QuestionBox");
  MarkAsMessageBox(*this);  // over the window that asks, every time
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
    buttons_[i]->setFont(button_font);
    buttons_[i]->setGeometry(QRect(QPoint(kButtonLeft[i], kButtonTop), kButtonSize));
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      answer_ = kButtonAnswer[i];
      done(i);
    });
  }
  buttons_[kOk]->setDefault(true);
  // Tab order: Cancel, NO, OK.
  setTabOrder(buttons_[kCancel], buttons_[kNo]);
  setTabOrder(buttons_[kNo], buttons_[kOk]);
}

void QuestionBox::Prepare(const Question& question) {
  assert(question.choices != Choices::kYesNo);
  label_->setText(question.text);
  // A text longer than the three lines grows the box downwards, so that it
  // is read whole; the buttons keep their places under it.
  const int extra = std::max(0, label_->heightForWidth(kLabelWidth) - kLabelHeight);
  label_->setGeometry(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight + extra);
  for (int i = 0; i < 3; ++i) {
    buttons_[i]->setGeometry(QRect(QPoint(kButtonLeft[i], kButtonTop + extra), kButtonSize));
    buttons_[i]->setVisible(question.Offers(kButtonAnswer[i]));
  }
  setFixedSize(kWidth, kHeight + extra);
}

Answer QuestionBox::AskModal() {
  answer_ = Answer::kCancel;
  exec();
  return answer_;
}

QPushButton* QuestionBox::Button(Answer answer) const {
  for (int i = 0; i < 3; ++i) {
    if (kButtonAnswer[i] == answer) return buttons_[i];
  }
  return nullptr;
}

QString QuestionBox::Text() const { return label_->text(); }

void QuestionBox::reject() {}

void InstallQuestionBoxes(Questions& questions, QWidget* main_window) {
  QPointer<QWidget> owner(main_window);
  const bool has_owner = main_window != nullptr;
  questions.SetAsker([owner, has_owner](const Question& question) {
    if (question.choices == Choices::kYesNo) {
      if (!has_owner) return Unanswered(question);
      // Over a modal dialog that asks before it acts (the write dialog's
      // "Replace ...?"), else over the main window: a box owned by the main
      // window would raise it over the dialog, which then stays hidden
      // behind it while it still blocks the main window.
      QWidget* modal = QApplication::activeModalWidget();
      return AskYesNo(modal != nullptr ? modal : owner.data(), question) ? Answer::kYes
                                                                         : Answer::kNo;
    }
    QuestionBox box(QApplication::activeWindow());
    box.Prepare(question);
    return box.AskModal();
  });
}

}  // namespace carvelle
