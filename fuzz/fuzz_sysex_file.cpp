// SysEx files: the split into messages, the program bank file reader and
// the all-banks import. Invariants: every split message runs from an F0 to
// the first F7 after it; a refused bank file leaves the slots untouched
// and an accepted one reads each 4690-byte message as an independent
// unpacking does; the import hands the loader only well-formed program
// dumps of banks 0..11, slots 0..127; an accepted bank written back reads
// the same. Inputs are small: they go into a whole bank file built once,
// whose first slots hold program dumps and the others short messages (a
// bank file may skip a slot that way), so that a file the reader accepts
// is a few kilobytes.
#include "FuzzSupport.h"
#include "IndependentUnpack.h"
#include "SessionForTest.h"
#include "model/ProgramParameters.h"
#include "services/BankLoaderSignals.h"
#include "services/FileLoading.h"
#include "support/ProgramBytes.h"

namespace {

// What the import handed the bank loader.
struct Loader {
  QList<QByteArray> messages;
};

Loader g_loader;

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  QObject::connect(
      &carvelle_test::CurrentSession().bank_loader(), &carvelle::BankLoaderSignals::SysexLoaded,
      [](const QList<QByteArray>& dumps, const QString&, int) { g_loader.messages = dumps; });
}

// Small inputs put into a bank file built once (see InFixture).
std::vector<QByteArray> Seeds() {
  return {QByteArray("\x03\x00\x05\xF0\x01\x30\x02", 7), QByteArray("\x02\x24\x00\xF0\x7E\x7F\x06\x01\xF7", 9),
          QByteArray("\x01\x00\xF0\x01\x02\xF7\xAA\xF0\xF7", 9), QByteArray("\x00\xF0\x01\x30\x02\xF7", 6)};
}

}  // namespace carvelle_fuzz

namespace {

// Program dumps in the first slots of the fixture; the other slots hold this
// message (not a program dump, so the reader leaves its slot empty).
constexpr int kDumpsInFixture = 4;
const QByteArray kSkippedSlot("\xF0\x7E\x7F\x06\x01\xF7", 6);

const QByteArray& Fixture() {
  static const QByteArray bank = [] {
    ProgramRecord program;
    QByteArray made;
    for (int slot = 0; slot < 128; ++slot) {
      if (slot < kDumpsInFixture) {
        program.SetData(carvelle_test::PatternProgram(slot));
        made += program.FormatProgramRom(4, slot);
      } else {
        made += kSkippedSlot;
      }
    }
    return made;
  }();
  return bank;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::InFixture(Fixture(), carvelle_fuzz::Bytes(data, size), 0, 4690);

  const QList<QByteArray> messages = FileLoading::SortSysexFile(bytes);
  for (const QByteArray& message : messages) {
    Check(message.front() == '\xF0' && message.back() == '\xF7', "a message without its frame");
    Check(message.indexOf('\xF7') == message.size() - 1, "a message runs past its first F7");
  }

  std::array<QByteArray, 128> programs;
  programs[0] = "untouched";
  if (FileLoading::ReadBankFile(bytes, &programs).ok()) {
    for (int slot = 0; slot < 128; ++slot) {
      const QByteArray& message = messages[slot];
      const QByteArray expected =
          message.size() == 4690 ? carvelle_fuzz::IndependentUnpack(message) : QByteArray();
      Check(programs[static_cast<size_t>(slot)] == expected, "a slot differs from its message");
    }
    // Round trip: the slots written as a bank file (an empty slot as a
    // skipped message) read back the same.
    QByteArray written;
    for (int slot = 0; slot < 128; ++slot) {
      const QByteArray& read = programs[static_cast<size_t>(slot)];
      if (read.isEmpty()) {
        written += kSkippedSlot;
        continue;
      }
      ProgramRecord program;
      program.SetData(read);
      written += program.FormatProgramRom(4, slot);
    }
    std::array<QByteArray, 128> again;
    Check(FileLoading::ReadBankFile(written, &again).ok(), "a written bank file is refused");
    for (int slot = 0; slot < 128; ++slot) {
      Check(again[static_cast<size_t>(slot)] == programs[static_cast<size_t>(slot)],
            "a slot reads back changed");
    }
  } else {
    Check(programs[0] == "untouched", "a refused bank file wrote a slot");
  }

  g_loader.messages.clear();
  if (FileLoading::LoadSysexFileToBanks(carvelle_test::CurrentSession().bank_loader(), bytes,
                                        QString())) {
    Check(!g_loader.messages.isEmpty(), "the loader was given nothing");
    for (const QByteArray& message : g_loader.messages) {
      Check(!carvelle_fuzz::IndependentUnpack(message).isEmpty(), "not a program dump");
      Check(message.size() == 4690, "not a program dump");
      Check(static_cast<uint8_t>(message[4]) < 12 && static_cast<uint8_t>(message[5]) < 128,
            "a bank or slot the loader cannot file");
    }
  } else {
    Check(g_loader.messages.isEmpty(), "a refused file reached the loader");
  }
  return 0;
}
