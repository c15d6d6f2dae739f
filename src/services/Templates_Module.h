#pragma once

// Which template windows exist: each flag is set when its window has been
// created (opened) and cleared when it closes at quit. Hidden windows keep
// their flag.
namespace Templates_Module {

extern bool Tmpl_Poly_ON;
extern bool Tmpl_Arp_ON;
extern bool Tmpl_Filter_ON;
extern bool Tmpl_Layer_ON;
extern bool Tmpl_FX_ON;
extern bool Tmpl_Instrum_ON;

// The flag of template kind `code` (55, 77, 66, 88, 92, 102), or nullptr.
bool* FlagOf(int code);

// All flags False (start-up state).
void Reset();

}  // namespace Templates_Module
