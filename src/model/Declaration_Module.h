#pragma once

#include <QByteArray>
#include <array>
#include <vector>

#include "model/MenuItem.h"
#include "model/PX_program.h"
#include "model/VoiceClass.h"

// The shared objects of the editor, created at start-up and alive until
// quit. Everything runs on the GUI thread; there is no locking.
namespace Declaration_Module {

// The edit buffer: the program the main window shows and the destination
// of every parameter change. Initialised from the basic program at
// start-up and never replaced.
extern PX_program EVL_EDIT;

// The stored copy of the instrument's banks: row = bank 0..11 (User 0..3,
// Factory 4..7, Add-on 8..11), column = program 0..127. Row 12 holds the
// genetics offspring copies for listing; column 128 is never used.
inline constexpr int kBankRows = 13;
inline constexpr int kBankColumns = 129;
extern std::array<std::array<PX_program, kBankColumns>, kBankRows> PX_PROG;

// The layer clipboard: empty (no data) until a layer is copied.
extern VoiceClass COPY_LAYER;

// The root of the pop-up menu built and shown last. Every builder of a
// pop-up menu puts a new, empty root here, builds into it and pops it up
// (carvelle::PopUpMenu); it stays until the next builder replaces it.
// Empty at start. Defined with the menu code in MenuItem.cpp.
extern carvelle::MenuItem BaseMenu;

// The genetics generator's offspring (0..127 used) and its list of top
// offspring with their count.
extern std::array<PX_program, 129> MW_Kid;
extern std::vector<PX_program> TopKids;
extern int TopKidsCount;

// Window flags read across subsystems.
extern int Win_Open_SN;    // 1 once the snapshot window was opened
extern bool Win_split;     // split-point window open
extern bool MousePad_ON;   // XY pad window opened once
extern int TimeIntRP;      // bank-receive interval, in 10 ms units
extern int Wood_Width;     // width of the wood side panels, 33

// Restores every object to its start-up state (tests). The edit buffer is
// left unloaded; start-up loads the basic program into it (INITIALIZE).
void Reset();

}  // namespace Declaration_Module
