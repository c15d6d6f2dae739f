/*
 * Maps a template kind code to its open flag in the session's shared WindowFlags.
 */
#include "services/TemplateWindowFlags.h"

#include "format/SessionState.h"
#include "services/TemplateStore.h"

namespace TemplateWindowFlags {

WindowFlags& State() { return carvelle::SessionState::Of<WindowFlags>(); }

// The pointer leads into the session's own flags, so writing through it changes what State()
// shows. Other codes give nullptr, which callers must test first.
bool* FlagOf(int code) {
  using carvelle::TemplateStore;
  WindowFlags& flags = State();
  switch (code) {
    case TemplateStore::kPoly:
      return &flags.poly_templates_open;
    case TemplateStore::kArp:
      return &flags.arp_templates_open;
    case TemplateStore::kFilter:
      return &flags.filter_templates_open;
    case TemplateStore::kLayer:
      return &flags.layer_templates_open;
    case TemplateStore::kFx:
      return &flags.fx_templates_open;
    case TemplateStore::kInstrument:
      return &flags.instrument_templates_open;
    default:
      return nullptr;
  }
}

}  // namespace TemplateWindowFlags
