// The group panels: what each kind lists, how its ground is composed, the
// hit test, the routing of presses, drags, releases and wheel turns, and
// the edit road from a panel to the edit buffer and the instrument.

#include "ui/editor/GroupPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/ParameterSignals.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"
#include "services/KnobFilm.h"
#include "support/EditBufferRig.h"
#include "support/RecordingViews.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "ui/editor/VoicePanelCalls.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle_test::RecordingMenus;

constexpr QRgb kFrame = 0xFF373739;

// Both layers' 24 panels, built and following the model's announcements
// as the main window's do, so that the edit road reaches them. Their
// pictures are made at build unless `picture_at_build` is false (then at
// their first show).
class PanelEditor {
 public:
  explicit PanelEditor(bool picture_at_build = true, QWidget* parent = nullptr) {
    for (int layer = 0; layer < 2; ++layer) {
      for (int kind = 1; kind <= 24; ++kind) {
        auto panel = std::make_unique<GroupPanel>(
            carvelle_test::CurrentPictures(), carvelle_test::CurrentControls().drawn(),
            carvelle_test::CurrentSession().parameters(), carvelle_test::SessionIo().preferences,
            carvelle_test::CurrentSession().sequencer(), carvelle_test::CurrentSession().samples(),
            carvelle_test::CurrentSession().edit_buffer(), parent, kind);
        panel->group_type = kind;
        panel->SetSize();
        panel->InitializeGroups(layer);
        if (picture_at_build) (void)panel->Picture();
        panels[layer][kind] = std::move(panel);
      }
    }
    Follow();
  }
  PanelEditor(const PanelEditor&) = delete;
  PanelEditor& operator=(const PanelEditor&) = delete;

  // The announcements reach these panels from now on (once, however often
  // asked), until Unfollow.
  void Follow() {
    Unfollow();
    carvelle::FollowPanelAnnouncements(carvelle_test::CurrentSession().edit_buffer(), follower_,
                                       [this](int layer, int kind) -> GroupPanel* {
                                         return kind >= 1 && kind <= 24 ? &Panel(layer, kind)
                                                                        : nullptr;
                                       });
  }
  void Unfollow() {
    QObject::disconnect(&carvelle_test::CurrentSession().edit_buffer().parameter_signals(), nullptr,
                        &follower_, nullptr);
  }
  GroupPanel& Panel(int layer, int kind) { return *panels[layer == 0 ? 0 : 1][kind]; }

  std::array<std::array<std::unique_ptr<GroupPanel>, 25>, 2> panels;

 private:
  QObject follower_;
};

class GroupPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;  // one wheel notch, one step
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;  // knobs follow vertical drags
    if (carvelle_test::CurrentPictures().KnobFilm().isNull()) {
      ASSERT_TRUE(KnobFilm::BuildKnobFilm(carvelle_test::CurrentPictures(),
                                          KnobFilmData(carvelle_test::SessionIo().resource_files)));
    }
  }

  carvelle_test::EditBufferRig rig;
  RecordingMenus menus;
  PanelEditor editor;
};

std::vector<int> Range(int lo, int hi) {
  std::vector<int> v;
  for (int i = lo; i <= hi; ++i) v.push_back(i);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> Shifted(std::vector<int> v, int by) {
  for (int& n : v) n += by;
  return v;
}

TEST_F(GroupPanels, EveryKindListsItsParametersOnBothLayers) {
  const std::vector<int> instrument1 = {0,  1,  3,  4,  5,  6,  7,  9,  11, 13, 15, 17, 18, 19, 20,
                                        21, 22, 23, 25, 26, 28, 29, 30, 31, 33, 34, 35, 36, 58};
  std::vector<int> instrument2 = Shifted(std::vector<int>(instrument1.begin(), instrument1.end() - 1), 65);
  instrument2.push_back(123);
  const std::array<std::vector<int>, 25> expected = {{
      {},
      instrument1,
      instrument2,
      {135, 136, 138, 139, 141, 142, 148, 149, 151, 152, 154, 155, 161, 162},
      Join(Range(172, 177), Range(202, 209)),
      Range(214, 221),
      Join(Range(226, 233), {250}),
      Join(Range(238, 245), {251}),
      Range(182, 189),
      Range(192, 199),
      Range(252, 260),
      Range(264, 272),
      Range(276, 284),
      Range(288, 296),
      {169, 170, 140, 153, 24, 89},
      {386, 387},
      {388, 389, 390, 391, 393},
      {},
      {67, 2, 32, 97, 137, 150, 143, 156, 167, 168, 180, 181},
      {},
      {371, 372, 373},
      {358, 359, 360},
      Range(348, 357),
      Range(300, 347),
      {407, 409, 408},
  }};
  for (int kind = 1; kind <= 24; ++kind) {
    SCOPED_TRACE(kind);
    const GroupPanel& a = editor.Panel(0, kind);
    EXPECT_EQ(a.control_numbers, expected[kind]);
    EXPECT_EQ(a.last_control, static_cast<int>(expected[kind].size()) - 1);
    const GroupPanel& b = editor.Panel(1, kind);
    if (kind == 24) {
      EXPECT_EQ(b.last_control, -1);  // the layer-B display lists nothing
    } else {
      EXPECT_EQ(b.control_numbers, Shifted(expected[kind], 2048));
    }
  }
}

TEST_F(GroupPanels, TitlesStandWhereTheirCentringPutsThem) {
  const struct {
    int kind;
    double x;
  } cases[] = {{8, 20.5}, {9, 18.5}, {5, 305.5}, {12, 146.5}, {22, 304.5}, {1, 50}, {20, 72}, {3, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_DOUBLE_EQ(GroupPanel::TitleX(
                         c.kind, carvelle_test::CurrentSession().parameters().group_widths[c.kind]),
                     c.x);
  }
}

// The instrument page shows no oscillator panel: the upper instrument panel
// of each layer names the layer, in the title row right of the title, where
// no control of the panel stands.
TEST_F(GroupPanels, UpperInstrumentPanelNamesItsLayer) {
  const int left = 50 + carvelle_test::CurrentPictures().PxfIns1().width() + 16;
  const QRect caption(left, 3, 80, 16);
  const auto lit = [&caption](const QImage& picture) {
    int count = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
      for (int x = caption.left(); x <= caption.right(); ++x) count += qGray(picture.pixel(x, y)) > 0xC0;
    }
    return count;
  };
  GroupPanel& a = editor.Panel(0, 1);
  GroupPanel& b = editor.Panel(1, 1);
  EXPECT_GT(lit(a.panel_picture), 40);
  EXPECT_GT(lit(b.panel_picture), 40);
  EXPECT_NE(a.panel_picture.copy(caption), b.panel_picture.copy(caption));  // "A" against "B"
  for (int n : a.control_numbers) {
    const ParameterWidget& control = *carvelle_test::CurrentControls().drawn().controls[n];
    if (!control.visible) continue;
    EXPECT_FALSE(QRect(control.left_px, control.top_px, control.width_px, control.height_px)
                     .intersects(caption))
        << n;
  }
}

// The last tile reaches past the panel's width, the frame covers the right
// edge: a band painted into a wider picture shows where the tiles stop.
TEST_F(GroupPanels, GroundTilesCoverThePanelWidthAndNoMore) {
  const struct {
    int width;
    int tiles;
  } cases[] = {{192, 4}, {726, 15}, {1006, 21}};
  GroupPanel& panel = editor.Panel(0, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    QImage image(1200, 172, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter g(&image);
    panel.DrawTiles(g, 0, 0, c.width, 172);
    g.end();
    EXPECT_NE(qAlpha(image.pixel(50 * c.tiles - 1, 100)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50 * c.tiles + 1, 100)), 0);
    EXPECT_EQ(image.pixel(c.width - 1, 100), kFrame);  // right frame
    EXPECT_EQ(image.pixel(5, 100), kFrame);            // left frame
    EXPECT_EQ(image.pixel(100, 170), kFrame);          // bottom frame
  }
}

TEST_F(GroupPanels, TwoBandPanelsHaveOneDividerAndNoBottomFrame) {
  const QImage& mods = editor.Panel(0, 23).panel_picture;
  const QImage& seq = editor.Panel(0, 17).panel_picture;
  for (int y : {169, 173, 177}) EXPECT_EQ(mods.pixel(100, y), kFrame) << y;
  EXPECT_NE(mods.pixel(100, 178), kFrame);
  EXPECT_NE(mods.pixel(100, 340), kFrame);  // no frame along the bottom
  EXPECT_EQ(seq.pixel(60, 340), kFrame);   // the sequencer's single frame
  EXPECT_NE(seq.pixel(60, 173), kFrame);   // and no divider
}

TEST_F(GroupPanels, CaptionPlatesTruncateTheirCentre) {
  EXPECT_EQ(GroupPanel::CaptionPlateX(10, 0, 125), 57);  // 57.5
  EXPECT_EQ(GroupPanel::CaptionPlateX(10, 125, 125), 182);
  EXPECT_EQ(GroupPanel::CaptionPlateX(9, 0, 125), 58);

  // The plate runs from c - 10 to c + tw + 12 on the modulation panel's slot 1.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setBold(true);
  const double tw = QFontMetricsF(font).horizontalAdvance(QStringLiteral("1"));
  const int c = GroupPanel::CaptionPlateX(tw, 0, 125);
  const QImage& mods = editor.Panel(0, 23).panel_picture;
  EXPECT_EQ(mods.pixel(c - 5, 7), kFrame);
  EXPECT_EQ(mods.pixel(static_cast<int>(c + tw + 6), 7), kFrame);
  EXPECT_NE(mods.pixel(c - 14, 8), kFrame);
}

TEST_F(GroupPanels, ModulationSeparatorsSitOnTheSlotBorders) {
  const QImage& mods = editor.Panel(0, 23).panel_picture;
  for (int j = 1; j <= 7; ++j) {
    SCOPED_TRACE(j);
    const int x = 125 * j - 2;
    EXPECT_EQ(mods.pixel(x, 100), kFrame);
    EXPECT_EQ(mods.pixel(x + 3, 300), kFrame);
  }
}

TEST_F(GroupPanels, SourceLabelsAreCentredOverTheirSelectors) {
  const QImage& cnt = editor.Panel(1, 22).panel_picture;
  for (int centre : {83, 223, 363, 503, 643}) {
    SCOPED_TRACE(centre);
    int lo = 10000, hi = -1;
    for (int x = centre - 60; x <= centre + 60; ++x) {
      for (int y = 28; y <= 40; ++y) {
        const QRgb p = cnt.pixel(x, y);
        if (qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
      }
    }
    ASSERT_GE(hi, lo);
    EXPECT_NEAR((lo + hi) / 2.0, centre, 2.0);
  }
}

TEST_F(GroupPanels, FindControlUsesStrictEdgesListOrderAndSkipsHiddenControls) {
  GroupPanel& lfo = editor.Panel(0, 10);
  // 252 FREQUENCY (90, 24) 82 x 65 lies over 257 SYNC FREQ (90, 24) 82 x 38;
  // both shown here, whatever the clock-sync switch says.
  ParameterWidget& frequency = *carvelle_test::CurrentControls().drawn().controls[252];
  ParameterWidget& synced = *carvelle_test::CurrentControls().drawn().controls[257];
  const bool was_frequency = frequency.visible;
  const bool was_synced = synced.visible;
  frequency.visible = true;
  synced.visible = true;
  const struct {
    int x, y, hit;
  } cases[] = {{90, 30, -1}, {91, 30, 252}, {100, 24, -1}, {100, 25, 252}, {171, 30, 252}, {172, 30, -1},
               {100, 88, 252}, {100, 89, -1}, {30, 120, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(lfo.FindControl(c.x, c.y), c.hit);
  }
  frequency.visible = false;
  EXPECT_EQ(lfo.FindControl(100, 30), 257);
  frequency.visible = was_frequency;
  synced.visible = was_synced;
  EXPECT_EQ(editor.Panel(0, 19).FindControl(100, 100), -1);
  EXPECT_EQ(editor.Panel(1, 24).FindControl(40, 190), -1);  // the layer-B display lists nothing
}

TEST_F(GroupPanels, PressesGoToTheMenuTheGraphOrTheControlInOrder) {
  auto& data = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  GroupPanel& lfo = editor.Panel(0, 10);

  // A contextual click on a knob opens the group menu, not the knob.
  EXPECT_FALSE(lfo.MouseDown(120, 120, true));
  EXPECT_EQ(menus.opened, QStringList{"Copy LFO 1"});
  EXPECT_FALSE(carvelle_test::CurrentControls().drawn().controls[253]->drag_on);

  // The copy corner opens it too, except on kinds 19 and 24.
  menus.opened.clear();
  EXPECT_FALSE(editor.Panel(1, 3).MouseDown(5, 5, false));
  EXPECT_FALSE(editor.Panel(0, 19).MouseDown(5, 5, false));
  EXPECT_FALSE(editor.Panel(0, 24).MouseDown(5, 5, false));
  EXPECT_EQ(menus.opened, QStringList{"Copy OSCILLATORS"});

  // A switch acts on the press and answers false: no drag or release follows.
  const uint8_t sync_before = data[255];
  EXPECT_FALSE(lfo.MouseDown(52, 120, false));
  EXPECT_NE(data[255], sync_before);
  EXPECT_EQ(lfo.current_control, 255);

  // A knob press answers true; a later press on bare ground keeps current_control,
  // and the release goes to it.
  EXPECT_TRUE(lfo.MouseDown(120, 120, false));  // AMOUNT
  EXPECT_EQ(lfo.current_control, 253);
  EXPECT_TRUE(carvelle_test::CurrentControls().drawn().controls[253]->drag_on);
  EXPECT_FALSE(lfo.MouseDown(340, 15, false));
  EXPECT_EQ(lfo.current_control, 253);
  lfo.MouseUp(340, 15);
  EXPECT_FALSE(carvelle_test::CurrentControls().drawn().controls[253]->drag_on);

  // A press on the envelope graph's handle starts a graph drag.
  GroupPanel& amp = editor.Panel(0, 5);
  amp.ShowEditBuffer();
  const EnvelopeGraph& env = *amp.envelope_graph;
  const int hx = env.left_px + env.graph_left + env.point_x[1];
  const int hy = env.top_px + env.graph_top + env.point_y[1];
  EXPECT_TRUE(amp.MouseDown(hx, hy, false));
  EXPECT_TRUE(amp.pressed_on_envelope);
  amp.MouseDrag(hx + 5, hy);
  amp.MouseUp(hx + 5, hy);
  EXPECT_FALSE(amp.envelope_graph->drag_on);
}

TEST_F(GroupPanels, TheWheelActsWhereTheEventSaysThePointerIs) {
  auto& data = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  GroupPanel& lfo = editor.Panel(0, 10);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 100);
  const uint8_t frequency = data[252];
  const uint8_t amount = data[253];
  lfo.MouseMove(120, 50);         // last seen over FREQUENCY ...
  lfo.MouseWheel(120, 120, 0, 1);  // ... but the turn happens over AMOUNT
  EXPECT_EQ(data[252], frequency);
  EXPECT_NE(data[253], amount);
  EXPECT_FALSE(lfo.MouseWheel(340, 15, 0, 1));  // bare ground: nothing
}

TEST_F(GroupPanels, AValueStoredIntoAHiddenPanelIsInItsPicture) {
  GroupPanel& lfo = editor.Panel(0, 10);
  ASSERT_FALSE(lfo.panel_shown);
  const ParameterWidget& knob = *carvelle_test::CurrentControls().drawn().controls[253];
  const QRect rect(knob.left_px, knob.top_px, knob.width_px, knob.height_px);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 0);
  const QImage before = lfo.panel_picture.copy(rect);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 254);
  EXPECT_NE(lfo.panel_picture.copy(rect), before);
}

TEST_F(GroupPanels, LayerSyncMarkAnswersInsideItsBoxOnly) {
  const GroupPanel& lcd = editor.Panel(0, 24);
  const struct {
    int x, y;
    bool in;
  } cases[] = {{30, 310, false}, {31, 310, true}, {129, 310, true}, {130, 310, false},
               {60, 304, false}, {60, 305, true}, {60, 327, true}, {60, 328, false}};
  for (const auto& c : cases) EXPECT_EQ(lcd.LayerSyncIsMe(c.x, c.y), c.in) << c.x << "," << c.y;

  GroupPanel& panel = editor.Panel(0, 24);
  EXPECT_FALSE(panel.MouseDown(60, 314, false));
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked);
}

// What reaches hidden panels when a program is loaded, then their first
// show: what the main window does on a start or a page switch.
void ShowProgramOnHiddenPanels(PanelEditor& panels) {
  panels.Follow();
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.DisplaySound();
  panels.Panel(0, 24).SetLcd(
      edit.TrimName(), edit.Category(carvelle_test::CurrentSession().library().category_names),
      QStringLiteral("U1  P1"));
  panels.Panel(1, 24).SetLcd(edit.LayerNameB(), QString(), QString());
  panels.Panel(0, 24).ZoneSSetValue(0, edit.data_bytes[409]);
  panels.Panel(0, 24).SampleControlSetValue(1);
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), true);
  for (int layer = 0; layer < 2; ++layer) {
    panels.Panel(layer, 1).ShowSampleChoice();
    panels.Panel(layer, 2).ShowSampleChoice();
    panels.Panel(layer, 17).SetPolySequencerButton(1);
    panels.Panel(layer, 10).SetShownValue(layer * 2048 + 253, 7, true);
  }
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= 24; ++kind) panels.Panel(layer, kind).ShowMe();
  }
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A panel whose picture is made at its first show, after a program reached
// it while hidden, shows what a panel whose picture was made at build and
// kept up to date shows. Shown before its window, the panel's first paint
// comes before its picture, unless something drew into it first (another
// panel's refresh can store a value into it): that paint draws what the
// picture holds, and makes no picture.
TEST_F(GroupPanels, APictureMadeAtFirstShowMatchesOneMadeAtBuild) {
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  for (int n = 0; n < 4096; ++n) {
    const ParameterWidget* c =
        carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)].get();
    if (c != nullptr)
      edit.data_bytes[static_cast<size_t>(n)] =
          static_cast<uint8_t>(std::clamp(c->max_value, 0, 255));
  }
  edit.SetNameA(QStringLiteral("Late Pictures"));
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), false);
  QWidget host;  // never shown: the panels make no windows of their own
  editor.Unfollow();
  PanelEditor later(false, &host);
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= 24; ++kind)
      EXPECT_TRUE(later.Panel(layer, kind).panel_picture.isNull()) << kind;
  }
  ShowProgramOnHiddenPanels(later);
  later.Unfollow();  // the lamp below is for the next set only
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), false);
  QWidget host_at_build;
  PanelEditor at_build(true, &host_at_build);
  ShowProgramOnHiddenPanels(at_build);
  int painted_from_model = 0;
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= 24; ++kind) {
      SCOPED_TRACE(testing::Message() << "layer " << layer << " kind " << kind);
      GroupPanel& panel = later.Panel(layer, kind);
      const bool from_model = panel.PaintsFromModel();
      painted_from_model += from_model ? 1 : 0;
      const QImage screen = Rgb(panel.grab().toImage());
      EXPECT_EQ(panel.panel_picture.isNull(), from_model);
      const QImage& made_late = panel.Picture();
      ASSERT_FALSE(made_late.isNull());
      EXPECT_TRUE(made_late == at_build.Panel(layer, kind).panel_picture);
      if (!panel.size().isEmpty()) {  // kind 19 has no size
        EXPECT_TRUE(screen == Rgb(made_late));
      }
    }
  }
  EXPECT_GE(painted_from_model, 40);
  editor.Follow();
}

// A panel painted from its model paints from it again until a value
// reaches it, before or after the first paint, or its picture is asked
// for; the picture is then made at once and the screen shows the value.
TEST_F(GroupPanels, AValueReachingAPanelBeforeItsPictureShows) {
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  const ParameterWidget& knob = *carvelle_test::CurrentControls().drawn().controls[253];
  const QRect rect(knob.left_px, knob.top_px, knob.width_px, knob.height_px);
  const struct {
    const char* name;
    bool paint_first;
    bool value;
  } cases[] = {{"no value: painted again from the model, the picture when asked for", true, false},
               {"a value after the first paint", true, true},
               {"a value before any paint", false, true}};
  QImage knob_at_zero;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit.SetParamChangeA(253, 0);
    editor.Unfollow();
    QWidget host;
    PanelEditor panels(false, &host);
    GroupPanel& lfo = panels.Panel(0, 10);
    lfo.ShowMe();
    ASSERT_TRUE(lfo.PaintsFromModel());
    if (c.paint_first) {
      knob_at_zero = Rgb(lfo.grab().toImage()).copy(rect);
      EXPECT_TRUE(lfo.panel_picture.isNull());
    }
    if (c.value) {
      edit.SetParamChangeA(253, 254);
    } else {
      QCoreApplication::sendPostedEvents();
      EXPECT_TRUE(lfo.PaintsFromModel());
      EXPECT_TRUE(Rgb(lfo.grab().toImage()).copy(rect) == knob_at_zero);
      EXPECT_TRUE(lfo.panel_picture.isNull());
      (void)lfo.Picture();
    }
    EXPECT_FALSE(lfo.PaintsFromModel());
    ASSERT_FALSE(lfo.panel_picture.isNull());
    const QImage screen = Rgb(lfo.grab().toImage());
    EXPECT_TRUE(screen == Rgb(lfo.panel_picture));
    EXPECT_EQ(screen.copy(rect) != knob_at_zero, c.value);
  }
  editor.Follow();
}

// With CARVELLE_SHOTS set: every panel kind of both layers as built and
// refreshed from the edit buffer, for a reviewer to look at.
TEST_F(GroupPanels, ShotsOfEveryKind) {
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "CARVELLE_SHOTS not set";
  QDir().mkpath(folder);
  for (int layer = 0; layer < 2; ++layer) {
    for (int kind = 1; kind <= 24; ++kind) {
      GroupPanel& panel = editor.Panel(layer, kind);
      panel.ShowEditBuffer();
      panel.panel_picture.save(QDir(folder).filePath(QStringLiteral("group_%1%2.png")
                                                         .arg(layer == 0 ? 'A' : 'B')
                                                         .arg(kind, 2, 10, QLatin1Char('0'))));
    }
  }
}

}  // namespace
