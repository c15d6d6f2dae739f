#include "services/TemplateWindowFlags.h"

#include "format/SessionState.h"
#include "services/TemplateStore.h"

namespace TemplateWindowFlags {

WindowFlags& State() { return carvelle::SessionState::Of<WindowFlags>(); }

bool* FlagOf(int code) {
  using carvelle::TemplateStore;
  WindowFlags& flags = State();
  switch (code) {
    case TemplateStore::kPoly:
      return &flags.Tmpl_Poly_ON;
    case TemplateStore::kArp:
      return &flags.Tmpl_Arp_ON;
    case TemplateStore::kFilter:
      return &flags.Tmpl_Filter_ON;
    case TemplateStore::kLayer:
      return &flags.Tmpl_Layer_ON;
    case TemplateStore::kFx:
      return &flags.Tmpl_FX_ON;
    case TemplateStore::kInstrument:
      return &flags.Tmpl_Instrum_ON;
    default:
      return nullptr;
  }
}

}  // namespace TemplateWindowFlags
