#pragma once

#include <QByteArray>

// Dumps of test programs, built by the program's own message builders.
namespace carvelle_test {

// The edit-buffer dump (4688 bytes) and the program dump for (bank, slot)
// (4690 bytes) of a 4096-byte program, as the program's own builders make
// them.
QByteArray EditDumpOf(const QByteArray& record);
QByteArray ProgramDumpOf(const QByteArray& record, int bank, int slot);

}  // namespace carvelle_test
