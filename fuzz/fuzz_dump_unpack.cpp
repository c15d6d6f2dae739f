// Program and edit-buffer dump unpacking. Invariants: the codec accepts a
// message exactly when it is a well-formed dump, its check names a problem
// exactly when it refuses, and an accepted dump unpacks to the bytes of the
// independent unpacking.
#include "FuzzSupport.h"
#include "IndependentUnpack.h"
#include "format/SevenBitPacking.h"
#include "support/ProgramBytes.h"
#include "support/SimulatedInstrument.h"

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  using carvelle_test::SimulatedInstrument;
  std::vector<QByteArray> seeds;
  for (const QByteArray& record :
       {carvelle_test::PatternProgram(1), carvelle_test::FilledProgram(0x00),
        carvelle_test::FilledProgram(0xFF), carvelle_test::FilledProgram(0x80)}) {
    SimulatedInstrument::Program p{};
    std::copy(record.begin(), record.end(), p.begin());
    seeds.push_back(SimulatedInstrument::EditBufferDump(p));
    seeds.push_back(SimulatedInstrument::ProgramDump(3, 127, p));
  }
  seeds.push_back(SevenBitPacking::PackData(carvelle_test::PatternProgram(7)));  // a body alone
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray message = carvelle_fuzz::Bytes(data, size);
  const QByteArray expected = carvelle_fuzz::IndependentUnpack(message);
  const QByteArray unpacked = SevenBitPacking::UnPackData(message);
  const carvelle::Status dump = carvelle::CheckDump(message);
  carvelle_fuzz::Check(unpacked == expected, "unpacked bytes differ from the independent unpacking");
  carvelle_fuzz::Check(dump.ok() == !unpacked.isEmpty(),
                       "the dump check and the unpacker disagree");
  if (!unpacked.isEmpty()) {
    // Packing the result again gives a dump that unpacks to the same bytes.
    const QByteArray packed = SevenBitPacking::PackData(unpacked);
    const QByteArray again = SevenBitPacking::UnPackData(message.left(message.size() - 1 - 4683) +
                                                         packed + QByteArray(1, '\xF7'));
    carvelle_fuzz::Check(again == unpacked, "pack then unpack lost bytes");
  }
  return 0;
}
