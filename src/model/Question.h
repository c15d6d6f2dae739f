#pragma once

#include <QPoint>
#include <QString>
#include <functional>

// The program's questions and the one way to ask them. The core asks
// through the Questions it is handed and acts on the answer; the windows
// install the boxes that show the question (ui/app/QuestionBox.h), tests a
// script (tests/support/ScriptedAsker.h). The core never sees a window.
namespace carvelle {

class MenuItem;
class MenuPresenter;

// What the person answered: a button of the message box (Cancel, OK, NO)
// or of the Yes/No box (Yes, No).
enum class Answer { kCancel, kOk, kNo, kYes };

// The buttons a question offers.
enum class Choices {
  // The program's message box, buttons Cancel, NO and OK from left to
  // right; a button it does not offer leaves its place empty.
  kOk,  // a notice: OK alone
  kCancelOk,
  kOkNo,
  kCancelOkNo,
  // The platform's question box with the buttons Yes and No, No the
  // default unless the question says otherwise.
  kYesNo,
};

// One question: its text and its buttons. Intentionally copyable.
struct Question {
  QString text;
  Choices choices = Choices::kOk;
  // For the Yes/No box: the button Return presses (Yes or No), and whether
  // the box warns (its warning icon) rather than asks.
  Answer default_answer = Answer::kNo;
  bool warning = false;

  // A notice: OK alone.
  static Question Notice(const QString& text) { return {text, Choices::kOk}; }

  // Whether the question has a button for `answer` (kNo is the message
  // box's NO as well as the Yes/No box's No).
  bool Offers(Answer answer) const;
  bool operator==(const Question&) const = default;
};

// The answer when no one can be asked (no asker installed, as with no
// window system): Cancel for the message box, No for the Yes/No box, so
// nothing is replaced, sent or thrown away without a person's answer.
Answer Unanswered(const Question& question);

// Shows the question and returns the answer.
using Asker = std::function<Answer(const Question& question)>;

// The one way the program asks: what asks is handed the session's
// Questions (Session::questions) and acts on the answer. The running
// program's windows install the boxes that show the questions, tests a
// script. Not copyable: what asks keeps a reference to it.
class Questions {
 public:
  Questions() = default;
  Questions(const Questions&) = delete;
  Questions& operator=(const Questions&) = delete;

  // Asks `question` and returns when it was answered. The answer is one the
  // question offers, or Unanswered(question) with no asker installed.
  Answer Ask(const Question& question) const;

  // Shows `text` as a notice (the message box with OK alone).
  void Tell(const QString& text) const;

  // Installs the asker that shows the questions; nullptr removes it.
  void SetAsker(Asker asker) { asker_ = std::move(asker); }

  // Opens `root` at the pointer moved `x_offset` pixels to the left and
  // returns the chosen tag, or -1 when the menu was dismissed, has no item,
  // or no presenter is installed.
  [[nodiscard]] int PopUpMenu(const MenuItem& root, int x_offset) const;
  // Opens `root` with its top-left corner at `top_left` (screen pixels);
  // the result as PopUpMenu's.
  [[nodiscard]] int PopUpMenuAt(const MenuItem& root, QPoint top_left) const;
  // Makes `presenter` the one that shows the menus; nullptr removes it. The
  // presenter must stay alive until it is removed or replaced.
  void SetMenuPresenter(MenuPresenter* presenter) { presenter_ = presenter; }

 private:
  Asker asker_;
  MenuPresenter* presenter_ = nullptr;
};

}  // namespace carvelle
