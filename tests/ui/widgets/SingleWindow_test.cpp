#include "ui/widgets/SingleWindow.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "format/ModuleState.h"
#include "format/SessionState.h"
#include "ui/widgets/ToolWindow.h"

namespace {

class Probe : public QWidget {};

TEST(SingleWindow, MakesOneWindowAndForgetsItOnceItIsGone) {
  using Slot = carvelle::SingleWindow<Probe>;
  int made = 0;
  Probe* seen_first = nullptr;
  const auto make = [&made] {
    ++made;
    return new Probe();
  };
  const auto first = [&seen_first](Probe&) { seen_first = Slot::Existing(); };

  EXPECT_EQ(Slot::Existing(), nullptr);
  Probe& window = Slot::Get(make, first);
  // The first opening already finds the window kept.
  EXPECT_EQ(seen_first, &window);
  EXPECT_EQ(&Slot::Get(make, first), &window);
  EXPECT_EQ(made, 1);

  // Deleted from elsewhere: the slot empties and the next Get makes anew.
  delete &window;
  EXPECT_EQ(Slot::Existing(), nullptr);
  Probe& again = Slot::Get(make);
  EXPECT_EQ(made, 2);
  Slot::Forget(nullptr);  // not the kept one: kept
  EXPECT_EQ(Slot::Existing(), &again);
  Slot::Destroy();
  EXPECT_EQ(Slot::Existing(), nullptr);
}

TEST(ModalWait, ReturnsAtOnceWhenOffAndWaitsAgainAfterAModuleReset) {
  // As a session dialog keeps it: renewed in place by the reset.
  carvelle::ModalWait& wait = carvelle::SessionState::Of<carvelle::ModalWait>();
  QDialog dialog;
  bool answered = false;
  const auto answer_soon = [&] {
    answered = false;
    QTimer::singleShot(0, &dialog, [&] {
      answered = true;
      dialog.accept();
    });
  };

  wait.Set(false);
  answer_soon();
  wait.Show(dialog);
  EXPECT_FALSE(answered);  // open(): back before the answer
  EXPECT_TRUE(dialog.isVisible());
  dialog.hide();

  carvelle::ResetAllModules();
  answer_soon();
  wait.Show(dialog);
  EXPECT_TRUE(answered);  // exec(): back only once answered
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(CloseOrHide, HidesUnlessQuitting) {
  bool quitting = false;
  struct Window : QWidget {
    bool* quitting = nullptr;
    void closeEvent(QCloseEvent* event) override { carvelle::CloseOrHide(*this, *event, *quitting); }
  } window;
  window.quitting = &quitting;
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_FALSE(window.isVisible());
  window.show();
  quitting = true;
  EXPECT_TRUE(window.close());
}

}  // namespace
