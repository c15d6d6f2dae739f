#include "ui/app/ApplicationShell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/BankLoaderSignals.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"
#include "services/KnobFilm.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomRows.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/QuitSequence.h"
#include "services/SettingsStore.h"
#include "services/StartSteps.h"
#include "services/TemplateStore.h"
#include "support/FreshState.h"
#include "support/PageLayout.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/TopFrame.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/CategoryView.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/globals/GlobalSetupHelpWindow.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/templates/TemplateGrid.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

using QuitSequence::QuitStep;
using StartStep = StartSteps::StartStep;

QString SettingsPath(const char* name) { return FolderFiles::AppAppPath() + name; }

QList<QByteArray> FileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().split('\n');
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

int LineCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(file.readAll().count('\n'));
}

class ApplicationShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"zezid.ini", "kvoulmpx.ini", "carvpf.ini"}) {
      QFile::remove(SettingsPath(name));
    }
  }
  // The asker AnswerQuit installs points into this fixture: drop it before it goes.
  void TearDown() override {
    carvelle_test::CurrentSession().questions().SetAsker(nullptr);
    carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  }

  // Quits through the main window's close, as the user does, answering
  // `yes` to "Are you sure you want to exit?" and quit_despite_ to "Quit
  // anyway?"; counts the first and keeps what the second lists.
  void AnswerQuit(bool yes) {
    carvelle_test::CurrentSession().questions().SetAsker(
        [this, yes](const carvelle::Question& question) {
          if (question == QuitSequence::ExitQuestion()) {
            ++questions_;
            return yes ? carvelle::Answer::kYes : carvelle::Answer::kNo;
          }
          failures_ = question.text.section(QStringLiteral("\n\n"), 1, 1).split('\n');
          EXPECT_EQ(question, QuitSequence::QuitDespiteQuestion(failures_));
          return quit_despite_ ? carvelle::Answer::kYes : carvelle::Answer::kNo;
        });
  }

  int questions_ = 0;
  QStringList failures_;
  bool quit_despite_ = true;
};

TEST_F(ApplicationShellTest, RealStartAndQuitWriteEverySettingsFileOnce) {
  WriteFile(SettingsPath("carvpf.ini"), "\n\n\n\n\n\n-1\n2\n");  // scroll up, both knob ways
  WriteFile(SettingsPath("kvoulmpx.ini"), "1\n2\n-1\nZizirar I: In\n\nZizirar I: Out\non\n");
  QByteArray ini;
  for (int i = 0; i < 50; ++i) ini += (i == 29 ? "20" : i == 32 ? "90" : i == 0 ? "kept" : "") + QByteArray("\n");
  WriteFile(SettingsPath("zezid.ini"), ini);  // channel 20 does not exist

  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  const QStringList problems = shell.Start();
  // Without a MIDI service the program starts offline and says so once.
  ASSERT_EQ(problems.filter("MIDI").size(), 1);
  EXPECT_TRUE(problems.filter("MIDI").first().contains("Couldn't create a MIDI Client"));
  EditorWindow* window = shell.MainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[0],
            -1);  // read after the built-in 1
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], 2);
  EXPECT_EQ(carvelle_test::CurrentSession().settings().OwnIniValues().midi_volume, 90);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 90);  // the keyboard's velocity
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.octave, 48);
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().program().OK());
  carvelle_test::SessionMidi().keyboard.midi_volume = 77;  // the piano's slider, before quit

  AnswerQuit(false);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(FileLines(SettingsPath("zezid.ini")), ini.split('\n'));  // nothing written

  AnswerQuit(true);
  window->resize(900, 650);
  window->close();
  window->close();  // a second close after the confirmed quit asks nothing
  EXPECT_EQ(questions_, 2);  // the refused quit and the confirmed one
  EXPECT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
  EXPECT_EQ(LineCount(SettingsPath("kvoulmpx.ini")), 10);
  EXPECT_EQ(LineCount(SettingsPath("zezid.ini")), 50);
  EXPECT_EQ(LineCount(SettingsPath("carvpf.ini")), 34);
  const QList<QByteArray> ports = FileLines(SettingsPath("kvoulmpx.ini"));
  EXPECT_EQ(ports[3], "Zizirar I: In");
  EXPECT_EQ(ports[5], "Zizirar I: Out");
  EXPECT_EQ(ports[6], "on");
  const QList<QByteArray> settings = FileLines(SettingsPath("zezid.ini"));
  EXPECT_EQ(settings[0], "kept");
  EXPECT_EQ(settings[29], "0");
  EXPECT_EQ(settings[32], "77");
  carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_width, 900);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_height, 650);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[0], -1);
}

TEST_F(ApplicationShellTest, WithoutMidiOnePlainSentenceOverTheMainWindowOnceTheIntroHasGone) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  const QStringList problems = shell.Start();
  EditorWindow* window = shell.MainWindow();
  const std::unique_ptr<QMessageBox> box = ApplicationShell::ProblemBox(window, problems);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), window);
  EXPECT_EQ(box->text(),
            "Carvelle cannot reach the instrument because no MIDI service was found; it works offline "
            "(editing, banks, library, files), and MIDI > MIDI Setup is where to connect.");
  EXPECT_TRUE(box->detailedText().startsWith("Couldn't create a MIDI Client...")) << box->detailedText().toStdString();
  // Another failure is said beside it; no failure, no box.
  const auto both = ApplicationShell::ProblemBox(window, problems + QStringList{"library: damaged"});
  EXPECT_TRUE(both->text().startsWith("Carvelle cannot reach the instrument"));
  EXPECT_TRUE(both->text().endsWith("missing:\n\nlibrary: damaged"));
  EXPECT_FALSE(both->detailedText().contains("library"));
  EXPECT_EQ(ApplicationShell::ProblemBox(window, {}), nullptr);

  // The report waits until the splash has been shown and has gone.
  int reported = 0;
  QObject::connect(
      window, &EditorWindow::IntroGone, window, [&reported] { ++reported; }, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  EXPECT_EQ(reported, 0);
  window->IntroTimerAction();
  window->IntroPanel()->IntroTickTimer().stop();
  QCoreApplication::processEvents();
  EXPECT_EQ(reported, 0);
  window->IntroPanel()->CloseTimerAction();
  QCoreApplication::processEvents();
  EXPECT_EQ(reported, 1);
  AnswerQuit(false);
}

// The help opens in a window of the program, with no question and no box,
// and writes no file: the cache folder stays empty.
TEST_F(ApplicationShellTest, HelpOpensInTheProgramAndWritesNoFile) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  shell.Start();
  EditorWindow* window = shell.MainWindow();
  window->IntroTimer().stop();
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  window->Menu()->Item("HelpHelpOnLine")->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  HelpWindow* help = carvelle_test::CurrentWindows().Existing<HelpWindow>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  AnswerQuit(false);
}

// The shell installs its menu presenter and file dialogs into the session,
// which outlives it, and takes them out when it goes: after it the session
// answers as having none.
TEST_F(ApplicationShellTest, TakesItsPresenterAndDialogsOutOfTheSessionWhenItGoes) {
  {
    const ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                                 carvelle_test::CurrentWindows()};
  }
  carvelle::MenuItem root;
  root.AddItem(QStringLiteral("Only"), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().questions().PopUpMenu(root, 0), -1);
  EXPECT_EQ(carvelle_test::CurrentSession().file_chooser().ChooseOpenFile({}), QString());
  EXPECT_EQ(carvelle_test::CurrentSession().file_chooser().ChooseSaveFile({}), QString());
}

TEST_F(ApplicationShellTest, StartUpRunsEveryStepInOrderEvenAfterAFailure) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  QStringList ran;
  for (int i = 0; i < StartSteps::kStartStepCount; ++i) {
    const auto step = static_cast<StartStep>(i);
    StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(), step, [&ran, step] {
      ran.append(StartSteps::StartStepName(step));
      if (step == StartStep::kKnobFilm) return carvelle::Status::Error("no pictures");
      // A failure without a reason of its own is named by its step.
      if (step == StartStep::kSequencerModel) return carvelle::Status::Error(QString());
      return carvelle::Status::Ok();
    });
  }
  const QStringList problems = shell.Start();
  EXPECT_EQ(ran, (QStringList{"undo history", "sequencer drawing", "parameter table",
                              "parameter queue", "wheel option", "receive kind",
                              "keyboard defaults", "settings", "preferences", "knob pictures",
                              "edit buffer", "sequencer", "phantom banks", "library", "MIDI"}));
  EXPECT_EQ(problems, (QStringList{"knob pictures: no pictures", "sequencer failed."}));
  EXPECT_TRUE(shell.MainWindow()->isVisible());
}

// The knob pictures are read on a worker from the start; what it finds is
// told in the place of the knob film's step, as a read there would.
TEST_F(ApplicationShellTest, DataFilesMissingFromTheProgramAreToldInTheOrderTheyWereAskedFor) {
  const QTemporaryDir empty;
  carvelle::ResourceFiles::Reset(carvelle_test::SessionIo().resource_files);
  carvelle::ResourceFiles::SetSourceFolderForTesting(carvelle_test::SessionIo().resource_files,
                                                     empty.path());
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  const QStringList problems = shell.Start();
  carvelle::ResourceFiles::Reset(carvelle_test::SessionIo().resource_files);
  QStringList told = problems;
  told.removeIf([](const QString& problem) { return problem.startsWith("MIDI: "); });  // no MIDI here
  // The default banks are asked for only when no banks were saved.
  told.removeIf([](const QString& problem) { return problem.startsWith("zizirar_i_user.dat: "); });
  EXPECT_EQ(told.join('\n').toStdString(),
            "basicres.dat: missing from the program; using the built-in default\n"
            "BasicProgramA.dat: missing from the program; using the built-in default\n"
            "zizirar_i_smp.dat: missing from the program; using the built-in default");
  EXPECT_EQ(carvelle_test::CurrentPictures().KnobFilm().size(),
            QSize(KnobFilm::kFilmWidth, KnobFilm::kFilmHeight));
}

// The start draws the pictures its first frame needs on a worker; the
// window shows exactly the pictures drawn where they are asked for.
TEST_F(ApplicationShellTest, PicturesDrawnAheadAtTheStartAreThePicturesDrawnAtOnce) {
  carvelle_test::CurrentPictures().Reset();
  std::map<QString, QImage> at_once;
  for (const QString& name : carvelle_test::CurrentPictures().Names())
    at_once[name] = carvelle_test::CurrentPictures().Get(name);
  carvelle_test::CurrentPictures().Reset();
  const int before = carvelle_test::CurrentPictures().DrawnCountForTesting();
  {
    ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                           carvelle_test::CurrentWindows()};
    (void)shell.Start();
    EXPECT_FALSE(shell.MainWindow()->grab().isNull());
    AnswerQuit(false);
  }
  for (const QString& name : carvelle_test::CurrentPictures().Names()) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(carvelle_test::CurrentPictures().Get(name).format(), at_once[name].format());
    EXPECT_TRUE(carvelle_test::CurrentPictures().Get(name) == at_once[name]);
  }
  // Drawn once each, on whichever thread.
  EXPECT_EQ(carvelle_test::CurrentPictures().DrawnCountForTesting() - before,
            carvelle_test::CurrentPictures().Names().size());
}

TEST_F(ApplicationShellTest, FailedSaveSkipsNothingAndLetsTheUserStay) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  shell.Start();
  QStringList ran;
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    const auto step = static_cast<QuitStep>(i);
    QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(), step, [&ran, step] {
      ran.append(QuitSequence::QuitStepName(step));
      if (step == QuitStep::kSaveFactoryBanks) return carvelle::Status::Error("disk full");
      if (step == QuitStep::kSavePad) return carvelle::Status::Error(QString());
      return carvelle::Status::Ok();
    });
  }
  AnswerQuit(true);
  quit_despite_ = false;
  shell.MainWindow()->close();
  EXPECT_EQ(ran, (QStringList{"MIDI settings", "User banks", "Factory banks", "Add-on banks",
                              "snapshots", "settings", "window position", "preferences",
                              "library", "phantom banks", "template lists",
                              "sound generator settings", "X-Y pad preset"}));
  EXPECT_EQ(failures_, (QStringList{"Factory banks: disk full", "Could not save the X-Y pad preset."}));
  EXPECT_TRUE(shell.MainWindow()->isVisible());  // the user chose to stay
  EXPECT_FALSE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);

  quit_despite_ = true;  // the next quit asks and saves again
  ran.clear();
  shell.MainWindow()->close();
  EXPECT_EQ(questions_, 2);
  EXPECT_EQ(ran.size(), QuitSequence::kQuitStepCount);
  EXPECT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
}

TEST_F(ApplicationShellTest, MenuShortcutsReachTheirCommands) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  shell.Start();
  QList<int> layers;
  int switches = 0;
  EditorWindow* window = shell.MainWindow();
  QObject::connect(window, &EditorWindow::SequencerWindowRequested, window,
                   [&](int layer) { layers.append(layer); });
  QObject::connect(window, &EditorWindow::SequencerSwitchRequested, window, [&] { ++switches; });
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (const auto& [key, page] : {std::pair{Qt::Key_5, 4}, {Qt::Key_6, 5}, {Qt::Key_1, 0}}) {
    QTest::keyClick(window, key, Qt::ControlModifier);
    EXPECT_EQ(carvelle_test::CurrentSession().parameters().group_lefts,
              carvelle_test::PageLayout(page))
        << "page " << page;
  }
  const int sequencer_state =
      carvelle_test::CurrentSession().edit_buffer().program().sequencer_state;
  QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);  // Show Sequencer B
  QTest::keyClick(window, Qt::Key_F9);
  EXPECT_EQ(layers, QList<int>{1});
  EXPECT_EQ(switches, 1);
  // The shell's wiring carries both out.
  ASSERT_NE(shell.Sequencer().Open(), nullptr);
  EXPECT_EQ(shell.Sequencer().Open()->view_layer, 1);
  EXPECT_NE(carvelle_test::CurrentSession().edit_buffer().program().sequencer_state,
            sequencer_state);
  QTest::keyClick(window, Qt::Key_F9);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().sequencer_state,
            sequencer_state);
  shell.Sequencer().Close();

  MainMenuBar* bar = window->Menu();
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
  } const items[] = {
      {"EditUndo", "Undo", "Ctrl+Z"},          {"EditRedo", "Redo", "Ctrl+Y"},
      {"ParametersAMPLPF", "AMP/LPF", "Ctrl+3"}, {"ParametersCONTROLS", "CONTROLS", "Ctrl+9"},
      {"ParametersSequencerA", "Show Sequencer A", "Ctrl+-"},
      {"ParametersArpAOnOff", "Arp A On/Off         [7]", "F7"},
      {"ParametersArpBOnOff", "Arp B On/Off         [8]", "F8"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = bar->Item(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
  }
  AnswerQuit(false);
}

}  // namespace

namespace {

// The windows a start leaves hidden are made by their first opening, and
// then show what they would have shown had they been made at start.
TEST_F(ApplicationShellTest, HiddenWindowsAreMadeWhenFirstOpened) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  shell.Start();
  EditorWindow* window = shell.MainWindow();
  EXPECT_EQ(window->findChild<MidiSetupWindow*>(), nullptr);
  EXPECT_EQ(window->findChild<MorpherPanel*>(), nullptr);
  EXPECT_EQ(window->findChild<OffspringLists*>(), nullptr);

  for (int opening = 0; opening < 2; ++opening) MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  const QList<MidiSetupWindow*> setups = window->findChildren<MidiSetupWindow*>();
  ASSERT_EQ(setups.size(), 1);
  EXPECT_TRUE(setups.first()->isVisible());
  // The top strip's "MIDI" is lit while the setup window shows.
  const CommandButton* midi_button = window->TopFrameView()->SectionBarView()->MidiButton();
  EXPECT_TRUE(midi_button->current_value);

  // Its "Global Settings" button opens the global-settings instructions,
  // one window however often it is clicked.
  for (int click = 0; click < 2; ++click) QTest::mouseClick(setups.first()->Gtt1, Qt::LeftButton);
  QList<QWidget*> instructions;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<GlobalSetupHelpWindow*>(widget) && widget->isVisible()) instructions << widget;
  }
  ASSERT_EQ(instructions.size(), 1);
  EXPECT_EQ(instructions.front()->windowTitle(), "Zizirar I Global Settings");
  instructions.front()->close();
  setups.first()->hide();
  EXPECT_FALSE(midi_button->current_value);

  // The pads' layer sync switched on before the generator views exist.
  ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), true);
  window->Menu()->Item(QStringLiteral("OptionsMorpher"))->trigger();
  MorpherPanel* morpher = window->findChild<MorpherPanel*>();
  ASSERT_NE(morpher, nullptr);
  EXPECT_EQ(window->Morpher(), morpher);
  EXPECT_TRUE(morpher->isVisible());
  EXPECT_TRUE(morpher->Pad()->LayerSyncCheck()->current_value);
  EXPECT_EQ(window->findChild<OffspringLists*>(), nullptr);
  window->Menu()->Item(QStringLiteral("OptionsProgramGenetics"))->trigger();
  OffspringLists* genetics = window->findChild<OffspringLists*>();
  ASSERT_NE(genetics, nullptr);
  EXPECT_TRUE(genetics->isVisible());
  EXPECT_FALSE(morpher->isVisible());
  EXPECT_TRUE(genetics->Pad()->LayerSyncCheck()->current_value);
  ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), false);

  // A bank staged through the file readers' loader makes and shows the
  // bank loader window.
  carvelle::BankLoaderSignals& loader = carvelle_test::CurrentSession().bank_loader();
  ASSERT_TRUE(loader.HasLoader());
  loader.BanksLoaded(QByteArray(128 * 4096, '\0'), QStringLiteral("staged"), 0);
  ASSERT_TRUE(StagedBanksWindow::Exists(carvelle_test::CurrentWindows()));
  EXPECT_TRUE(StagedBanksWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                                     carvelle_test::CurrentSession().file_chooser(),
                                     carvelle_test::CurrentSession().bank_loader(),
                                     carvelle_test::CurrentSession().bank_signals(),
                                     carvelle_test::CurrentSession().staging(),
                                     carvelle_test::CurrentSession().library(),
                                     carvelle_test::CurrentSession().transmit(),
                                     carvelle_test::CurrentSession().questions(),
                                     carvelle_test::CurrentSession().edit_buffer())
                  .isVisible());
  StagedBanksWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().staging(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().transmit(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().edit_buffer())
      .hide();
}

TEST_F(ApplicationShellTest, ArpeggiatorKeysToggleOnlyTheirLayer) {
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  shell.Start();
  EditorWindow* window = shell.MainWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  const bool b_before = edit.ArpBOn();
  const bool a_before = edit.ArpAOn();
  QTest::keyClick(window, Qt::Key_F7);
  EXPECT_NE(edit.ArpAOn(), a_before);
  EXPECT_EQ(edit.ArpBOn(), b_before);
  QTest::keyClick(window, Qt::Key_F7);
  EXPECT_EQ(edit.ArpAOn(), a_before);
  QTest::keyClick(window, Qt::Key_F8);
  EXPECT_NE(edit.ArpBOn(), b_before);
  EXPECT_EQ(edit.ArpAOn(), a_before);
  AnswerQuit(false);
}

}  // namespace

namespace {

TEST_F(ApplicationShellTest, PhantomBanksAreWrittenAtQuitAndReadAtTheNextStart) {
  const QString path = FolderFiles::PreferFolder() + "pxphantombanks.dat";
  QFile::remove(path);
  QByteArray bank;
  for (int s = 0; s < 128; ++s) bank += QByteArray(4096, static_cast<char>(s));
  {
    ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                           carvelle_test::CurrentWindows()};
    (void)shell.Start();
    ASSERT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks.size(), 1u);
    EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[0].name, "INITIAL PROGRAMS");
    carvelle_test::CurrentSession().phantoms().phantom_banks.push_back({"Caf\xe9", bank});

    // A folder in the file's place: the write fails and says so.
    ASSERT_TRUE(QDir().mkpath(path));
    AnswerQuit(true);
    quit_despite_ = false;
    shell.MainWindow()->close();
    ASSERT_EQ(failures_.size(), 1);
    EXPECT_TRUE(failures_[0].startsWith("phantom banks: ")) << failures_[0].toStdString();
    EXPECT_TRUE(failures_[0].contains("pxphantombanks.dat")) << failures_[0].toStdString();
    QDir(path).removeRecursively();

    quit_despite_ = true;
    failures_.clear();
    shell.MainWindow()->close();
    EXPECT_TRUE(failures_.isEmpty()) << failures_.join("\n").toStdString();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  file.close();
  EXPECT_EQ(written.size(), 2 * 524288 + 10 + 18 + 6);

  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  carvelle_test::Renew(carvelle_test::CurrentSession().phantoms());
  ApplicationShell next{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                        carvelle_test::CurrentWindows()};
  (void)next.Start();
  ASSERT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks.size(), 2u);
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[1].name, "Caf\xe9");
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().phantom_banks[1].data, bank);
  ASSERT_TRUE(carvelle_test::CurrentSession().phantoms().PreSavePhantom(path + ".again").ok());
  QFile again(path + ".again");
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), written);
  QFile::remove(path + ".again");
  QFile::remove(path);
}

}  // namespace

namespace {

// Every file in the settings and data folders: name, and the file's identity
// and time of change, which any write (a new file renamed into place) alters.
std::map<std::string, std::string> FileStamps() {
  std::map<std::string, std::string> stamps;
  for (const QString& folder : {FolderFiles::AppAppPath(), FolderFiles::PreferFolder()}) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
      struct stat st {};
      if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &st) != 0) continue;
      stamps[file.fileName().toStdString()] =
          QString("%1 %2.%3").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).toStdString();
    }
  }
  return stamps;
}

void EmptyFolders() {
  for (const QString& folder : {FolderFiles::AppAppPath(), FolderFiles::PreferFolder()}) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
  }
}

// The windows that keep a file of their own, opened as the user opens them:
// the six template lists, the two generator views and the XY pad.
constexpr const char* kWindowsWithFiles[] = {
    "TemplatesPolySequencerTemplates", "FileArpTemplates",       "FileFilterTemplates",
    "TemplatesLayerTempl",             "TemplatesEffectTemplates", "TemplatesInstrumentTemplates",
    "OptionsProgramGenetics",          "OptionsMorpher",          "OptionsMousePad"};

// Starts, opens every window with a file, lets `change` act on the running
// program (handed its main window), quits.
void RunOnce(const std::function<void(EditorWindow&)>& change) {
  carvelle_test::RenewSession();
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  (void)shell.Start();
  for (const char* item : kWindowsWithFiles) shell.MainWindow()->Menu()->Item(item)->trigger();
  change(*shell.MainWindow());
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kYes};
  shell.MainWindow()->close();
  ASSERT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
}

// A quit with nothing changed writes no file, whatever windows were open;
// changed files are written again through a new file renamed into place,
// and only those.
TEST_F(ApplicationShellTest, QuitWritesOnlyTheFilesThatChanged) {
  EmptyFolders();
  RunOnce([](EditorWindow&) {});  // the first run writes every file
  RunOnce([](EditorWindow&) {});  // the window takes the place kept by the first
  const std::map<std::string, std::string> first = FileStamps();
  for (const char* name : {"zezid.ini", "kvoulmpx.ini", "carvpf.ini", "zizirar_i_user.dat",
                           "zizirar_i_factory.dat", "rozovur__x_add_on.dat", "pxphantombanks.dat",
                           "pxseqpolylib.ini", "pxarplib.ini", "pxfltlib.ini", "pxfxlib.ini",
                           "pxlaylib.ini", "pxinsttemp.ini", "soundGen.prfn", "soundMorph.prfn",
                           "soundPad.prfn"}) {
    EXPECT_TRUE(first.count(name)) << name;
  }

  RunOnce([](EditorWindow&) {});
  EXPECT_EQ(FileStamps(), first);

  RunOnce([](EditorWindow& window) {
    carvelle_test::CurrentSession().banks()[1][5].SetNameA("Changed here");
    QByteArray record = carvelle_test::CurrentSession().banks()[1][5].Data();
    ASSERT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, 3));
    window.Templates().Existing(carvelle::TemplateStore::kArp)->Grid()->AddCurrent();
  });
  std::map<std::string, std::string> changed = FileStamps();
  for (const char* name : {"zizirar_i_user.dat", "proxlib.ini", "pxarplib.ini"}) {
    EXPECT_NE(changed[name], first.at(name)) << name;
    changed.erase(name);
  }
  // The library's previous copy is the old file itself under a second name.
  EXPECT_EQ(changed["proxlib.ini.bak"], first.at("proxlib.ini"));
  changed.erase("proxlib.ini.bak");
  std::map<std::string, std::string> others = first;
  others.erase("zizirar_i_user.dat");
  others.erase("proxlib.ini");
  others.erase("pxarplib.ini");
  EXPECT_EQ(changed, others);  // no other file written, no temporary file left
  QByteArray user;
  ASSERT_TRUE(
      carvelle::SafeWrite::ReadFile(FolderFiles::PreferFolder() + "zizirar_i_user.dat", &user));
  EXPECT_TRUE(user.contains("Changed here"));
  EmptyFolders();
}

// The program lists' view (the bank view's VIEW) is kept in the
// preferences at quit and shown again by the next start; preferences from
// before it was kept, or with a value that names no view, start expanded.
TEST_F(ApplicationShellTest, TheListViewIsKeptAcrossARestart) {
  EmptyFolders();
  const auto view = [] { return carvelle_test::CurrentSession().list_views().view_mode; };
  const auto first_list_rows = [](EditorWindow& window) {
    return window.BankLists()->BankHolder()->List(0)->row_height;
  };
  RunOnce([&](EditorWindow& window) {
    EXPECT_EQ(view(), 0);
    EXPECT_EQ(first_list_rows(window), 48);
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), 1);
  });
  EXPECT_EQ(FileLines(SettingsPath("carvpf.ini"))[6 + 3], "1");
  RunOnce([&](EditorWindow& window) {
    EXPECT_EQ(view(), 1);
    EXPECT_EQ(first_list_rows(window), 20);
    EXPECT_EQ(window.BankLists()->Categories()->ProgramList()->row_height, 20);
    EXPECT_EQ(carvelle_test::CurrentSession().list_views().rows_height, 20);
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), 2);
  });
  RunOnce([&](EditorWindow& window) {
    EXPECT_EQ(view(), 2);
    EXPECT_EQ(first_list_rows(window), 32);
  });
  // Six colour lines, then the options: the wheel and the knob, then
  // nothing more (an earlier file) or 7 where the view is kept.
  const QByteArray earlier("\n\n\n\n\n\n1\n1\n");
  for (const QByteArray& kept : {earlier, earlier + "0\n7\n"}) {
    WriteFile(SettingsPath("carvpf.ini"), kept);
    RunOnce([&](EditorWindow& window) {
      EXPECT_EQ(view(), 0);
      EXPECT_EQ(first_list_rows(window), 48);
    });
  }
  EmptyFolders();
}

// A confirmed quit ends the run even while windows that only hide on a close
// of their own are open: none of them may hold the program back.
TEST_F(ApplicationShellTest, ConfirmedQuitEndsTheRunWithToolWindowsOpen) {
  EmptyFolders();
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  (void)shell.Start();
  for (const char* item : {"OptionsMousePad", "OptionsVPiano", "FilePhantomBanks",
                           "SnapShotViewSnapShots", "FileArpTemplates"}) {
    shell.MainWindow()->Menu()->Item(item)->trigger();
  }
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kYes};
  QTimer::singleShot(0, shell.MainWindow(), [&shell] { shell.MainWindow()->close(); });
  // Ends a run the quit left going, with a code of its own.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
}

// The main window shows before the library is in; the library comes in
// from the event loop, with a line at the window's foot until then. A
// command or a quit during the load waits for it and loses nothing.
TEST_F(ApplicationShellTest, LibraryComesInAfterTheWindowShows) {
  EmptyFolders();
  ProgramLibrary stored;
  for (int k = 0; k < 30; ++k) {
    QByteArray record(ProgramLibrary::kItemSize, static_cast<char>('a' + k % 26));
    ASSERT_TRUE(stored.AddItem(record, k % 3));
  }
  ASSERT_TRUE(stored.SetCategoryName(2, "Kept name"));
  const QString path = FolderFiles::PreferFolder() + "proxlib.ini";
  WriteFile(path, stored.FileCollect());
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  {
    carvelle_test::RenewSession();
    ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                           carvelle_test::CurrentWindows()};
    (void)shell.Start();
    EditorWindow* window = shell.MainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(library.LoadPending());  // nothing building the window waited for it
    const auto* line = window->findChild<QLabel*>("LibraryLoadLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().startsWith("Loading the library...")) << line->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !library.LoadPending(); }, 60000));
    EXPECT_EQ(window->findChild<QLabel*>("LibraryLoadLine"), nullptr);
    EXPECT_EQ(library.CategorySize(1), 10);
    EXPECT_EQ(library.category_names[2], "Kept name");
    carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
    asker.answers = {carvelle::Answer::kYes};
    window->close();
  }
  const std::map<std::string, std::string> first = FileStamps();
  RunOnce([&](EditorWindow&) {
    EXPECT_TRUE(library.LoadPending());
  });  // a quit during the load: nothing new, nothing written
  EXPECT_EQ(FileStamps()["proxlib.ini"], first.at("proxlib.ini"));
  RunOnce([&](EditorWindow&) {
    ASSERT_TRUE(library.LoadPending());
    QByteArray record(ProgramLibrary::kItemSize, 'z');
    ASSERT_TRUE(library.AddItem(record, 1));  // waits, then goes after the file's records
  });
  QByteArray saved;
  ASSERT_TRUE(carvelle::SafeWrite::ReadFile(path, &saved));
  ProgramLibrary reread;
  ASSERT_TRUE(reread.FileLoad(saved));
  ASSERT_EQ(reread.CategorySize(1), 11);
  EXPECT_EQ(reread.Item(10, 1).at(0), 'z');
  EXPECT_EQ(reread.CategorySize(0) + reread.CategorySize(2), 20);
  EXPECT_EQ(reread.category_names[2], "Kept name");
  EmptyFolders();
}

}  // namespace

namespace {

// Lets the start-up intro run to its end, as its timers would.
void EndIntro(EditorWindow& window) {
  window.IntroTimerAction();
  window.IntroPanel()->IntroTickTimer().stop();
  window.IntroPanel()->CloseTimerAction();
}

// A restart shows the main window where it was left, with the view and the
// voice page of the quit; a place that fits no screen any more (here the
// 800 x 600 offscreen screen) comes back on it. Each run checks what the
// run before left and leaves its own.
TEST_F(ApplicationShellTest, RestartKeepsThePlaceTheStateTheViewAndThePage) {
  EmptyFolders();
  // An earlier version's file: bounds, and lines 27..29 empty.
  QByteArray earlier;
  for (int line = 0; line < 34; ++line) {
    const char* const bounds[] = {"40", "50", "700", "520"};
    earlier += (line >= 30 ? bounds[line - 30] : "") + QByteArray("\n");
  }
  WriteFile(SettingsPath("carvpf.ini"), earlier);
  constexpr Qt::WindowStates kNormal = Qt::WindowNoState;
  constexpr Qt::WindowStates kMaximized = Qt::WindowMaximized;
  constexpr Qt::WindowStates kFullScreen = Qt::WindowFullScreen;
  struct Run {
    const char* name;
    QRect place;  // the normal bounds found at the start
    Qt::WindowStates state;
    int view, page;
    QRect leave_at;  // the normal bounds left at the quit
    Qt::WindowStates leave_state;
    int leave_view, leave_page;  // EditorView numbers, as carvpf.ini keeps them
  } const runs[] = {
      {"an earlier version's file: voice, first page", {40, 50, 700, 520}, kNormal, 2, 0,
       {60, 40, 720, 530}, kNormal, 1, 4},
      {"bank view", {60, 40, 720, 530}, kNormal, 1, 4, {30, 35, 700, 520}, kNormal, 2, 7},
      {"voice page 8", {30, 35, 700, 520}, kNormal, 2, 7, {5000, 40, 700, 520}, kNormal, 4, 2},
      // Its screen gone: moved left until the frame (estimated 4 pixels wide
      // at the sides) ends at the 800-pixel screen's edge.
      {"genetics, off screen", {96, 40, 700, 520}, kNormal, 4, 2, {20, 40, 700, 520}, kMaximized,
       6, 8},
      {"global view, maximized", {20, 40, 700, 520}, kMaximized, 6, 8, {25, 45, 690, 510},
       kFullScreen, 3, 1},
      {"morpher, full screen", {25, 45, 690, 510}, kFullScreen, 3, 1, {20, 40, 700, 520}, kNormal,
       2, 0},
      {"back to normal", {20, 40, 700, 520}, kNormal, 2, 0, {20, 40, 700, 520}, kNormal, 2, 0},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    carvelle_test::RenewSession();
    ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                           carvelle_test::CurrentWindows()};
    (void)shell.Start();
    EditorWindow& window = *shell.MainWindow();
    EXPECT_EQ(window.windowState() & (kMaximized | kFullScreen), run.state);
    EXPECT_EQ(window.menuBar()->isVisible(), run.state != kFullScreen);
    EXPECT_EQ(carvelle::EditorViewNumber(window.Views().DisplayView()), run.view);
    EXPECT_EQ(window.TopFrameView()->ShownPage(), run.page);
    EXPECT_EQ(carvelle_test::CurrentSession().parameters().group_lefts,
              carvelle_test::PageLayout(run.page));
    QAction* full_screen = window.findChild<QAction*>(QStringLiteral("DisplayFullScreen"));
    ASSERT_NE(full_screen, nullptr);
    // Leaving the state returns to the bounds kept.
    if (run.state == kFullScreen) {
      full_screen->trigger();  // View > Full Screen again
    } else {
      window.showNormal();
    }
    EXPECT_EQ(window.geometry(), run.place);
    window.Views().HideGlobalNotice();
    window.GroupsChanged(run.leave_page);
    window.ShowView(carvelle::EditorViewOfNumber(run.leave_view));
    window.setGeometry(run.leave_at);
    if (run.leave_state == kMaximized) window.showMaximized();
    if (run.leave_state == kFullScreen) full_screen->trigger();
    carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
    asker.answers = {carvelle::Answer::kYes};
    window.close();
    ASSERT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
  }
  EmptyFolders();
}

// Without a MIDI service the box comes at the first start and whenever
// something else went wrong too; a later start says it in a line at the
// main window's foot, with nothing to click away.
TEST_F(ApplicationShellTest, OfflineBoxOnlyAtTheFirstStartOrBesideAnotherProblem) {
  struct Case {
    const char* name;
    bool run_before;    // the preferences file is there
    bool damaged_bank;  // a bank file start-up cannot read
    bool box;
  } const cases[] = {
      {"first start", false, false, true},
      {"later start", true, false, false},
      {"later start with a damaged bank file", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyFolders();
    if (c.run_before) WriteFile(SettingsPath("carvpf.ini"), "\n");
    if (c.damaged_bank) WriteFile(FolderFiles::PreferFolder() + "zizirar_i_user.dat", "not a bank");
    carvelle_test::RenewSession();
    ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                           carvelle_test::CurrentWindows()};
    const QStringList problems = shell.Start();
    ASSERT_EQ(problems.filter("MIDI: ").size(), 1);  // no MIDI service here
    EditorWindow& window = *shell.MainWindow();
    shell.ReportStartProblems(problems);
    QString box_text;
    QTimer answer;  // answers the box as the user does, once it shows
    QObject::connect(&answer, &QTimer::timeout, [&box_text] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box_text = box->text();
        box->accept();
      }
    });
    answer.start(10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box_text.isEmpty()) << "nothing before the intro has gone";
    EndIntro(window);
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    EXPECT_EQ(!box_text.isEmpty(), c.box) << box_text.toStdString();
    if (c.box) {
      EXPECT_TRUE(box_text.startsWith(ApplicationShell::OfflineSentence()));
      EXPECT_EQ(box_text.contains("zizirar_i_user.dat"), c.damaged_bank);
      EXPECT_TRUE(window.FootLine() == nullptr || window.FootLine()->isHidden());
    } else {
      ASSERT_NE(window.FootLine(), nullptr);
      EXPECT_TRUE(window.FootLine()->isVisible());
      EXPECT_EQ(window.FootLine()->text(), ApplicationShell::OfflineSentence());
      // Whole, at the window's foot, under the editor area: it covers
      // nothing of the area, whose lowest rows stay in view above it.
      window.centralWidget()->layout()->activate();
      const QWidget* scroll = window.EditAreaScroll();
      const QWidget* line = window.FootLine();
      const int area_height = window.centralWidget()->height();
      EXPECT_EQ(line->geometry().bottom(), area_height - 1);
      EXPECT_EQ(scroll->geometry().bottom() + 1, line->geometry().top());
      // Folded onto a second line where the window is narrower than it.
      EXPECT_LE(line->width(), scroll->width());
      EXPECT_GE(line->height(), line->heightForWidth(line->width()));
      // It goes by itself, or at a click, and the area takes the room back.
      window.FootLineTimerAction();
      EXPECT_TRUE(window.FootLine()->isHidden());
      window.centralWidget()->layout()->activate();
      EXPECT_EQ(scroll->height(), area_height);
      window.ShowFootLine(ApplicationShell::OfflineSentence());
      QTest::mouseClick(window.FootLine(), Qt::LeftButton);
      EXPECT_TRUE(window.FootLine()->isHidden());
    }
    carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
    asker.answers = {carvelle::Answer::kNo};
    window.close();
  }
  EmptyFolders();
}

}  // namespace
