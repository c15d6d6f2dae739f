/*
 * Keeps the instrument's sample list in memory and on disk, and asks the instrument for a new one.
 * Load fills the table at start-up; Save takes a received dump, swaps the table and stores the
 * dump where the next Load finds it. Each builds a fresh table and only then replaces the shared
 * pointer, so earlier holders keep an unchanged one.
 */
#include "services/CurrentSamples.h"

#include <QtDebug>

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "model/MidiOutput.h"
#include "services/FileLoading.h"
#include "services/InstrumentCheck.h"
#include "services/SettingsStore.h"

namespace layout = carvelle::resource_layout;

namespace CurrentSamples {

namespace {

// DO NOT CHANGE: the instrument's number for the sample-names request.
constexpr uint8_t kMsgSampleNamesRequest = 0x68;

// A failed write is only logged, so the session goes on with the new table.
void Store(const QString& name, const QByteArray& block) {
  const carvelle::Status written = FolderFiles::SavePrefer(name, block);
  if (!written.ok()) qWarning().noquote() << "sample list:" << written.reason();
}

}  // namespace

void SampleList::Load(carvelle::ResourceFiles::Files& files) {
  auto table = std::make_shared<SampleCatalog>();
  const QByteArray stored = FolderFiles::LoadPrefer(SettingsStore::DataSampleFile());
  // An empty or damaged stored list fails here, and the same table is then filled from the
  // built-in one.
  if (!table->LoadSampleData(stored).ok()) {
    // The built-in list is checked when it is loaded; a bad one leaves the
    // table empty and every lookup answers empty text.
    (void)table->LoadSampleData(DefaultSampleListData(files));
  }
  table_ = std::move(table);
}

carvelle::Status SampleList::Save(const EditorMemory::ProgramBanks& banks,
                                  const QByteArray& message) {
  auto table = std::make_shared<SampleCatalog>();
  // Parsing comes before the swap and both writes, so a refused dump leaves everything as it was.
  if (const carvelle::Status loaded = table->LoadSampleData(message); !loaded.ok()) return loaded;
  table_ = std::move(table);
  Store(SettingsStore::DataUserFileName(), FileLoading::AllBanksFileText(banks));
  Store(SettingsStore::DataSampleFile(), message);
  return carvelle::Status::Ok();
}

void RequestSampleNames(carvelle::Questions& questions, carvelle::MidiOutput& output) {
  if (!carvelle::CheckInstrument(questions, output, QStringLiteral("Requesting the sample list")))
    return;
  QByteArray request = carvelle::SysexHead(kMsgSampleNamesRequest);
  request.append(static_cast<char>(carvelle::kSysexEnd));
  output.SendSysex(request);
}

}  // namespace CurrentSamples
