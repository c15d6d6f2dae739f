/*
 * Keeps six flags at namespace scope and maps a kind code to the address of one, so a caller can
 * read or set a flag without naming it.
 */
#include "services/Templates_Module.h"

#include "format/ModuleState.h"
#include "services/TemplateStore.h"

namespace Templates_Module {

bool Tmpl_Poly_ON = false;
bool Tmpl_Arp_ON = false;
bool Tmpl_Filter_ON = false;
bool Tmpl_Layer_ON = false;
bool Tmpl_FX_ON = false;
bool Tmpl_Instrum_ON = false;

// The pointer refers to a variable with static storage, so it stays valid for the whole run, and
// Reset changes the value behind it.
bool* FlagOf(int code) {
  using carvelle::TemplateStore;
  switch (code) {
    case TemplateStore::kPoly:
      return &Tmpl_Poly_ON;
    case TemplateStore::kArp:
      return &Tmpl_Arp_ON;
    case TemplateStore::kFilter:
      return &Tmpl_Filter_ON;
    case TemplateStore::kLayer:
      return &Tmpl_Layer_ON;
    case TemplateStore::kFx:
      return &Tmpl_FX_ON;
    case TemplateStore::kInstrument:
      return &Tmpl_Instrum_ON;
    default:
      return nullptr;
  }
}

void Reset() {
  Tmpl_Poly_ON = false;
  Tmpl_Arp_ON = false;
  Tmpl_Filter_ON = false;
  Tmpl_Layer_ON = false;
  Tmpl_FX_ON = false;
  Tmpl_Instrum_ON = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Templates_Module
