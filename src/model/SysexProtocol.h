#pragma once

#include <QByteArray>

// Flags and constants shared by the protocol code.
namespace SysexProtocol {

struct ProtocolFlags {
  // The header of every SysEx message the editor sends: F0 01 30.
  QByteArray sysex_header = QByteArray::fromHex("F00130");

  // An option kept in the MIDI port file and written back as it was read;
  // nothing consults it.
  bool xp_option = false;
};

// This session's flags.
ProtocolFlags& State();

}  // namespace SysexProtocol
