// The settings files against a full disk at quit and against the leftovers
// of a save that a kill interrupted, seen at the next start.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <utility>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/SafeWrite.h"
#include "services/MidiPorts.h"
#include "services/QuitSequence.h"
#include "services/SettingsStore.h"
#include "services/StartSteps.h"
#include "support/FileSizeLimit.h"
#include "support/MidiTestRig.h"
#include "support/QuitAnswers.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class SaveAtQuitAndStart : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    for (const QString& folder : {Config(), Data()}) QDir(folder).removeRecursively();
    ResetAll();
  }
  static void ResetAll() {
    carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
    carvelle_test::CurrentSession().settings() = SettingsStore::Files{};
    carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
  }
  static QString Config() { return FolderFiles::AppAppPath(); }
  static QString Data() { return FolderFiles::PreferFolder(); }
  static QStringList FilesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
  }
};

// The INI file cannot be written (its start path makes it too large for the
// room left); quit names that file, and the MIDI port file and the
// preferences written before and after it are saved.
TEST_F(SaveAtQuitAndStart, QuitOnAFullDiskNamesTheFileAndSavesTheOthers) {
  for (const char* name : {"zezid.ini", "kvoulmpx.ini", "carvpf.ini"}) {
    ASSERT_TRUE(carvelle::SafeWrite::WriteText(Config() + name, QString("old %1\n").arg(name)));
  }
  carvelle_test::CurrentSession().settings().OwnIniValues().default_path =
      QString(2000, QLatin1Char('p'));
  carvelle_test::SessionMidi().ports.in_port_name = "Synth In";
  carvelle_test::SessionIo().preferences.preference_values[20] = 4321;

  const QString report = carvelle_test::RunWithFileSizeLimit(1000, [] {
    return carvelle_test::QuitAnswering().failures.join(QLatin1Char('\n'));
  });
  const QStringList failures = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(failures.size(), 1) << report.toStdString();
  EXPECT_TRUE(failures[0].contains(Config() + "zezid.ini")) << report.toStdString();
  EXPECT_EQ(Contents(Config() + "zezid.ini"), "old zezid.ini\n");
  EXPECT_TRUE(Contents(Config() + "kvoulmpx.ini").contains("Synth In"));
  EXPECT_TRUE(Contents(Config() + "carvpf.ini").contains("\n4321\n"));
  EXPECT_EQ(FilesIn(Config()), (QStringList{"carvpf.ini", "kvoulmpx.ini", "zezid.ini"}));
}

// A kill between writing and renaming leaves "<file>.XXXXXX" beside the
// file. The next start removes those of our own files in both folders and
// touches nothing else.
TEST_F(SaveAtQuitAndStart, StartRemovesLeftoversOfAnInterruptedSaveOnly) {
  const QStringList config_leftovers = {"zezid.ini.SiEohC", "kvoulmpx.ini.MhIUao",
                                        "carvpf.ini.qwErty"};
  const QStringList data_leftovers = {"zizirar_i_user.dat.AbCdEf", "Basic Program.XyZabc"};
  const QStringList config_kept = {"kvoulmpx.ini", "zezid.ini.backup1", "notes.txt.AbCdEf"};
  const QStringList data_kept = {"My sounds.syx", "My sounds.syx.AbCdEf", "zizirar_i_user.dat"};
  // Left by an earlier run: an hour old, so that the start's own time never
  // falls in the same millisecond.
  auto leave = [](const QString& path, const QString& text) {
    ASSERT_TRUE(carvelle::SafeWrite::WriteText(path, text));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
  };
  for (const QString& name : config_leftovers + config_kept) leave(Config() + name, name);
  for (const QString& name : data_leftovers + data_kept) leave(Data() + name, name);

  QStringList problems;
  StartSteps::StartMeUp(carvelle_test::CurrentSession().start_steps(), carvelle_test::SessionIo(),
                        carvelle_test::CurrentSession().settings(), carvelle_test::SessionMidi(),
                        &problems);

  QStringList expected_config = config_kept;
  expected_config.sort();
  QStringList expected_data = data_kept;
  expected_data.sort();
  EXPECT_EQ(FilesIn(Config()), expected_config);
  EXPECT_EQ(FilesIn(Data()), expected_data);
  for (const QString& name : data_kept) EXPECT_EQ(Contents(Data() + name), name.toUtf8());
}

// A kill during quit can leave the temporary file of any file the program
// writes. The next start removes every one of them, older than the start;
// a temporary file changed since (a save under way) stays.
TEST_F(SaveAtQuitAndStart, StartRemovesTheLeftoversOfEveryFileTheProgramWrites) {
  const QStringList config_files = {"zezid.ini", "kvoulmpx.ini", "carvpf.ini"};
  const QStringList data_files = {
      "zizirar_i_user.dat", "zizirar_i_factory.dat", "rozovur__x_add_on.dat", "zizirar_i_smp.dat",
      "Basic Program",      "pxsnap.ini",            "proxlib.ini",           "proxlib.ini.bak",
      "pxphantombanks.dat", "pxseqpolylib.ini",      "pxarplib.ini",          "pxfltlib.ini",
      "pxfxlib.ini",        "pxlaylib.ini",          "pxinsttemp.ini",        "soundGen.prfn",
      "soundMorph.prfn",    "soundPad.prfn"};
  const QDateTime now = QDateTime::currentDateTime();
  auto leave = [](const QString& path, const QDateTime& when) {
    ASSERT_TRUE(carvelle::SafeWrite::WriteText(path, "partial"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  };
  for (const auto& [folder, names] : {std::pair{Config(), config_files}, std::pair{Data(), data_files}}) {
    for (const QString& name : names) {
      leave(folder + name + ".AbCdEf", now.addSecs(-3600));
      leave(folder + name + ".UnDerWay", now.addSecs(-3600));  // not our writer's form
      leave(folder + name + ".QwErTy", now.addSecs(3600));
    }
  }
  QStringList problems;
  StartSteps::StartMeUp(carvelle_test::CurrentSession().start_steps(), carvelle_test::SessionIo(),
                        carvelle_test::CurrentSession().settings(), carvelle_test::SessionMidi(),
                        &problems);
  for (const auto& [folder, names] : {std::pair{Config(), config_files}, std::pair{Data(), data_files}}) {
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_FALSE(QFile::exists(folder + name + ".AbCdEf"));
      EXPECT_TRUE(QFile::exists(folder + name + ".UnDerWay"));
      EXPECT_TRUE(QFile::exists(folder + name + ".QwErTy"));
    }
  }
}

// Staying after a failed save leaves the program as it was before the quit:
// the ports the quit closed open again, a port that was closed stays closed,
// and the quit that goes through closes them.
TEST_F(SaveAtQuitAndStart, StayingAfterAFailedSaveOpensThePortsTheQuitClosed) {
  for (const bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard open" : "keyboard closed");
    carvelle_test::MidiTestRig rig;
    if (keyboard) rig.OpenKeyboard();
    const int keyboard_port = rig.service().OpenInputIndex(carvelle::PortRole::kKeyboard);
    ASSERT_EQ(keyboard_port, keyboard ? 1 : -1);
    for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
      QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(),
                                static_cast<QuitSequence::QuitStep>(i),
                                [] { return carvelle::Status::Ok(); });
    }
    QuitSequence::SetQuitStep(
        carvelle_test::CurrentSession().quit_steps(), QuitSequence::QuitStep::kCloseMidi, [] {
          return MidiPorts::CloseMidi(carvelle_test::SessionMidi(),
                                      carvelle_test::CurrentSession().settings());
        });
    QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(),
                              QuitSequence::QuitStep::kSaveLibrary,
                              [] { return carvelle::Status::Error("disk full"); });

    const carvelle_test::QuitOutcome stayed = carvelle_test::QuitAnswering(false);
    EXPECT_TRUE(stayed.stays);
    EXPECT_EQ(stayed.failures, QStringList{"library: disk full"});
    EXPECT_EQ(rig.service().OpenOutputIndex(), 0);
    EXPECT_EQ(rig.service().OpenInputIndex(carvelle::PortRole::kInstrument), 0);
    EXPECT_EQ(rig.service().OpenInputIndex(carvelle::PortRole::kKeyboard), keyboard_port);

    EXPECT_FALSE(carvelle_test::QuitAnswering(true).stays);
    EXPECT_EQ(rig.service().OpenOutputIndex(), -1);
    EXPECT_EQ(rig.service().OpenInputIndex(carvelle::PortRole::kInstrument), -1);
    EXPECT_EQ(rig.service().OpenInputIndex(carvelle::PortRole::kKeyboard), -1);
    ResetAll();
  }
}

// With no one to answer "Are you sure you want to exit?" (no window to ask
// in), the program neither quits nor saves.
TEST_F(SaveAtQuitAndStart, WithNoOneToAskTheProgramStaysAndSavesNothing) {
  int ran = 0;
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(),
                              static_cast<QuitSequence::QuitStep>(i), [&ran] {
                                ++ran;
                                return carvelle::Status::Ok();
                              });
  }
  EXPECT_TRUE(QuitSequence::QuitApp(
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().quit_steps(),
      carvelle_test::SessionIo(), carvelle_test::CurrentSession().settings(),
      carvelle_test::SessionMidi()));
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
}

// The system asking the program to end answers "Are you sure you want to
// exit?": every step saves without it. A save that fails is still told,
// and a user who stays there is asked the next time.
TEST_F(SaveAtQuitAndStart, AnEndTheSystemAskedForSavesWithoutTheExitQuestion) {
  QuitSequence::Steps& steps = carvelle_test::CurrentSession().quit_steps();
  const auto quit = [&steps] {
    return QuitSequence::QuitApp(carvelle_test::CurrentSession().questions(), steps,
                                 carvelle_test::SessionIo(), carvelle_test::CurrentSession().settings(),
                                 carvelle_test::SessionMidi());
  };
  int ran = 0;
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    QuitSequence::SetQuitStep(steps, static_cast<QuitSequence::QuitStep>(i), [&ran] {
      ++ran;
      return carvelle::Status::Ok();
    });
  }
  QuitSequence::SetQuitStep(steps, QuitSequence::QuitStep::kSaveLibrary, [&ran] {
    ++ran;
    return carvelle::Status::Error("disk full");
  });
  carvelle_test::ScriptedAsker asker(carvelle_test::CurrentSession().questions());
  asker.answers = {carvelle::Answer::kNo};  // "Quit anyway?": no, stays

  steps.exit_requested = true;
  EXPECT_TRUE(quit());
  EXPECT_EQ(ran, QuitSequence::kQuitStepCount);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0], QuitSequence::QuitDespiteQuestion({"library: disk full"}));
  EXPECT_FALSE(steps.exit_requested);

  asker.Forget();
  asker.answers = {carvelle::Answer::kNo};  // "Are you sure you want to exit?": no
  EXPECT_TRUE(quit());
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0], QuitSequence::ExitQuestion());
  EXPECT_EQ(ran, QuitSequence::kQuitStepCount);
}

}  // namespace
