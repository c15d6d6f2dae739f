#include "model/Declaration_Module.h"

#include <cstring>

#include "model/ModuleState.h"

namespace Declaration_Module {

PX_program EVL_EDIT;
std::array<std::array<PX_program, kBankColumns>, kBankRows> PX_PROG;
QByteArray MIDIOutXBuffer;
VoiceClass COPY_LAYER;
int OKSelect = 0;
std::array<PX_program, 129> MW_Kid;
std::vector<PX_program> TopKids;
int TopKidsCount = 0;
int Win_GENE = 0;
int Win_Open_SN = 0;
bool Win_split = false;
bool Win_Sample = false;
bool MousePad_ON = false;
int TimeIntRP = 0;
int Wood_Width = 33;

namespace {

// A record as constructed: nothing loaded, no byte or field set.
bool IsNew(const PX_program& program) {
  static constexpr std::array<uint8_t, carvelle::kProgramSize> kZero{};
  return !program.OK() && !program.Dirty && program.BN == 0 && program.PR == 0 &&
         program.SequencerState == 0 && program.EditB_ON == 0 &&
         std::memcmp(program.DATA.data(), kZero.data(), kZero.size()) == 0;
}

// Only the records that are not new are written: at a program's start the
// tables are new (never touched), and the bank files fill them next.
template <std::size_t N>
void Clear(std::array<PX_program, N>& records) {
  for (PX_program& record : records) {
    if (!IsNew(record)) record = PX_program();
  }
}

}  // namespace

void Reset() {
  EVL_EDIT = PX_program();
  for (auto& bank : PX_PROG) Clear(bank);
  MIDIOutXBuffer.clear();
  COPY_LAYER = VoiceClass();
  OKSelect = 0;
  Clear(MW_Kid);
  TopKids.clear();
  TopKidsCount = 0;
  Win_GENE = 0;
  Win_Open_SN = 0;
  Win_split = false;
  Win_Sample = false;
  MousePad_ON = false;
  TimeIntRP = 0;
  Wood_Width = 33;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Declaration_Module
