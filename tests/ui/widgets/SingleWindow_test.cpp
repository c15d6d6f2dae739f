#include "ui/widgets/SingleWindow.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "resources/DefaultResources.h"
#include "services/Session.h"
#include "support/TestSession.h"
#include "ui/widgets/SessionDialog.h"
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

// A session dialog kept as the transfer windows are: one while the session
// lives.
class ProbeDialog : public carvelle::SessionDialog {
 public:
  ProbeDialog() : SessionDialog(nullptr) {}

 protected:
  void CloseAsked() override {}
};

TEST(ModalWait, ReturnsAtOnceWhenOffAndWaitsAgainAfterAModuleReset) {
  using Slot = carvelle::SingleWindow<ProbeDialog>;
  const auto make = [] { return new ProbeDialog(); };
  bool answered = false;
  const auto answer_soon = [&answered](QDialog& dialog) {
    answered = false;
    QTimer::singleShot(0, &dialog, [&answered, &dialog] {
      answered = true;
      dialog.accept();
    });
  };

  ProbeDialog& dialog = Slot::Get(make);
  dialog.SetWaitForClose(false);
  answer_soon(dialog);
  dialog.ShowModal();
  EXPECT_FALSE(answered);  // open(): back before the answer
  EXPECT_TRUE(dialog.isVisible());
  dialog.hide();

  // The reset lets the dialog go; the one made next waits.
  carvelle_test::RenewSession();
  ASSERT_EQ(Slot::Existing(), nullptr);
  ProbeDialog& again = Slot::Get(make);
  answer_soon(again);
  again.ShowModal();
  EXPECT_TRUE(answered);  // exec(): back only once answered
  EXPECT_EQ(again.result(), QDialog::Accepted);
  Slot::Destroy();
}

// A window that says when it goes and which window its slot then holds.
class GoneProbe : public QWidget {
 public:
  explicit GoneProbe(std::vector<bool>* slot_empty_when_gone) : log_(slot_empty_when_gone) {}
  ~GoneProbe() override { log_->push_back(carvelle::SingleWindow<GoneProbe>::Existing() == nullptr); }

 private:
  std::vector<bool>* log_;
};

TEST(SingleWindow, GoesWithItsSessionAndIsNotSeenByTheNext) {
  using Slot = carvelle::SingleWindow<GoneProbe>;
  std::vector<bool> gone;  // one entry per window gone: its slot was empty
  {
    carvelle::Session session(carvelle::DefaultResources::BuiltIn());
    QPointer<GoneProbe> window = &Slot::Get([&gone] { return new GoneProbe(&gone); });
    {
      const carvelle::Session inner(carvelle::DefaultResources::BuiltIn());
      EXPECT_EQ(Slot::Existing(), nullptr);  // a session of its own, its own windows
    }
    EXPECT_EQ(Slot::Existing(), window.data());
    session.RenewForTesting();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Slot::Existing(), nullptr);
    Slot::Get([&gone] { return new GoneProbe(&gone); });
  }
  EXPECT_EQ(gone, (std::vector<bool>{true, true}));
  EXPECT_EQ(Slot::Existing(), nullptr);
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
