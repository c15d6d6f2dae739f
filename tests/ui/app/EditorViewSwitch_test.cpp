// The main window's view switch and layout, watched on the window's own
// containers: which container Qt hides and shows, in which order, where
// each stands when it shows, and where a hidden one waits.
#include "ui/app/EditorViewSwitch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "model/ProgramParameters.h"
#include "services/DataFiles.h"
#include "services/GeneratorEngine.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WoodPanel.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/globals/GlobalSettingsPanel.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/param/SettingControl.h"

using carvelle_test::Hex;

namespace {

using carvelle::EditorView;
constexpr EditorView kBanks = EditorView::kBanks;
constexpr EditorView kVoice = EditorView::kVoice;
constexpr EditorView kMorpher = EditorView::kMorpher;
constexpr EditorView kGenetics = EditorView::kGenetics;
constexpr EditorView kGlobals = EditorView::kGlobals;

QString Bounds(const QRect& r) {
  return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Writes down, in order, each watched container that Qt shows (with its
// bounds at that moment) or hides. `on_event` may add lines of its own at
// that moment.
class ContainerLog : public QObject {
 public:
  void Watch(QWidget* widget, const QString& name) {
    names_[widget] = name;
    widget->installEventFilter(this);
  }
  QStringList Take() { return std::exchange(lines, {}); }
  // The lines so far, one string to compare and print.
  std::string TakeJoined() { return Take().join(" | ").toStdString(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = names_.find(watched);
    if (it == names_.end()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
      lines << it->second + " shown " + Bounds(widget->geometry());
      if (on_event) on_event(it->second, QEvent::Show);
    } else if (event->type() == QEvent::Hide) {
      lines << it->second + " hidden";
      if (on_event) on_event(it->second, QEvent::Hide);
    }
    return false;
  }

  QStringList lines;
  std::function<void(const QString&, QEvent::Type)> on_event;

 private:
  std::map<const QObject*, QString> names_;
};

class ViewSwitch : public ::testing::Test {
 protected:
  ViewSwitch() {
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    shell.ConnectMenuRequests(*window);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1400, 746 + window->menuBar()->height());
    EXPECT_EQ(window->EditArea()->size(), QSize(1400, 746));
    // The intro has run: its timer does not fire in a reminder's event loop.
    window->IntroTimerAction();
    window->IntroPanel()->HideMe();
    rig.SentSysex();
    log.Watch(window->TopFrameView(), "DSPL");
    log.Watch(window->EdPA(), "EdP_A");
    log.Watch(window->EdPB(), "EdP_B");
    log.Watch(window->BankLists(), "PRBK");
    log.Watch(window->GlbC(), "GlbC");
    log.Watch(window->IntroPanel(), "Intro");
  }
  ~ViewSwitch() override {
    window.reset();
    ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), false);
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }
  // Makes the generator panels as their first switch does, and watches them.
  void MakeGeneratorPanels() {
    log.Watch(window->Morpher(), "Morpher");
    log.Watch(window->SndMut(), "SndMut");
  }
  // The global view has the instrument's settings and the user changes one
  // of them: "Multi Mode" toggled by a press on its switch.
  void EditAGlobalValue() {
    GlobalSettingsPanel& panel = *window->GlbC();
    panel.DisplayMain();
    const int before = carvelle_test::CurrentControls().settings().controls[16]->current_value;
    panel.EventMouseDown(355, 116);
    panel.EventMouseUp(355, 116);
    EXPECT_NE(carvelle_test::CurrentControls().settings().controls[16]->current_value, before);
  }
  // Answers the next global-settings reminder with OK and writes it down.
  void AnswerReminder() {
    QTimer::singleShot(0, [this] {
      auto* reminder = qobject_cast<GlobalModeReminder*>(QApplication::activeModalWidget());
      if (reminder == nullptr) return;
      log.lines << "GlbWarning";
      reminder->ok_button->click();
    });
  }

  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};  // its wiring, not its start-up
  std::unique_ptr<EditorWindow> window;
  ContainerLog log;
};

TEST_F(ViewSwitch, EachSwitchHidesTheShownViewThenPlacesAndShowsTheNext) {
  MakeGeneratorPanels();
  ASSERT_EQ(window->Views().DisplayView(), kVoice);  // where a new window starts
  struct Step {
    EditorView view;
    const char* expected;
    bool edit_globals_first = false;  // a value changed in the global view
  } const steps[] = {
      // The bank view, once sized, lays itself one pixel higher.
      {kBanks, "EdP_A hidden | EdP_B hidden | PRBK shown 33 25 1334 721"},
      {kGenetics, "PRBK hidden | SndMut shown 53 46 1294 680"},  // inset 20 on every side
      {kMorpher, "SndMut hidden | Morpher shown 33 26 1334 720"},
      {kGlobals, "Morpher hidden | GlbC shown 33 26 1334 720"},
      // Nothing changed there: nothing to remind of.
      {kVoice, "GlbC hidden | EdP_A shown 33 26 1334 344 | EdP_B shown 33 370 1334 344"},
      {kGlobals, "EdP_A hidden | EdP_B hidden | GlbC shown 33 26 1334 720"},
      // The reminder comes after the global view is hidden, before the next shows.
      {kMorpher, "GlbC hidden | GlbWarning | Morpher shown 33 26 1334 720", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.view));
    if (s.edit_globals_first) EditAGlobalValue();
    if (window->Views().DisplayView() == kGlobals) AnswerReminder();
    window->ShowView(s.view);
    EXPECT_EQ(log.TakeJoined(), s.expected);
    EXPECT_EQ(window->Views().DisplayView(), s.view);
    // Every view not shown waits hidden, far above the window.
    const std::pair<QWidget*, EditorView> parked[] = {
        {window->EdPA(), kVoice},      {window->EdPB(), kVoice},      {window->BankLists(), kBanks},
        {window->SndMut(), kGenetics}, {window->Morpher(), kMorpher}, {window->GlbC(), kGlobals}};
    for (const auto& [widget, view] : parked) {
      if (view == s.view) continue;
      EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
      EXPECT_EQ(widget->y(), view == kGlobals ? -12100 : -10100) << widget->objectName().toStdString();
    }
    // The same view again changes nothing.
    window->ShowView(s.view);
    EXPECT_TRUE(log.Take().isEmpty());
  }
}

TEST_F(ViewSwitch, NoViewHidesEveryViewAndShowsNone) {
  window->Views().OrganizeEdit(EditorView::kNone);
  EXPECT_EQ(log.TakeJoined(), "EdP_A hidden | EdP_B hidden");
  EXPECT_EQ(window->Views().DisplayView(), EditorView::kNone);
  window->Views().OrganizeEdit(EditorView::kNone);
  EXPECT_TRUE(log.Take().isEmpty());
  window->ShowView(kVoice);
  EXPECT_EQ(log.TakeJoined(), "EdP_A shown 33 26 1334 344 | EdP_B shown 33 370 1334 344");
}

TEST_F(ViewSwitch, GlobalViewIsSetUpBeforeItShowsAndAsksTheInstrumentOnce) {
  std::vector<size_t> sent_when_shown;
  std::vector<size_t> controls_when_shown;
  log.on_event = [&](const QString& name, QEvent::Type type) {
    if (name != "GlbC" || type != QEvent::Show) return;
    sent_when_shown.push_back(rig.SentSysex().size());
    controls_when_shown.push_back(window->GlbC()->control_numbers.size());
  };
  window->ShowView(kGlobals);
  EXPECT_EQ(sent_when_shown, std::vector<size_t>{0});  // the request follows the showing
  ASSERT_EQ(controls_when_shown.size(), 1u);
  EXPECT_GT(controls_when_shown[0], 1u);  // its controls were listed before it showed
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{Hex("F0 01 30 0E F7")});

  window->ShowView(kGlobals);  // "GLOBALS" again: no second request
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST_F(ViewSwitch, GeneratorPanelsArePreparedAndSetBeforeShowingAndSaveBeforeHiding) {
  struct Case {
    EditorView view;
    const char* name;
    int code;
  } const cases[] = {{kGenetics, "SndMut", GeneratorEngine::kGeneticsCode},
                     {kMorpher, "Morpher", GeneratorEngine::kMorpherCode}};
  MakeGeneratorPanels();
  auto panel = [&](EditorView view) -> std::pair<QWidget*, PadControl*> {
    if (view == kMorpher) return {window->Morpher(), window->Morpher()->Pad()};
    return {window->SndMut(), window->SndMut()->Pad()};
  };
  auto loaded = [&](EditorView view) {
    return view == kMorpher ? window->Morpher()->loaded : window->SndMut()->loaded;
  };
  for (bool pad_sync : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (pad_sync ? " sync" : " no sync"));
      const QString settings = DataFiles::PathPreferences() + GeneratorEngine::SettingsFileName(c.code);
      ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), pad_sync);
      PadControl* pad = panel(c.view).second;
      pad->SetValue(!pad_sync);
      QStringList seen;
      log.on_event = [&](const QString& name, QEvent::Type type) {
        if (name != c.name) return;
        if (type == QEvent::Show) {
          seen << QStringLiteral("loaded %1 sync %2")
                      .arg(loaded(c.view))
                      .arg(pad->LayerSyncCheck()->current_value);
        } else {
          seen << QStringLiteral("settings %1").arg(QFile::exists(settings));
        }
      };
      window->ShowView(c.view);
      log.Take();
      EXPECT_EQ(seen, QStringList{QStringLiteral("loaded 1 sync %1").arg(pad_sync)});
      // Leaving writes the panel's settings before the panel is hidden.
      QFile::remove(settings);
      window->ShowView(kVoice);
      EXPECT_EQ(seen.value(1), "settings 1");
      EXPECT_TRUE(panel(c.view).first->isHidden());
      log.on_event = nullptr;
    }
  }
}

TEST_F(ViewSwitch, SwitchingPastTheGeneratorViewsDoesNotMakeThem) {
  window->ShowView(kBanks);
  window->ShowView(kGlobals);
  AnswerReminder();
  window->ShowView(kVoice);
  EXPECT_EQ(window->findChild<MorpherPanel*>(), nullptr);
  EXPECT_EQ(window->findChild<OffspringLists*>(), nullptr);
  EXPECT_EQ(window->Views().DisplayView(), kVoice);
}

TEST_F(ViewSwitch, ResizePlacesTheShownViewTheStripAndTheSidesForTheAreaSize) {
  MakeGeneratorPanels();
  window->Views().HideGlobalNotice();  // no reminder between the rows
  struct Case {
    const char* name;
    EditorView view;
    int width, height;
    QWidget* shown;
    QRect bounds;
  } const cases[] = {
      {"voice 1400x746", kVoice, 1400, 746, window->EdPB(), QRect(33, 370, 1334, 344)},
      {"banks 1500x800", kBanks, 1500, 800, window->BankLists(), QRect(33, 25, 1434, 775)},
      {"globals 1400x746", kGlobals, 1400, 746, window->GlbC(), QRect(33, 26, 1334, 720)},
      {"genetics 1500x800", kGenetics, 1500, 800, window->SndMut(), QRect(53, 46, 1394, 734)},
      {"morpher 1450x760", kMorpher, 1450, 760, window->Morpher(), QRect(33, 26, 1384, 734)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->ShowView(c.view);
    window->resize(c.width, c.height + window->menuBar()->height());
    ASSERT_EQ(window->EditArea()->size(), QSize(c.width, c.height));
    window->Views().ResizeAll();
    EXPECT_EQ(c.shown->geometry(), c.bounds);
    EXPECT_EQ(window->TopFrameView()->geometry(), QRect(33, 0, c.width - 66, 26));
    EXPECT_EQ(window->WoodL()->geometry(), QRect(0, 0, 33, c.height));
    EXPECT_EQ(window->WoodR()->geometry(), QRect(c.width - 33, 0, 33, c.height));
    const EditorViewSwitch& views = window->Views();
    EXPECT_EQ(QRect(views.EditLeft(), views.EditTop(), views.EditWidth(), views.EditHeight()),
              QRect(33, 26, c.width - 66, c.height - 26));
  }
  // The voice view's layers are placed when it is shown.
  window->ShowView(kVoice);
  EXPECT_EQ(window->EdPA()->geometry(), QRect(33, 26, 1384, 344));
}

TEST_F(ViewSwitch, ResizeClosesAShowingIntroFirst) {
  window->IntroPanel()->ShowIntro(1024, 746);
  ASSERT_FALSE(window->IntroPanel()->isHidden());
  log.Take();
  window->Views().ResizeAll();
  EXPECT_EQ(log.Take().value(0), "Intro hidden");
  window->Views().ResizeAll();
  EXPECT_TRUE(log.Take().isEmpty());
}

}  // namespace
