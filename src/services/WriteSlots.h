#pragma once

#include <QString>

namespace EditorMemory {
class ProgramBanks;
}

// Writing the edit buffer into one slot of the instrument, as the write
// dialog's instrument panel does it.
namespace carvelle {

class BankListSignals;
class EditBuffer;
class MidiOutput;
struct ProgramSelection;
class Questions;

// Stores `name` (cut or padded to 20 bytes) and `category` in the program
// of the edit buffer `edit`, writes it into slot (bank, slot) of the instrument (through
// `output`) and of the stored `banks`, refreshes that bank's lists and makes the slot the current
// program of `selection` (nothing more is sent), both announced on
// `bank_lists`. A slot that holds a program is replaced
// only after "Replace " + its label + its name + "?" was answered Yes.
// Returns false, changing and sending nothing, for a bank outside 0..7, a
// slot outside 0..127, or a No. The question is asked through `questions`.
bool WriteEditBufferToSlot(EditorMemory::ProgramBanks& banks, EditBuffer& edit,
                           Questions& questions, MidiOutput& output, ProgramSelection& selection,
                           BankListSignals& bank_lists, const QString& name, int category, int bank,
                           int slot);

}  // namespace carvelle
