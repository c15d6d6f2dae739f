#pragma once

// Which template windows exist: each flag is set when its window has been
// created (opened) and cleared when it closes at quit. Hidden windows keep
// their flag.
namespace TemplateWindowFlags {

struct WindowFlags {
  bool Tmpl_Poly_ON = false;
  bool Tmpl_Arp_ON = false;
  bool Tmpl_Filter_ON = false;
  bool Tmpl_Layer_ON = false;
  bool Tmpl_FX_ON = false;
  bool Tmpl_Instrum_ON = false;
};

// This session's flags.
WindowFlags& State();

// The flag of template kind `code` (55, 77, 66, 88, 92, 102), or nullptr.
bool* FlagOf(int code);

}  // namespace TemplateWindowFlags
