#pragma once

#include <QByteArray>

// Constants shared by the protocol code.
namespace SysexProtocol {

// The header of every SysEx message the editor sends and takes: F0 01 30.
inline QByteArray SysexHeader() { return QByteArrayLiteral("\xF0\x01\x30"); }

}  // namespace SysexProtocol
