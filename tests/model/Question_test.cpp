#include "model/Question.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/MenuItem.h"
#include "support/ScriptedAsker.h"
#include "support/ScriptedMenus.h"

namespace {

using carvelle::Answer;
using carvelle::Choices;
using carvelle::Question;

// Which buttons each kind of question shows, and so which answers it can
// return.
TEST(Question, EachChoiceOffersItsButtonsOnly) {
  struct Case {
    Choices choices;
    std::vector<Answer> offered;
  } const cases[] = {
      {Choices::kOk, {Answer::kOk}},
      {Choices::kCancelOk, {Answer::kCancel, Answer::kOk}},
      {Choices::kOkNo, {Answer::kOk, Answer::kNo}},
      {Choices::kCancelOkNo, {Answer::kCancel, Answer::kOk, Answer::kNo}},
      {Choices::kYesNo, {Answer::kYes, Answer::kNo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choices));
    for (Answer answer : {Answer::kCancel, Answer::kOk, Answer::kNo, Answer::kYes}) {
      const bool offered = std::find(c.offered.begin(), c.offered.end(), answer) != c.offered.end();
      EXPECT_EQ(Question({"?", c.choices}).Offers(answer), offered) << static_cast<int>(answer);
    }
  }
}

// With no one to ask (no window system) nothing goes ahead: the message
// box answers Cancel, a Yes/No question No. An installed asker sees the
// whole question and its answer is returned.
TEST(Question, AskReturnsTheAskersAnswerOrNothingWithoutOne) {
  carvelle::Questions questions;
  EXPECT_EQ(questions.Ask({"Save?", Choices::kCancelOkNo}), Answer::kCancel);
  EXPECT_EQ(questions.Ask({"Replace?", Choices::kCancelOk}), Answer::kCancel);
  EXPECT_EQ(questions.Ask({"Replace: U1  P1?", Choices::kOkNo}), Answer::kCancel);
  EXPECT_EQ(questions.Ask({"Delete?", Choices::kYesNo}), Answer::kNo);
  questions.Tell("Nothing to save.");  // no box, no harm

  std::vector<Question> asked;
  questions.SetAsker([&](const Question& question) {
    asked.push_back(question);
    return question.choices == Choices::kYesNo ? Answer::kYes : Answer::kNo;
  });
  EXPECT_EQ(questions.Ask({"Save?", Choices::kCancelOkNo}), Answer::kNo);
  EXPECT_EQ(questions.Ask({"Delete?", Choices::kYesNo}), Answer::kYes);
  questions.Tell("Nothing to save.");
  EXPECT_EQ(asked, (std::vector<Question>{{"Save?", Choices::kCancelOkNo},
                                          {"Delete?", Choices::kYesNo},
                                          Question::Notice("Nothing to save.")}));
  // An answer given earlier is never the answer to a later question.
  questions.SetAsker(nullptr);
  EXPECT_EQ(
      questions.Ask({"Sort programs into corresponding library categories?", Choices::kCancelOkNo}),
      Answer::kCancel);
}

// Two sets of questions are apart: an asker installed into one never
// answers the other's.
TEST(Question, EachQuestionsHasItsOwnAsker) {
  carvelle::Questions answered;
  carvelle::Questions other;
  int asked = 0;
  answered.SetAsker([&](const Question&) { return ++asked, Answer::kOk; });
  EXPECT_EQ(other.Ask({"Replace?", Choices::kCancelOk}), Answer::kCancel);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(answered.Ask({"Replace?", Choices::kCancelOk}), Answer::kOk);
  EXPECT_EQ(asked, 1);
}

// Menus open through the questions they are handed: without a presenter
// nothing is chosen, an empty menu is never shown, a presenter installed
// into one set of questions never shows the other's menus, and the menu
// opens at the pointer moved left by the offset.
TEST(Question, MenusOpenThroughTheirOwnQuestionsPresenter) {
  carvelle::MenuItem menu;
  menu.AddItem("Copy", 7);
  carvelle::Questions shown;
  carvelle::Questions other;
  EXPECT_EQ(shown.PopUpMenu(menu, 0), -1);

  carvelle_test::ScriptedMenus user(shown);
  user.tag = 7;
  user.pointer = QPoint(100, 40);
  EXPECT_EQ(other.PopUpMenu(menu, 0), -1);
  EXPECT_EQ(other.PopUpMenuAt(menu, QPoint(1, 1)), -1);
  EXPECT_EQ(user.shown, 0);
  EXPECT_EQ(shown.PopUpMenu(carvelle::MenuItem(), 0), -1);
  EXPECT_EQ(user.shown, 0);
  EXPECT_EQ(shown.PopUpMenu(menu, 30), 7);
  EXPECT_EQ(user.shown_at, QPoint(70, 40));
  EXPECT_EQ(shown.PopUpMenuAt(menu, QPoint(5, 6)), 7);
  EXPECT_EQ(user.shown_at, QPoint(5, 6));
  EXPECT_EQ(user.shown, 2);
}

// The scripted asker of the tests: notices pass without using the script,
// questions take the queued answers in order, then the standing answer
// where offered, then nothing; an answer the question does not offer
// fails the test.
TEST(ScriptedAsker, AnswersInOrderAndRefusesAnAnswerNotOffered) {
  carvelle::Questions questions;
  carvelle_test::ScriptedAsker asker(questions);
  asker.answers = {Answer::kNo, Answer::kYes};
  questions.Tell("Done.");
  EXPECT_EQ(questions.Ask({"Save?", Choices::kCancelOkNo}), Answer::kNo);
  EXPECT_EQ(questions.Ask({"Delete?", Choices::kYesNo}), Answer::kYes);
  EXPECT_EQ(questions.Ask({"Again?", Choices::kCancelOk}), Answer::kCancel);
  asker.standing = Answer::kOk;
  EXPECT_EQ(questions.Ask({"Again?", Choices::kCancelOk}), Answer::kOk);
  EXPECT_EQ(questions.Ask({"Delete?", Choices::kYesNo}), Answer::kNo)
      << "OK is no answer to Yes/No";
  EXPECT_EQ(asker.Texts(), (QStringList{"Done.", "Save?", "Delete?", "Again?", "Again?", "Delete?"}));

  asker.answers = {Answer::kYes};
  EXPECT_NONFATAL_FAILURE(
      EXPECT_EQ(questions.Ask({"Save?", Choices::kCancelOkNo}), Answer::kCancel), "is not offered");
}

}  // namespace
