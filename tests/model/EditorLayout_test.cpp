// The view switch and the window layout against a main window that writes
// down every call made to it.

#include "model/EditorLayout.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "model/ProgramParameters.h"

namespace {

using carvelle::EditorPart;

// These short names begin the log lines, so the expected lists and the filters below depend on
// their exact spelling.
const char* Name(EditorPart part) {
  switch (part) {
    case EditorPart::kTopStrip: return "DSPL";
    case EditorPart::kLayerA: return "EdP_A";
    case EditorPart::kLayerB: return "EdP_B";
    case EditorPart::kBanks: return "PRBK";
    case EditorPart::kGlobals: return "GlbC";
    case EditorPart::kGenetics: return "SndMut";
    case EditorPart::kMorpher: return "Morpher";
    case EditorPart::kIntro: return "Intro";
    case EditorPart::kWoodL: return "WoodL";
    case EditorPart::kWoodR: return "WoodR";
  }
  return "?";
}

// Plays the main window for the layout code. Queries answer from plain fields that a test can set,
// and commands append a line of text to the log as they arrive, so comparing the log checks the
// order of calls along with their arguments. Visibility is stored as well, because the layout asks
// for it back.
class RecordingHost : public carvelle::EditorViewsHost {
 public:
  // A part without an entry counts as present, so a test names just the parts it takes away.
  bool Has(EditorPart part) const override { return present.count(part) == 0 || present.at(part); }
  int WindowWidth() const override { return width; }
  int WindowHeight() const override { return height; }
  int PartWidth(EditorPart) const override { return 33; }
  // A part without an entry counts as hidden, the reverse of Has.
  bool IsVisible(EditorPart part) const override { return visible.count(part) != 0 && visible.at(part); }
  void SetVisible(EditorPart part, bool on) override {
    visible[part] = on;
    Note(QStringLiteral("%1 visible %2").arg(Name(part)).arg(on));
  }
  void SetTop(EditorPart part, int top) override { Note(QStringLiteral("%1 top %2").arg(Name(part)).arg(top)); }
  void SetBounds(EditorPart part, int l, int t, int w, int h) override {
    Note(QStringLiteral("%1 %2 %3 %4 %5").arg(Name(part)).arg(l).arg(t).arg(w).arg(h));
  }
  void ArrangeMe(EditorPart layer) override { Note(QStringLiteral("%1 ArrangeMe").arg(Name(layer))); }
  void RefreshGroups() override { Note("RefreshGroups"); }
  void ScaleWood(EditorPart side) override { Note(QStringLiteral("%1 ScaleMe").arg(Name(side))); }
  // Clears the stored flag too, so that a later resize finds the intro already gone.
  void HideIntro() override {
    visible[EditorPart::kIntro] = false;
    Note("Intro HideMe");
  }
  void InitializeGlobals() override { Note("GlbC InitializeGlobals"); }
  // The answer stands for the tick box in the reminder: true means that it is not to be shown
  // again.
  bool ShowGlobalWarning() override {
    Note("GlbWarning");
    return tick_dont_show;
  }
  void RequestGlobals() override { Note("request globals"); }
  void PrepareGenerator(EditorPart part) override { Note(QStringLiteral("%1 prepare").arg(Name(part))); }
  void GeneratorShown(EditorPart part, bool pad_sync) override {
    Note(QStringLiteral("%1 shown padsync %2").arg(Name(part)).arg(pad_sync));
  }
  void GeneratorHidden(EditorPart part) override { Note(QStringLiteral("%1 hidden").arg(Name(part))); }

  void Note(const QString& line) { log.append(line); }
  // Hands over the log and leaves it empty, so a check sees just the calls made since the last
  // Take.
  QStringList Take() { return std::exchange(log, {}); }

  QStringList log;
  std::map<EditorPart, bool> present;
  std::map<EditorPart, bool> visible;
  // With PartWidth at 33 on both sides, 1024 leaves 1024 - 2 * 33 = 958 for the views; a height of
  // 746 less the top strip's 26 leaves 720.
  int width = 1024;
  int height = 746;
  bool tick_dont_show = false;
};

class ViewSwitch : public ::testing::Test {
 protected:
  // The layout's state is shared by the whole process, so the host has to be set before a test
  // calls in, and the state reset afterwards.
  void SetUp() override { EditorLayout::SetHost(&host); }
  // Lets go of the host before the fixture's host goes.
  void TearDown() override { EditorLayout::State() = EditorLayout::EditorArea{}; }

  RecordingHost host;
};

// The layer panels are not hidden first, since they are the view that code 2 shows. Both are
// placed before either is arranged or made visible.
TEST_F(ViewSwitch, FirstSwitchHidesEveryOtherViewInOrderThenShowsTheVoice) {
  EditorLayout::OrganizeEdit(2, 0);
  EXPECT_EQ(host.Take(), (QStringList{
                             "SndMut hidden", "SndMut visible 0", "SndMut top -10100",
                             "PRBK visible 0", "PRBK top -10100",
                             "GlbC visible 0", "GlbC top -12100",      // was hidden: no reminder
                             "Morpher hidden", "Morpher visible 0", "Morpher top -10100",
                             "DSPL 33 0 958 26",
                             "EdP_A 33 26 958 344", "EdP_B 33 370 958 344",
                             "EdP_A ArrangeMe", "EdP_A visible 1",
                             "EdP_B ArrangeMe", "EdP_B visible 1",
                         }));
  EXPECT_EQ(EditorLayout::State().display_view, 2);

  // The same code again, with another page, does nothing at all.
  EditorLayout::OrganizeEdit(2, 5);
  EXPECT_TRUE(host.Take().isEmpty());
}

// A code without a view of its own still becomes the current one, so its second call is dropped
// like other repeats.
TEST_F(ViewSwitch, UnknownCodeHidesAllAndShowsNothingTwice) {
  EditorLayout::OrganizeEdit(5, 0);
  const QStringList first = host.Take();
  EXPECT_TRUE(first.contains("EdP_A visible 0"));
  EXPECT_TRUE(first.filter(" visible 1").isEmpty());
  EditorLayout::OrganizeEdit(5, 0);
  EXPECT_TRUE(host.Take().isEmpty());
}

TEST_F(ViewSwitch, GlobalsShowRequestsOnceAndTheReminderFollowsItsRules) {
  EditorLayout::OrganizeEdit(6, 0);
  const QStringList shown = host.Take();
  const qsizetype init = shown.indexOf("GlbC InitializeGlobals");
  // A missing line gives index -1, and the slice below would then start at the wrong place.
  ASSERT_GE(init, 0);
  // Starting one line before the initialising call takes in the placing, which pins the whole
  // order: place, initialise, show, request.
  EXPECT_EQ(shown.mid(init - 1), (QStringList{"GlbC 33 26 958 720", "GlbC InitializeGlobals", "GlbC visible 1",
                                              "request globals"}));
  EditorLayout::OrganizeEdit(6, 0);  // "GLOBALS" again: no second request
  EXPECT_TRUE(host.Take().isEmpty());

  // Leaving: the reminder after the global panel is hidden, before the banks show.
  EditorLayout::OrganizeEdit(1, 0);
  QStringList left = host.Take();
  const qsizetype hidden = left.indexOf("GlbC top -12100");
  const qsizetype warned = left.indexOf("GlbWarning");
  const qsizetype banks = left.indexOf("PRBK visible 1");
  // A missing line has index -1 and breaks this chain, so presence is checked along with order.
  EXPECT_TRUE(hidden >= 0 && hidden < warned && warned < banks) << left.join(" | ").toStdString();

  // Switching between other views never shows it.
  EditorLayout::OrganizeEdit(2, 0);
  EXPECT_FALSE(host.Take().contains("GlbWarning"));

  // Ticked once, it stays off for the run.
  host.tick_dont_show = true;
  EditorLayout::OrganizeEdit(6, 0);
  // The reminder still appears on this exit; it is the answer given here that turns it off.
  EditorLayout::OrganizeEdit(2, 0);
  EXPECT_TRUE(host.Take().contains("GlbWarning"));
  // The host would answer false from here on, so the silence below shows that the layout remembers
  // the earlier tick.
  host.tick_dont_show = false;
  EditorLayout::OrganizeEdit(6, 0);
  EditorLayout::OrganizeEdit(2, 0);
  EXPECT_FALSE(host.Take().contains("GlbWarning"));
}

TEST_F(ViewSwitch, GeneratorPanelsArePreparedBeforePlacingAndToldWhenShownAndHidden) {
  struct Case {
    int view;
    const char* name;
    const char* bounds;
  } const cases[] = {{4, "SndMut", "SndMut 53 46 918 680"},  // inset 20 on every side
                     {3, "Morpher", "Morpher 33 26 958 720"}};
  for (bool pad_sync : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Set before the switch, because the panel is told the value in force when it is shown.
      ProgramParameters::SetPadSync(pad_sync);
      // Starts from the voice view, so that the next switch is a real change and not a dropped
      // repeat. The calls made on the way are thrown away.
      EditorLayout::OrganizeEdit(2, 0);
      host.Take();
      EditorLayout::OrganizeEdit(c.view, 0);
      const QString name = QString::fromLatin1(c.name);
      // Keeps the lines of this panel alone; the hiding of the other views is checked by the first
      // test.
      EXPECT_EQ(host.Take().filter(QRegularExpression("^" + name + " ")),
                (QStringList{name + " prepare", c.bounds, name + " shown padsync " + QString::number(pad_sync),
                             name + " visible 1"}));
      // Leaving tells the panel before it is parked.
      EditorLayout::OrganizeEdit(2, 0);
      EXPECT_EQ(host.Take().filter(QRegularExpression("^" + name + " ")),
                (QStringList{name + " hidden", name + " visible 0", name + " top -10100"}));
    }
  }
}

// A missing panel gets no calls, and without the global panel the request for globals is not made
// either. The voice view must still come up afterwards.
TEST_F(ViewSwitch, AbsentContainersAreSkipped) {
  for (EditorPart part : {EditorPart::kBanks, EditorPart::kGlobals, EditorPart::kGenetics, EditorPart::kMorpher})
    host.present[part] = false;
  EditorLayout::OrganizeEdit(6, 0);
  EXPECT_TRUE(host.Take().filter(QRegularExpression("^(GlbC|PRBK|SndMut|Morpher|request)")).isEmpty());
  EditorLayout::OrganizeEdit(2, 0);
  EXPECT_TRUE(host.Take().contains("EdP_B visible 1"));
}

struct LayoutCase {
  const char* name;
  int width, height;
  EditorPart shown;
  QStringList expected;
};

// The host's visibility flags alone decide what is placed here, as no view was chosen through
// OrganizeEdit. Layer A being visible is enough to place both layers, and RefreshGroups follows
// for that view only. At 1200x800 the area is 1200 - 66 = 1134 by 800 - 26 = 774, and the genetics
// panel with its inset gets 1094 by 734.
TEST_F(ViewSwitch, ResizeAllPlacesTheVisibleViewsForTheWindowSize) {
  const LayoutCase cases[] = {
      {"voice 1024x746", 1024, 746, EditorPart::kLayerA,
       {"DSPL 33 0 958 26", "EdP_A 33 26 958 344", "EdP_B 33 370 958 344", "RefreshGroups", "WoodL ScaleMe",
        "WoodR ScaleMe"}},
      {"banks 1200x800", 1200, 800, EditorPart::kBanks,
       {"DSPL 33 0 1134 26", "PRBK 33 26 1134 774", "WoodL ScaleMe", "WoodR ScaleMe"}},
      {"globals 1024x746", 1024, 746, EditorPart::kGlobals,
       {"DSPL 33 0 958 26", "GlbC 33 26 958 720", "WoodL ScaleMe", "WoodR ScaleMe"}},
      {"genetics 1200x800", 1200, 800, EditorPart::kGenetics,
       {"DSPL 33 0 1134 26", "SndMut 53 46 1094 734", "WoodL ScaleMe", "WoodR ScaleMe"}},
      {"morpher 1024x746", 1024, 746, EditorPart::kMorpher,
       {"DSPL 33 0 958 26", "Morpher 33 26 958 720", "WoodL ScaleMe", "WoodR ScaleMe"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The host is shared by the whole table, so the view of the previous case has to be cleared
    // first.
    host.visible.clear();
    host.visible[c.shown] = true;
    host.width = c.width;
    host.height = c.height;
    host.Take();
    EditorLayout::ResizeAll();
    EXPECT_EQ(host.Take(), c.expected);
  }
}

TEST_F(ViewSwitch, ResizeHidesAVisibleIntroFirst) {
  host.visible[EditorPart::kIntro] = true;
  EditorLayout::ResizeAll();
  // value(0) gives an empty string for an empty log, so a missing call fails the comparison and
  // does not index past the end.
  EXPECT_EQ(host.Take().value(0), "Intro HideMe");
  EditorLayout::ResizeAll();
  EXPECT_FALSE(host.Take().contains("Intro HideMe"));
}

}  // namespace
