#pragma once

#include <QByteArray>

// Flags and constants shared by the protocol code.
namespace Declarations {

// The header of every SysEx message the editor sends: F0 01 30.
extern QByteArray QHEAD;

// Restores the start-up values (for tests).
void Reset();

}  // namespace Declarations

namespace Declarations {

// An option kept in the MIDI port file and written back as it was read;
// nothing consults it.
extern bool XP_ON;

}  // namespace Declarations
