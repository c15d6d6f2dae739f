// A fixed session in the running program, from empty settings and data
// folders, writes the same files byte for byte: two runs, each started and
// quit as the program does, whose changes reach every file the program
// writes. After each run every file in both folders is listed with its size
// and SHA-256 and the list compared with tests/ui/app/recorded/session-files.txt.
// With CARVELLE_RECORD=<folder> the files and the new list are written there.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/CurrentSamples.h"
#include "services/GeneratorEngine.h"
#include "services/PhantomRows.h"
#include "services/ProgramLibrary.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "services/TemplateStore.h"
#include "support/EditBufferRig.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/ui/RecordedBytes.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/PreferencesDialog.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle_test::MidiTestRig;

using carvelle_test::TriggerMenuItem;

// Starts the running program over the simulated instrument, lets `changes`
// act on it, quits as the user does (the question answered yes).
void RunOnce(const std::function<void(EditorWindow*, MidiTestRig&)>& changes) {
  carvelle_test::RenewSession();
  carvelle_test::EditBufferRig rig;
  carvelle_test::SimulatedInstrument instrument{&rig.midi().service(), MidiTestRig::kInstrumentPort};
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = carvelle_test::StartRunningProgram(shell);
  ASSERT_NE(window, nullptr);
  changes(window, rig.midi());
  rig.midi().service().DeliverPending();
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kYes};
  window->close();
  ASSERT_TRUE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
}

// "<run> <name>: <size> <sha256>" for every file in both folders.
QStringList FolderLines(int run, QList<carvelle_test::RecordedFile>* files) {
  QStringList lines;
  for (const QString& folder : {FolderFiles::AppAppPath(), FolderFiles::PreferFolder()}) {
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
      QFile file(info.absoluteFilePath());
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
      const QByteArray bytes = file.readAll();
      lines << QString("%1 %2: %3").arg(run).arg(info.fileName()).arg(carvelle_test::SizeAndHash(bytes));
      files->append({QString("run%1/%2").arg(run).arg(info.fileName()), bytes});
    }
  }
  return lines;
}

TEST(RecordedSession, AFixedSessionWritesTheRecordedFiles) {
  carvelle_test::EmptySettingsAndDataFolders();
  QStringList lines;
  QList<carvelle_test::RecordedFile> files;

  RunOnce([](EditorWindow* window, MidiTestRig& midi) {
    // A knob turned: the edit buffer, kept in the settings.
    ParameterWidget& knob = *carvelle_test::CurrentControls().drawn().controls[172];
    knob.candidate_value =
        knob.current_value == knob.max_value ? knob.min_value : knob.current_value + 1;
    knob.SendChange();
    // The edit buffer stored and named in U2 slot 6.
    ProgramRecord& slot = carvelle_test::CurrentSession().banks()[1][5];
    ASSERT_TRUE(slot.SetData(carvelle_test::CurrentSession().edit_buffer().program().Data()));
    slot.SetNameA("Recorded One");
    // A factory and an add-on slot named.
    carvelle_test::CurrentSession().banks()[4][2].SetNameA("Factory Two");
    carvelle_test::CurrentSession().banks()[8][3].SetNameA("Add On Three");
    // The library: a program added, a category renamed.
    QByteArray record = slot.Data();
    ASSERT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, 3));
    ASSERT_TRUE(carvelle_test::CurrentSession().library().SetCategoryName(4, "Recorded Pads"));
    // A snapshot of the edit buffer.
    TriggerMenuItem(window, "SnapShotAddSnapshot");
    // A phantom bank filled from U1.
    QByteArray bank;
    for (int p = 0; p < 128; ++p)
      bank += carvelle_test::CurrentSession().banks()[0][static_cast<size_t>(p)].Data();
    carvelle_test::CurrentSession().phantoms().phantom_banks.push_back({"Recorded Bank", bank});
    // The edit buffer added to each template list.
    const std::pair<const char*, int> templates[] = {
        {"TemplatesPolySequencerTemplates", carvelle::TemplateStore::kPoly},
        {"FileArpTemplates", carvelle::TemplateStore::kArp},
        {"FileFilterTemplates", carvelle::TemplateStore::kFilter},
        {"TemplatesLayerTempl", carvelle::TemplateStore::kLayer},
        {"TemplatesEffectTemplates", carvelle::TemplateStore::kFx},
        {"TemplatesInstrumentTemplates", carvelle::TemplateStore::kInstrument}};
    for (const auto& [item, code] : templates) {
      TriggerMenuItem(window, item);
      TemplateWindow* list = window->Templates().Existing(code);
      ASSERT_NE(list, nullptr) << item;
      list->AddClicked();
    }
    // Both generators shown, a row of each filter excluded.
    TriggerMenuItem(window, "OptionsMorpher");
    window->Morpher()->FilterPanel()->Engine().SetParFilter(5, true);
    TriggerMenuItem(window, "OptionsProgramGenetics");
    window->SndMut()->FilterPanel()->Engine().SetParFilter(7, true);
    // The X-Y pad opened and dragged.
    TriggerMenuItem(window, "OptionsMousePad");
    QWidget* surface = MousePad::Existing(carvelle_test::CurrentWindows())->Pad()->Surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(85, 85));
    QTest::mouseMove(surface, QPoint(120, 40));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(120, 40));
    // The instrument's sample list received.
    CurrentSamples::RequestSampleNames(carvelle_test::CurrentSession().questions(),
                                       carvelle_test::CurrentSession().output());
    midi.service().DeliverPending();
    midi.service().DeliverPending();
    // Knobs dragged vertically, chosen in the preferences window.
    TriggerMenuItem(window, "FilePreferences");
    PreferencesDialog* preferences =
        PreferencesDialog::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionIo());
    preferences->Combo(1)->setCurrentIndex(1);
    QTest::mouseClick(preferences->OkButton(), Qt::LeftButton);
    ASSERT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], 1);
  });
  lines << FolderLines(1, &files);

  // The second run changes the library again: its previous copy is kept.
  RunOnce([](EditorWindow*, MidiTestRig&) {
    QByteArray record = carvelle_test::CurrentSession().banks()[0][9].Data();
    ASSERT_TRUE(carvelle_test::CurrentSession().library().AddItem(record, 4));
  });
  lines << FolderLines(2, &files);
  carvelle_test::EmptySettingsAndDataFolders();

  carvelle_test::ExpectRecorded("session-files.txt", lines, files);
}

}  // namespace
