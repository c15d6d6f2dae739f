#pragma once

#include <cstdint>

namespace carvelle {
class EditBuffer;
}

// The path of an edited value to the edit buffer and the instrument
// (ParameterEdit.cpp).
namespace ParameterEdit {

// Stores an edited value of parameter n (0..4095) in the edit buffer and,
// when `send` is set, has the edit buffer announce it as one NRPN (`nrpn`,
// the caller's number) with the origin in force: it reaches the instrument
// only when the editor made the change (carvelle::ChangeOrigin).
// kind: 1 an edited value; 99 the value is chosen from the parameter's
// value menu (`menu_kind`, its value-text kind) and a dismissed menu ends
// the call with nothing stored or sent. The program is that of `edit`,
// whose parameter table (EditBuffer::parameters) it reads.
// The high byte of a 16-bit pair stores the whole value over both bytes in
// its own layer; the low byte alone stores and sends nothing. With layer
// sync on, parameters 0..406 and 2048..2454 are stored in both layers
// (layer A first); only the edited parameter's NRPN goes out. Switching an
// arpeggiator on (388 or 2436 above 0) first switches the sequencer off.
void SendParamChange(carvelle::EditBuffer& edit, int kind, int n, int menu_kind, int nrpn,
                     int value, bool send);

// The 16-bit form of SendParamChange, for the high byte n of a pair.
void SendParamChangeMSB(carvelle::EditBuffer& edit, int n, int nrpn, int value, bool send);

}  // namespace ParameterEdit
