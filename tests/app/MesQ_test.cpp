/*
 * Drives the modal question box from inside its own event loop and checks the answer it leaves in
 * the global OKSelect. Each question goes through AskAndAnswer, which queues the reply first and
 * then makes the call that opens the box. The tests press buttons and keys, then compare OKSelect
 * once the call has returned. They also pin the layout, both for a short text and for one long
 * enough to make the box grow.
 */
#include "app/MesQ.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/TestEnvironment.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_MOKBox.h"

namespace {

// Runs `answer` on the box once it is open, then asks.
void AskAndAnswer(const QString& text, bool cancel, bool ok, bool no,
                  const std::function<void(MesQ*)>& answer) {
  // Queued before the call below, because that call returns only after the box is answered; the
  // zero timer fires once the box's event loop runs. A failed ASSERT leaves just this lambda, so
  // the box would then stay open unanswered.
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<MesQ*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(box);
  });
  ZZZZZ::MOKBox(text, cancel, ok, no);
}

class MesQTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MesQ::Install();
    Declaration_Module::OKSelect = 0;
  }
  // The handler is global to the process, so it is cleared for whatever test runs next.
  void TearDown() override { ZZZZZ::SetMOKBoxHandler(nullptr); }
};

TEST_F(MesQTest, EachButtonGivesItsAnswer) {
  struct Case {
    const char* name;
    bool cancel, ok, no;
    int press;
  } const cases[] = {
      {"three buttons, NO", true, true, true, MesQ::kNO},
      {"three buttons, Cancel", true, true, true, MesQ::kCancel},
      {"two buttons, OK", true, true, false, MesQ::kOK},
      {"two buttons, Cancel", true, true, false, MesQ::kCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, so an answer left by the case before cannot pass for this one.
    Declaration_Module::OKSelect = -1;
    AskAndAnswer("Save changes?", c.cancel, c.ok, c.no, [&](MesQ* box) {
      EXPECT_EQ(box->Text(), "Save changes?");
      EXPECT_EQ(box->cmdOK(MesQ::kNO)->isVisible(), c.no);
      QTest::mouseClick(box->cmdOK(c.press), Qt::LeftButton);
    });
    EXPECT_EQ(Declaration_Module::OKSelect, c.press);
  }
}

TEST_F(MesQTest, ReturnAnswersOkAndEscapeDoesNotClose) {
  AskAndAnswer("Send Banks to Zizirar I? ", true, true, false, [](MesQ* box) {
    // Hidden NO leaves its place empty: Cancel and OK keep theirs.
    EXPECT_EQ(box->cmdOK(MesQ::kCancel)->geometry(), QRect(43, 59, 75, 20));
    EXPECT_EQ(box->cmdOK(MesQ::kOK)->geometry(), QRect(217, 59, 75, 20));
    EXPECT_EQ(box->size(), QSize(327, 88));
    if (!carvelle_test::ShotsFolder().isEmpty()) {
      box->grab().save(carvelle_test::ShotsFolder() + "/MesQ.png");
    }
    // Escape must leave the box open, so the same box can still take Return, sent to the box
    // itself and not to a button.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(Declaration_Module::OKSelect, MesQ::kOK);

  // A second box shows every button its own call asks for.
  AskAndAnswer("Sort programs into corresponding library categories?", true, true, true,
               [](MesQ* box) {
                 EXPECT_TRUE(box->cmdOK(MesQ::kNO)->isVisible());
                 QTest::mouseClick(box->cmdOK(MesQ::kNO), Qt::LeftButton);
               });
  EXPECT_EQ(Declaration_Module::OKSelect, MesQ::kNO);
}

TEST_F(MesQTest, LongTextGrowsTheBoxSoThatItIsReadWhole) {
  const QString text = QStringLiteral(
      "Adding the instrument's current program to the library needs the Zizirar I, which is not "
      "connected.\n\nEditing, the banks on this computer, the library and files work without it; "
      "MIDI > MIDI Setup connects it.");
  AskAndAnswer(text, false, true, false, [](MesQ* box) {
    const auto* label = box->findChild<QLabel*>("Label");
    ASSERT_NE(label, nullptr);
    // heightForWidth is the height the wrapped text needs at the label's present width; a smaller
    // label would cut off lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GT(box->height(), 88);
    const QRect ok = box->cmdOK(MesQ::kOK)->geometry();
    // QRect::bottom() is top + height - 1, so this lets OK start on the label's last row but no
    // higher.
    EXPECT_GE(ok.top(), label->geometry().bottom());
    EXPECT_LE(ok.bottom(), box->height());
    if (!carvelle_test::ShotsFolder().isEmpty()) {
      box->grab().save(carvelle_test::ShotsFolder() + "/MesQ_long.png");
    }
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(Declaration_Module::OKSelect, MesQ::kOK);
}

}  // namespace
