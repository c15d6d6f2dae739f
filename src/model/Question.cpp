/*
 * Passes questions to the installed asker and menus to the installed presenter, with a fixed
 * result when there is none. Without an asker a Yes/No question yields No and any other Cancel,
 * even a notice that has no Cancel button. Without a presenter a menu yields -1.
 */
#include "model/Question.h"

#include "model/MenuItem.h"

namespace carvelle {

bool Question::Offers(Answer answer) const {
  switch (choices) {
    case Choices::kOk: return answer == Answer::kOk;
    case Choices::kCancelOk: return answer == Answer::kCancel || answer == Answer::kOk;
    case Choices::kOkNo: return answer == Answer::kOk || answer == Answer::kNo;
    case Choices::kCancelOkNo: return answer != Answer::kYes;
    case Choices::kYesNo: return answer == Answer::kYes || answer == Answer::kNo;
  }
  return false;
}

Answer Unanswered(const Question& question) {
  return question.choices == Choices::kYesNo ? Answer::kNo : Answer::kCancel;
}

Answer Questions::Ask(const Question& question) const {
  return asker_ ? asker_(question) : Unanswered(question);
}

void Questions::Tell(const QString& text) const { (void)Ask(Question::Notice(text)); }

int Questions::PopUpMenu(const MenuItem& root, int x_offset) const {
  if (presenter_ == nullptr) return -1;
  // With the pointer at x = 300 and an offset of 20, the menu's left edge is at 280.
  return PopUpMenuAt(root, presenter_->PointerPosition() - QPoint(x_offset, 0));
}

int Questions::PopUpMenuAt(const MenuItem& root, QPoint top_left) const {
  if (presenter_ == nullptr || root.Items().empty()) return -1;
  return presenter_->PopUp(root, top_left);
}

}  // namespace carvelle
