#pragma once

#include <QString>
#include <vector>

#include "io/ResourceFiles.h"

class ProgramLibrary;
namespace carvelle {
class ProgramWriteQueue;
}  // namespace carvelle

namespace BankWrites {

// Entry points of the program write queue `queue`: each queues programs
// for slots of `bank`, shows the queue's window and returns when it has
// closed. The bank is the one the user acted on, never read
// from the current bank later.
//   The clipboard of `library`, entry k into slot first + k, slots
//   first..last.
void ExePasteToProgramBank(carvelle::ProgramWriteQueue& queue, const ProgramLibrary& library,
                           int bank, int first, int last, const QString& line1,
                           const QString& line2);
//   Entries indices[k] of `category` of `library` into slot first + k.
void ExeWriteProgramsFromLib(carvelle::ProgramWriteQueue& queue, const ProgramLibrary& library,
                             int bank, int first, int last, int category, const QString& line1,
                             const QString& line2, const std::vector<int>& indices);
//   One initialised program (the basic program of `files`) into each of
//   `targets`.
void ExeInitializeProgramsInBank(carvelle::ProgramWriteQueue& queue,
                                 carvelle::ResourceFiles::Files& files, int bank,
                                 const QString& line1, const QString& line2,
                                 const std::vector<int>& targets);

}  // namespace BankWrites
