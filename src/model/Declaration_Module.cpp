#include "model/Declaration_Module.h"

#include "format/ModuleState.h"

namespace Declaration_Module {

PX_program EVL_EDIT;
std::array<std::array<PX_program, kBankColumns>, kBankRows> PX_PROG;
VoiceClass COPY_LAYER;
std::array<PX_program, 129> MW_Kid;
std::vector<PX_program> TopKids;
int TopKidsCount = 0;
int Win_Open_SN = 0;
bool Win_split = false;
bool MousePad_ON = false;
int TimeIntRP = 0;
int Wood_Width = 33;

namespace {

// The bank and child tables stay as built (new records on untouched zero
// pages) until the first reset of the process. That reset leaves them:
// at a program's start the bank load fills them next, and writing them
// here too would fill them twice.
bool tables_as_built = true;

}  // namespace

void Reset() {
  EVL_EDIT = PX_program();
  if (!tables_as_built) {
    for (auto& bank : PX_PROG) bank.fill(PX_program());
    MW_Kid.fill(PX_program());
  }
  tables_as_built = false;
  COPY_LAYER = VoiceClass();
  TopKids.clear();
  TopKidsCount = 0;
  Win_Open_SN = 0;
  Win_split = false;
  MousePad_ON = false;
  TimeIntRP = 0;
  Wood_Width = 33;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Declaration_Module
