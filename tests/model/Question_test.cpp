#include "model/Question.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "format/SessionState.h"
#include "support/ScriptedAsker.h"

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
  carvelle::SetAsker(nullptr);
  EXPECT_EQ(carvelle::Ask({"Save?", Choices::kCancelOkNo}), Answer::kCancel);
  EXPECT_EQ(carvelle::Ask({"Replace?", Choices::kCancelOk}), Answer::kCancel);
  EXPECT_EQ(carvelle::Ask({"Replace: U1  P1?", Choices::kOkNo}), Answer::kCancel);
  EXPECT_EQ(carvelle::Ask({"Delete?", Choices::kYesNo}), Answer::kNo);
  carvelle::Tell("Nothing to save.");  // no box, no harm

  std::vector<Question> asked;
  carvelle::SetAsker([&](const Question& question) {
    asked.push_back(question);
    return question.choices == Choices::kYesNo ? Answer::kYes : Answer::kNo;
  });
  EXPECT_EQ(carvelle::Ask({"Save?", Choices::kCancelOkNo}), Answer::kNo);
  EXPECT_EQ(carvelle::Ask({"Delete?", Choices::kYesNo}), Answer::kYes);
  carvelle::Tell("Nothing to save.");
  EXPECT_EQ(asked, (std::vector<Question>{{"Save?", Choices::kCancelOkNo},
                                          {"Delete?", Choices::kYesNo},
                                          Question::Notice("Nothing to save.")}));
  // An answer given earlier is never the answer to a later question.
  carvelle::SetAsker(nullptr);
  EXPECT_EQ(carvelle::Ask({"Sort programs into corresponding library categories?", Choices::kCancelOkNo}),
            Answer::kCancel);
}

// The windows that answer install their asker again when they are made; a
// reset must not leave one from a closed window that could open a box.
TEST(Question, ModuleResetForgetsTheAsker) {
  int asked = 0;
  carvelle::SetAsker([&](const Question&) { return ++asked, Answer::kOk; });
  carvelle::SessionState::RenewCurrent();
  EXPECT_EQ(carvelle::Ask({"Replace?", Choices::kCancelOk}), Answer::kCancel);
  EXPECT_EQ(carvelle::Ask({"Delete?", Choices::kYesNo}), Answer::kNo);
  EXPECT_EQ(asked, 0);
}

// The scripted asker of the tests: notices pass without using the script,
// questions take the queued answers in order, then the standing answer
// where offered, then nothing; an answer the question does not offer
// fails the test.
TEST(ScriptedAsker, AnswersInOrderAndRefusesAnAnswerNotOffered) {
  carvelle_test::ScriptedAsker asker;
  asker.answers = {Answer::kNo, Answer::kYes};
  carvelle::Tell("Done.");
  EXPECT_EQ(carvelle::Ask({"Save?", Choices::kCancelOkNo}), Answer::kNo);
  EXPECT_EQ(carvelle::Ask({"Delete?", Choices::kYesNo}), Answer::kYes);
  EXPECT_EQ(carvelle::Ask({"Again?", Choices::kCancelOk}), Answer::kCancel);
  asker.standing = Answer::kOk;
  EXPECT_EQ(carvelle::Ask({"Again?", Choices::kCancelOk}), Answer::kOk);
  EXPECT_EQ(carvelle::Ask({"Delete?", Choices::kYesNo}), Answer::kNo) << "OK is no answer to Yes/No";
  EXPECT_EQ(asker.Texts(), (QStringList{"Done.", "Save?", "Delete?", "Again?", "Again?", "Delete?"}));

  asker.answers = {Answer::kYes};
  EXPECT_NONFATAL_FAILURE(
      EXPECT_EQ(carvelle::Ask({"Save?", Choices::kCancelOkNo}), Answer::kCancel), "is not offered");
}

}  // namespace
