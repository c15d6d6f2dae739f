// The bank loader's staging of SysEx collections and bank data, fed the raw
// split of any file (not only what the file side lets through).
// Invariants: a staged program is exactly the independent unpacking of the
// last well-formed dump for its bank and slot; nothing lands outside banks
// 0..11; the placed and skipped messages add up; bank data stages whole
// banks only, byte for byte; the staged programs written as a collection
// stage again the same.
#include <map>

#include "FuzzSupport.h"
#include "IndependentUnpack.h"
#include "SessionForTest.h"
#include "model/ProgramParameters.h"
#include "services/FileLoading.h"
#include "services/TransferStaging.h"
#include "support/ProgramBytes.h"

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
}

std::vector<QByteArray> Seeds() {
  ProgramRecord program;
  QByteArray dumps;
  for (int slot = 0; slot < 16; ++slot) {
    program.SetData(carvelle_test::PatternProgram(slot));
    dumps += program.FormatProgramRom(slot % 8, slot);
  }
  QByteArray edit = program.FormatProgramRom(2, 3);
  edit[4] = 0x0C;  // a bank the staging has no place for
  return {dumps, dumps + edit, QByteArray::fromHex("F00130020000F7")};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);

  TransferStaging::StagingBanks& staging = carvelle_test::CurrentSession().staging();
  const QList<QByteArray> messages = FileLoading::SortSysexFile(bytes);
  const int count = static_cast<int>(messages.size());
  const int skipped = staging.LoadSysexColection(messages);
  std::map<std::pair<int, int>, QByteArray> expected;
  int placed = 0;
  for (const QByteArray& message : messages) {
    const QByteArray unpacked = carvelle_fuzz::IndependentUnpack(message);
    if (message.size() != 4690 || unpacked.isEmpty() || static_cast<uint8_t>(message[3]) != 0x02)
      continue;
    const int bank = static_cast<uint8_t>(message[4]);
    const int slot = static_cast<uint8_t>(message[5]);
    if (bank > 11 || slot > 127) continue;
    expected[{bank, slot}] = unpacked;
    ++placed;
  }
  Check(placed + skipped == count, "placed and skipped messages do not add up");
  int counted = 0;
  for (int bank = 0; bank < 12; ++bank) {
    const OutgoingBank& staged = *staging.staged_banks[static_cast<size_t>(bank)];
    counted += staged.program_count;
    for (int slot = 0; slot < 128; ++slot) {
      const auto it = expected.find({bank, slot});
      const ProgramRecord& program = staged.programs[static_cast<size_t>(slot)];
      Check(it == expected.end() ? !program.OK() : program.Data() == it->second,
            "a staged slot differs");
    }
  }
  Check(counted == placed, "the counts differ from the placements");
  Check(staging.staged_banks[12] == nullptr, "slot 12 was staged");

  // Round trip: the staged programs written as a SysEx collection stage
  // again as the same programs.
  QByteArray written;
  for (const auto& [where, program_bytes] : expected) {
    ProgramRecord program;
    program.SetData(program_bytes);
    written += program.FormatProgramRom(where.first, where.second);
  }
  Check(staging.LoadSysexColection(FileLoading::SortSysexFile(written)) == 0,
        "a written collection has messages it skips");
  for (const auto& [where, program_bytes] : expected) {
    const OutgoingBank& staged = *staging.staged_banks[static_cast<size_t>(where.first)];
    Check(staged.programs[static_cast<size_t>(where.second)].Data() == program_bytes,
          "a written program stages changed");
  }

  const int banks = static_cast<int>(bytes.size() / 0x80000);
  (void)staging.LoadBankColection(bytes);
  for (int bank = 0; bank < 12; ++bank) {
    const OutgoingBank& staged = *staging.staged_banks[static_cast<size_t>(bank)];
    Check(staged.has_program == (bank < banks), "a bank staged from a part of a bank");
    if (bank < banks) {
      Check(staged.programs[127].Data() == bytes.mid(bank * 0x80000 + 127 * 4096, 4096),
            "a bank's bytes moved");
    }
  }
  return 0;
}
