/*
 * Puts questions to the session and answers the boxes that open, as a user would. Once a box is
 * open, Ask does not return until it is answered, so the reply is queued beforehand on a
 * zero-delay timer; it fires while the box is open, finds it as the active modal widget and clicks
 * or types. Yes/No questions come up in a QMessageBox and the others in a QuestionBox. The fixture
 * installs the boxes without a main window, and tests that need one install them again.
 */
#include "ui/app/QuestionBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "model/Question.h"
#include "services/QuitSequence.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"

namespace {

using carvelle::Answer;
using carvelle::Choices;
using carvelle::Question;
using carvelle::QuestionBox;

// Runs `answer` on the box once it is open, then asks; returns the answer.
Answer AskAndAnswer(const QString& text, Choices choices, const std::function<void(QuestionBox*)>& answer) {
  // Must be queued before Ask, which blocks while the box is open. The callback is captured by
  // copy, so the timer owns what it runs. A failed ASSERT here leaves just this lambda, not the
  // test.
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<QuestionBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(box);
  });
  return carvelle_test::CurrentSession().questions().Ask({text, choices});
}

class QuestionBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no main window to open over, a Yes/No question gets No without a box until a test
    // installs one.
    carvelle::InstallQuestionBoxes(carvelle_test::CurrentSession().questions(), nullptr);
  }
  // Main windows are locals of the test bodies, so an asker holding one must not stay behind to be
  // asked after the test.
  void TearDown() override { carvelle_test::CurrentSession().questions().SetAsker(nullptr); }
};

TEST_F(QuestionBoxTest, EachButtonGivesItsAnswer) {
  struct Case {
    const char* name;
    Choices choices;
    Answer press;
  } const cases[] = {
      {"three buttons, NO", Choices::kCancelOkNo, Answer::kNo},
      {"three buttons, Cancel", Choices::kCancelOkNo, Answer::kCancel},
      {"three buttons, OK", Choices::kCancelOkNo, Answer::kOk},
      {"two buttons, OK", Choices::kCancelOk, Answer::kOk},
      {"two buttons, Cancel", Choices::kCancelOk, Answer::kCancel},
      {"OK and NO, NO", Choices::kOkNo, Answer::kNo},
      {"notice, OK", Choices::kOk, Answer::kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built to give Offers the same choices the box is asked with; kOkNo, for one, should show OK
    // and NO and hide Cancel.
    const Question question{"Save changes?", c.choices};
    const Answer answer = AskAndAnswer(question.text, c.choices, [&](QuestionBox* box) {
      EXPECT_EQ(box->Text(), "Save changes?");
      for (Answer shown : {Answer::kCancel, Answer::kOk, Answer::kNo}) {
        EXPECT_EQ(box->Button(shown)->isVisible(), question.Offers(shown));
      }
      QTest::mouseClick(box->Button(c.press), Qt::LeftButton);
    });
    EXPECT_EQ(answer, c.press);
  }
}

TEST_F(QuestionBoxTest, ReturnAnswersOkAndEscapeDoesNotClose) {
  Answer answer = AskAndAnswer("Send Banks to Zizirar I? ", Choices::kCancelOk, [](QuestionBox* box) {
    // Hidden NO leaves its place empty: Cancel and OK keep theirs.
    EXPECT_EQ(box->Button(Answer::kCancel)->geometry(), QRect(43, 59, 75, 20));
    // The three places stand 87 apart, at 43, 130 and 217, in the order Cancel, NO, OK.
    EXPECT_EQ(box->Button(Answer::kOk)->geometry(), QRect(217, 59, 75, 20));
    EXPECT_EQ(box->Button(Answer::kNo)->geometry(), QRect(130, 59, 75, 20));
    EXPECT_EQ(box->Button(Answer::kOk)->text(), "&OK");
    EXPECT_EQ(box->Button(Answer::kNo)->text(), "&NO");
    EXPECT_EQ(box->Button(Answer::kCancel)->text(), "&Cancel");
    EXPECT_EQ(box->windowTitle(), "Carvelle");
    EXPECT_EQ(box->size(), QSize(327, 88));
    if (!carvelle_test::ShotsFolder().isEmpty()) {
      box->grab().save(carvelle_test::ShotsFolder() + "/MesQ.png");
    }
    QTest::keyClick(box, Qt::Key_Escape);
    // Still open after Escape, so the Return that follows is what ends Ask, with OK.
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(answer, Answer::kOk);

  // A second box shows every button its own question offers.
  answer = AskAndAnswer("Sort programs into corresponding library categories?", Choices::kCancelOkNo,
                        [](QuestionBox* box) {
                          EXPECT_TRUE(box->Button(Answer::kNo)->isVisible());
                          QTest::mouseClick(box->Button(Answer::kNo), Qt::LeftButton);
                        });
  EXPECT_EQ(answer, Answer::kNo);
}

// The message box opens over the window in use; the Yes/No box over the
// main window, or over a modal dialog that asks, No its default; before
// there is a main window a Yes/No question answers No without a box.
TEST_F(QuestionBoxTest, EachBoxOpensOverItsWindow) {
  QWidget main_window;
  QWidget other;
  main_window.show();
  other.show();
  other.activateWindow();
  // The expected parent is the active window, so activation must be complete before asking.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  QWidget* parent = nullptr;
  EXPECT_EQ(AskAndAnswer("Replace?", Choices::kCancelOk,
                         [&](QuestionBox* box) {
                           parent = box->parentWidget();
                           QTest::mouseClick(box->Button(Answer::kOk), Qt::LeftButton);
                         }),
            Answer::kOk);
  EXPECT_EQ(parent, &other);

  // No timer is queued here because no box is expected; the answer comes straight back.
  EXPECT_EQ(carvelle_test::CurrentSession().questions().Ask({"Delete?", Choices::kYesNo}),
            Answer::kNo)
      << "no main window yet";

  // Replaces the asker from SetUp with one that knows the main window.
  carvelle::InstallQuestionBoxes(carvelle_test::CurrentSession().questions(), &main_window);
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    QString text;
    // Capturing by reference works because the box is answered within Ask, while text, parent and
    // yes are still alive.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      parent = box->parentWidget();
      EXPECT_EQ(box->windowTitle(), "Carvelle");
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(carvelle_test::CurrentSession().questions().Ask({"Delete?", Choices::kYesNo}),
              yes ? Answer::kYes : Answer::kNo);
    EXPECT_EQ(text, "Delete?");
    EXPECT_EQ(parent, &main_window);
  }

  // Asked from a modal dialog (the write dialog's "Replace ...?"), the
  // Yes/No box opens over that dialog: over the main window it would raise
  // the main window above the dialog, which would then block it unseen.
  QDialog dialog(&main_window);
  // Modality makes this dialog the one that asks; the question box then becomes the active modal
  // widget on top of it, which is what the timer picks up.
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    parent = box->parentWidget();
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  });
  EXPECT_EQ(carvelle_test::CurrentSession().questions().Ask({"Replace?", Choices::kYesNo}),
            Answer::kYes);
  EXPECT_EQ(parent, &dialog);
}

// The Yes/No box presses the question's default button on Return and warns
// when the question does: the way out asks with Yes the default and warns
// of failed saves with No the default.
TEST_F(QuestionBoxTest, TheYesNoBoxTakesItsDefaultAndIconFromTheQuestion) {
  QWidget main_window;
  main_window.show();
  carvelle::InstallQuestionBoxes(carvelle_test::CurrentSession().questions(), &main_window);
  struct Case {
    Question question;
    QMessageBox::StandardButton default_button;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {{"Delete?", Choices::kYesNo}, QMessageBox::No, QMessageBox::Question},
      {QuitSequence::ExitQuestion(), QMessageBox::Yes, QMessageBox::Question},
      {QuitSequence::QuitDespiteQuestion({"library: disk full"}), QMessageBox::No, QMessageBox::Warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.text.toStdString());
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), c.question.text);
      EXPECT_EQ(box->icon(), c.icon);
      QTest::keyClick(box, Qt::Key_Return);
    });
    // Return is pressed without naming a button, so the answer shows which one was the default:
    // Yes for the exit question, No for the other two.
    EXPECT_EQ(carvelle_test::CurrentSession().questions().Ask(c.question),
              c.default_button == QMessageBox::Yes ? Answer::kYes : Answer::kNo);
  }
}

TEST_F(QuestionBoxTest, LongTextGrowsTheBoxSoThatItIsReadWhole) {
  const QString text = QStringLiteral(
      "Adding the instrument's current program to the library needs the Zizirar I, which is not "
      "connected.\n\nEditing, the banks on this computer, the library and files work without it; "
      "MIDI > MIDI Setup connects it.");
  const Answer answer = AskAndAnswer(text, Choices::kOk, [](QuestionBox* box) {
    const auto* label = box->findChild<QLabel*>("Label");
    ASSERT_NE(label, nullptr);
    // heightForWidth gives the height the wrapped text needs at the label's present width, so a
    // smaller label would cut lines off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    // 88 is the height a short question gets, as the test of Return and Escape measures.
    EXPECT_GT(box->height(), 88);
    const QRect ok = box->Button(Answer::kOk)->geometry();
    // The button moves down with the text and has to stay inside the taller box.
    EXPECT_GE(ok.top(), label->geometry().bottom());
    EXPECT_LE(ok.bottom(), box->height());
    if (!carvelle_test::ShotsFolder().isEmpty()) {
      box->grab().save(carvelle_test::ShotsFolder() + "/MesQ_long.png");
    }
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(answer, Answer::kOk);
}

}  // namespace
