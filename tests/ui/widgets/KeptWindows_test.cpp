#include "ui/widgets/KeptWindows.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <vector>

#include "pictures/PictureBook.h"
#include "support/TestSession.h"
#include "support/ui/WindowsForTest.h"

namespace {

class Probe : public QWidget {};

TEST(KeptWindows, MakesOneWindowAndForgetsItOnceItIsGone) {
  carvelle::PictureBook pictures;
  carvelle::KeptWindows windows(pictures);
  int made = 0;
  Probe* seen_first = nullptr;
  const auto make = [&made] {
    ++made;
    return new Probe();
  };
  const auto first = [&seen_first, &windows](Probe&) { seen_first = windows.Existing<Probe>(); };

  EXPECT_EQ(windows.Existing<Probe>(), nullptr);
  Probe& window = windows.Get<Probe>(make, first);
  // The first opening already finds the window kept.
  EXPECT_EQ(seen_first, &window);
  EXPECT_EQ(&windows.Get<Probe>(make, first), &window);
  EXPECT_EQ(made, 1);

  // Deleted from elsewhere: the slot empties and the next Get makes anew.
  delete &window;
  EXPECT_EQ(windows.Existing<Probe>(), nullptr);
  Probe& again = windows.Get<Probe>(make);
  EXPECT_EQ(made, 2);
  windows.Forget<Probe>(nullptr);  // not the kept one: kept
  EXPECT_EQ(windows.Existing<Probe>(), &again);
  windows.Forget<Probe>(&again);  // closing for good: the next Get makes anew
  EXPECT_EQ(windows.Existing<Probe>(), nullptr);
  EXPECT_NE(&windows.Get<Probe>(make), nullptr);
  EXPECT_EQ(made, 3);
  delete &again;
  windows.Destroy<Probe>();
  EXPECT_EQ(windows.Existing<Probe>(), nullptr);
}

// A window that says when it goes, and whether its slot was empty then.
struct GoneLog {
  const carvelle::KeptWindows* windows = nullptr;
  std::vector<int> gone;  // the windows' numbers, in the order they went
  std::vector<bool> slot_empty;
};

template <int kNumber>
class GoneProbe : public QWidget {
 public:
  explicit GoneProbe(GoneLog* log) : log_(log) {}
  ~GoneProbe() override {
    log_->gone.push_back(kNumber);
    log_->slot_empty.push_back(log_->windows->Existing<GoneProbe>() == nullptr);
  }

 private:
  GoneLog* log_;
};

// One that keeps another window while it is made.
class MakesAnother : public QWidget {
 public:
  explicit MakesAnother(carvelle::KeptWindows& windows) {
    windows.Get<Probe>([] { return new Probe(); });
  }
};

TEST(KeptWindows, GoWithTheirOwnerTheLastMadeFirst) {
  GoneLog log;
  {
    carvelle::PictureBook pictures;
    carvelle::KeptWindows windows(pictures);
    log.windows = &windows;
    windows.Get<GoneProbe<1>>([&log] { return new GoneProbe<1>(&log); });
    QPointer<GoneProbe<2>> second =
        &windows.Get<GoneProbe<2>>([&log] { return new GoneProbe<2>(&log); });
    {
      const carvelle::KeptWindows other(pictures);
      EXPECT_EQ(other.Existing<GoneProbe<2>>(), nullptr);  // each owner its own windows
    }
    EXPECT_EQ(windows.Existing<GoneProbe<2>>(), second.data());
    // A window made while another is made: both kept.
    MakesAnother& maker =
        windows.Get<MakesAnother>([&windows] { return new MakesAnother(windows); });
    EXPECT_EQ(windows.Existing<MakesAnother>(), &maker);
    EXPECT_NE(windows.Existing<Probe>(), nullptr);
    windows.Destroy<MakesAnother>();
    windows.Destroy<Probe>();
  }
  EXPECT_EQ(log.gone, (std::vector<int>{2, 1}));
  EXPECT_EQ(log.slot_empty, (std::vector<bool>{true, true}));
}

// The ui runner's windows go with every renewal of the test's session, and
// are made anew after it.
TEST(KeptWindows, TheTestsWindowsGoWithARenewal) {
  carvelle::KeptWindows& windows = carvelle_test::CurrentWindows();
  QPointer<Probe> window = &windows.Get<Probe>([] { return new Probe(); });
  carvelle_test::RenewSession();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(windows.Existing<Probe>(), nullptr);
  EXPECT_NE(&windows.Get<Probe>([] { return new Probe(); }), nullptr);
}

}  // namespace
