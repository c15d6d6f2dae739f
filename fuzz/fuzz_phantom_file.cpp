// Phantom bank collection files and bank import files.
// Invariants: a refused collection leaves the collection exactly as it was;
// an accepted one holds whole banks, one per bank boundary before its
// marker, and reads back the same after it was written; a bank import of
// any bytes adds one whole bank or none, and a refusal has a reason.
#include <QFile>

#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "io/FolderFiles.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "services/PhantomRows.h"
#include "support/ProgramBytes.h"

namespace carvelle_fuzz {

namespace {

// One bank of distinct programs.
const QByteArray& Bank() {
  static const QByteArray bank = [] {
    QByteArray made;
    for (uint32_t s = 0; s < 128; ++s) made += carvelle_test::PatternProgram(s + 1);
    return made;
  }();
  return bank;
}

// One bank as a SysEx bank file: 128 program dumps.
const QByteArray& SysexBank() {
  static const QByteArray bank = [] {
    QByteArray made;
    ProgramRecord program;
    for (int s = 0; s < 128; ++s) {
      program.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(s + 1)));
      made += program.FormatProgramRom(0, s);
    }
    return made;
  }();
  return bank;
}

}  // namespace

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
}

std::vector<QByteArray> Seeds() {
  return {"endofbanksA\r\n", "endofbanks\r\nB\r\n", "xx" + QByteArray("endofbanksA\rB\r\nC"),
          "A\r\n", Bank().left(4096) + "endofbanks"};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  using Bank = PhantomRows::PhantomBank;
  const QByteArray input = carvelle_fuzz::Bytes(data, size);
  // Inputs follow one whole bank, so the marker and names come from them.
  // The file is built in place, behind the bank kept from the last input.
  static QByteArray file = carvelle_fuzz::Bank() + QByteArray(1 << 16, '\0');
  file.resize(carvelle_fuzz::Bank().size());
  file += input;

  const std::vector<Bank> before = {{"Kept", carvelle_fuzz::Bank()}};
  std::vector<Bank> read = before;
  if (PhantomRows::ReadCollection(file, before, &read).ok()) {
    Check(!read.empty() && read.size() <= PhantomRows::kMaxBanks,
          "an accepted file has no bank or too many");
    for (const Bank& bank : read)
      Check(bank.data.size() == PhantomRows::kBankBytes, "a bank is not whole");
    Check(read[0].data == carvelle_fuzz::Bank(), "the first bank is not the file's first bank");
    // One store for every input: a new one makes its 128 programs each time.
    static PhantomRows store;
    store.phantom_banks = read;
    const QString path = FolderFiles::PreferFolder() + "fuzz.phtx_banks";
    Check(store.PreSavePhantom(path).ok(), "an accepted collection was not written");
    store.phantom_banks.clear();
    std::vector<Bank> again;
    QFile written(path);
    const bool opened = written.open(QIODevice::ReadOnly);
    Check(opened && PhantomRows::ReadCollection(written, {}, &again).ok(),
          "a written collection is refused");
    Check(again.size() == read.size(), "a written collection reads back with other banks");
    for (size_t b = 0; b < read.size(); ++b) {
      Check(again[b].data == read[b].data, "a bank reads back changed");
      // Every name reads back as written: a bank without a name line of
      // its own was given one.
      Check(!read[b].name.isEmpty(), "a bank was read without a name");
      Check(again[b].name == read[b].name, "a name reads back changed");
    }
  } else {
    Check(read.size() == 1 && read[0].name == "Kept", "a refused file changed the collection");
  }

  // The bank import: the input put into a whole SysEx bank built once.
  const QByteArray sysex = carvelle_fuzz::InFixture(carvelle_fuzz::SysexBank(), input, 0, 4690);
  static PhantomRows store;
  const carvelle::Status status = store.LoadBankFromBytes(sysex, "input.syx");
  Check(store.phantom_banks.size() == (status.ok() ? 1u : 0u),
        "an import added a bank without saying so");
  if (!status.ok()) Check(!status.reason().isEmpty(), "a refused import has no reason");
  store.phantom_banks.clear();
  return 0;
}
