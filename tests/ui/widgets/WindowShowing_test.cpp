/*
 * Checks that ShowModal() returns at once or waits according to the dialog's wait flag, that
 * renewing the session drops the kept dialog together with that flag, and that CloseOrHide() lets
 * a window close only while quitting. The windows store builds a ProbeDialog through the maker
 * passed to Get(), so the dialog made after the renewal starts with the default, which is to wait.
 */
#include "ui/widgets/WindowShowing.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "support/TestSession.h"
#include "support/ui/WindowsForTest.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/SessionDialog.h"
#include "ui/widgets/ToolWindow.h"

namespace {

// A session dialog kept as the transfer windows are: one while the session
// lives.
class ProbeDialog : public carvelle::SessionDialog {
 public:
  ProbeDialog() : SessionDialog(nullptr) {}

 protected:
  void CloseAsked() override {}
};

TEST(ModalWait, ReturnsAtOnceWhenOffAndWaitsAgainAfterAModuleReset) {
  carvelle::KeptWindows& windows = carvelle_test::CurrentWindows();
  const auto make = [] { return new ProbeDialog(); };
  bool answered = false;
  // The zero timer fires only once an event loop runs, so answered shows whether ShowModal() ran
  // one before returning. With the dialog as context, Qt drops a pending answer if the dialog is
  // destroyed first.
  const auto answer_soon = [&answered](QDialog& dialog) {
    answered = false;
    QTimer::singleShot(0, &dialog, [&answered, &dialog] {
      answered = true;
      dialog.accept();
    });
  };

  ProbeDialog& dialog = windows.Get<ProbeDialog>(make);
  dialog.SetWaitForClose(false);
  answer_soon(dialog);
  dialog.ShowModal();
  EXPECT_FALSE(answered);  // open(): back before the answer
  EXPECT_TRUE(dialog.isVisible());
  dialog.hide();

  // The reset lets the dialog go; the one made next waits.
  carvelle_test::RenewSession();
  ASSERT_EQ(windows.Existing<ProbeDialog>(), nullptr);
  ProbeDialog& again = windows.Get<ProbeDialog>(make);
  answer_soon(again);
  again.ShowModal();
  EXPECT_TRUE(answered);  // exec(): back only once answered
  EXPECT_EQ(again.result(), QDialog::Accepted);
  windows.Destroy<ProbeDialog>();
}

TEST(CloseOrHide, HidesUnlessQuitting) {
  bool quitting = false;
  struct Window : QWidget {
    bool* quitting = nullptr;
    void closeEvent(QCloseEvent* event) override {
      carvelle::CloseOrHide(*this, *event, *quitting);
    }
  } window;
  window.quitting = &quitting;
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_FALSE(window.isVisible());
  window.show();
  // The window reads the flag through its pointer at each close, so flipping the local is enough.
  quitting = true;
  EXPECT_TRUE(window.close());
}

}  // namespace
