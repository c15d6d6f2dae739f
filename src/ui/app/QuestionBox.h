#pragma once

#include <QDialog>

#include <array>

#include "model/Question.h"

class QLabel;
class QPushButton;

namespace carvelle {

// The program's message box: a short text over up to three buttons,
// Cancel, NO and OK from left to right. A button the question does not
// offer leaves its place empty. Only a visible button closes it: no close
// button, and Escape does nothing. A new box for every question.
class QuestionBox : public QDialog {
  Q_OBJECT

 public:
  explicit QuestionBox(QWidget* parent = nullptr);

  // Sets the text and shows the buttons `question` offers. A text that
  // needs more than the box's three lines makes the box taller.
  // REQUIRES: question.choices is not Choices::kYesNo.
  void Prepare(const Question& question);

  // Shows the box modally and returns the answer of the button pressed.
  Answer AskModal();

  // The button of `answer` (kCancel, kOk, kNo).
  QPushButton* Button(Answer answer) const;
  QString Text() const;

 public slots:
  void reject() override;  // Escape: the box stays open

 private:
  QLabel* label_;
  std::array<QPushButton*, 3> buttons_;  // Cancel, OK, NO
  Answer answer_ = Answer::kCancel;
};

// Installs the running program's asker into `questions`: the message box
// over the active window, and the Yes/No questions in the platform's
// question box (QMessageBox, No the default) over `main_window`. With no
// main window yet (`main_window` null) a Yes/No question answers No.
void InstallQuestionBoxes(Questions& questions, QWidget* main_window);

}  // namespace carvelle
