#include "format/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

using carvelle::SessionState;

struct Counter {
  int value = 7;
  std::vector<std::string> names{"first"};
};

// Records, in a log that outlives every session, the order objects go in.
std::vector<std::string>& GoneLog() {
  static std::vector<std::string> log;
  return log;
}

struct GoesFirst {
  ~GoesFirst() { GoneLog().push_back("first made"); }
};
struct GoesSecond {
  ~GoesSecond() { GoneLog().push_back("second made"); }
};

// Reaches for another object while it goes, as a window's state may.
struct ReachesOutWhenGone {
  ~ReachesOutWhenGone() { SessionState::Of<Counter>().value = 1; }
};

TEST(SessionState, EachSessionHasItsOwnObjectsAndHandsBackWhenItGoes) {
  SessionState outer;
  SessionState::Of<Counter>().value = 42;
  {
    SessionState inner;
    EXPECT_EQ(SessionState::Of<Counter>().value, 7);  // start-up state, not the outer one's
    SessionState::Of<Counter>().value = 3;
    EXPECT_EQ(&SessionState::Of<Counter>(), &SessionState::Of<Counter>());
  }
  EXPECT_EQ(SessionState::Of<Counter>().value, 42);
  EXPECT_EQ(outer.size(), 1);
}

TEST(SessionState, ObjectsGoLastMadeFirstAndMayReachOthersAsTheyGo) {
  GoneLog().clear();
  {
    SessionState session;
    SessionState::Of<GoesFirst>();
    SessionState::Of<GoesSecond>();
    SessionState::Of<ReachesOutWhenGone>();
  }
  EXPECT_EQ(GoneLog(), (std::vector<std::string>{"second made", "first made"}));
}

// Reads, while it goes, an object that may have gone before it.
struct ReadsCounterWhenGone {
  ~ReadsCounterWhenGone() { GoneLog().push_back("found " + std::to_string(SessionState::Of<Counter>().value)); }
};

TEST(SessionState, AnObjectReachingForOneAlreadyGoneIsHandedAFreshOne) {
  GoneLog().clear();
  {
    SessionState session;
    SessionState::Of<ReadsCounterWhenGone>();
    SessionState::Of<Counter>().value = 5;  // made later, so gone first
  }
  EXPECT_EQ(GoneLog(), (std::vector<std::string>{"found 7"}));
}

TEST(SessionState, RenewingRenewsObjectsInPlace) {
  SessionState session;
  Counter& counter = SessionState::Of<Counter>();
  counter.value = 99;
  counter.names.push_back("second");
  carvelle::SessionState::RenewCurrent();
  EXPECT_EQ(&SessionState::Of<Counter>(), &counter);  // references held stay good
  EXPECT_EQ(counter.value, 7);
  EXPECT_EQ(counter.names, std::vector<std::string>{"first"});
}

// An object its owner hands to the session is found, renewed in place, and
// left alive when the session goes.
TEST(SessionState, AnAdoptedObjectIsFoundAndRenewedButNotDestroyed) {
  Counter owned;
  {
    SessionState session;
    session.Adopt(owned);
    owned.value = 12;
    EXPECT_EQ(&SessionState::Of<Counter>(), &owned);
    SessionState::RenewCurrent();
    EXPECT_EQ(&SessionState::Of<Counter>(), &owned);
    EXPECT_EQ(owned.value, 7);
    owned.names.push_back("kept");
  }
  EXPECT_EQ(owned.names, (std::vector<std::string>{"first", "kept"}));
}

}  // namespace
