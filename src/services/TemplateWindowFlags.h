#pragma once

// Which template windows exist: each flag is set when its window has been
// created (opened) and cleared when it closes at quit. Hidden windows keep
// their flag.
namespace TemplateWindowFlags {

struct WindowFlags {
  bool poly_templates_open = false;
  bool arp_templates_open = false;
  bool filter_templates_open = false;
  bool layer_templates_open = false;
  bool fx_templates_open = false;
  bool instrument_templates_open = false;
};

// This session's flags.
WindowFlags& State();

// The flag of template kind `code` (55, 77, 66, 88, 92, 102), or nullptr.
bool* FlagOf(int code);

}  // namespace TemplateWindowFlags
