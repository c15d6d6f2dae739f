#pragma once

#include "io/ResourceFiles.h"
#include "model/Command.h"
#include "services/FileChooser.h"

class ProgramLibrary;

namespace carvelle {

class BankListSignals;
class EditBuffer;
class EditBufferRequests;
class ProgramWriteQueue;
struct ProgramSelection;

// Carries out one program command on the slot the request names. A slot
// that holds no stored program is left alone. An initialised program is the
// basic program of `files`, written through the write queue's output; the
// editor's edit buffer is `edit` (a write of a slot resets its undo
// history); the instrument's edit buffer is asked for
// through `requests`; loads and saves ask for their file through `chooser`,
// and the commands ask and tell through its questions;
// copy and paste go through the program clipboard of `library`, a paste
// into the bank through the write queue `queue`, whose stored banks hold
// the slots the commands read and write; a changed slot is
// announced on `bank_lists`; the send of the current slot sends the current
// program of `selection`, whatever slot the request names.
void RunProgramCommand(FileChooser::Chooser& chooser, ResourceFiles::Files& files, EditBuffer& edit,
                       EditBufferRequests& requests, ProgramLibrary& library,
                       ProgramWriteQueue& queue, BankListSignals& bank_lists,
                       const ProgramSelection& selection, const ProgramRequest& request);

// Runs the program commands of `message` and drops the main window's
// commands: the handler where no main window exists.
void RunProgramCommands(FileChooser::Chooser& chooser, ResourceFiles::Files& files,
                        EditBuffer& edit, EditBufferRequests& requests, ProgramLibrary& library,
                        ProgramWriteQueue& queue, BankListSignals& bank_lists,
                        const ProgramSelection& selection, const CommandMessage& message);

}  // namespace carvelle
