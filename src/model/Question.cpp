#include "model/Question.h"

#include "format/SessionState.h"

namespace carvelle {

namespace {

struct State {
  Asker installed;
};

State& S() { return SessionState::Of<State>(); }

}  // namespace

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

Answer Ask(const Question& question) {
  Asker& installed = S().installed;
  return installed ? installed(question) : Unanswered(question);
}

void Tell(const QString& text) { (void)Ask(Question::Notice(text)); }

void SetAsker(Asker asker) { S().installed = std::move(asker); }

}  // namespace carvelle
