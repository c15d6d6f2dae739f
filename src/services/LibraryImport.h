#pragma once

#include <QByteArray>
#include <QString>

#include "format/Status.h"

class ProgramLibrary;
namespace carvelle {
class LibrarySignals;
class Questions;
}

// Filling the program library from files and emptying it: the rules behind the
// library list's New, Load, Import and file drops. The list carries these
// under the same names. Every load adds to what the library holds, checks
// the whole data first and adds nothing when it refuses it.
//
// Each returns a carvelle::Status: a failure's reason is for the user. A
// success may leave a note for the user too ("2 program(s) ... were put
// in ..."): *note is set on success (empty when there is nothing to say)
// and left as it was on failure. A cancelled dialog or question is a
// success that adds nothing and leaves no note. Each acts on the `library`
// it is handed; each that changes the library or its current category
// announces it through `library_signals`.
namespace FileChooser {
class Chooser;
}

namespace LibraryImport {

// What to show the user after one of these: a failure's reason, or the
// note of a success (empty: nothing to show).
inline const QString& MessageOf(const carvelle::Status& status, const QString& note) {
  return status.ok() ? note : status.reason();
}

// Tries a library file, then a single program, then SysEx program dumps.
// Data that starts like a library file is read only as one.
carvelle::Status ImportData(carvelle::Questions& questions, ProgramLibrary& library,
                            carvelle::LibrarySignals& library_signals, const QByteArray& data,
                            QString* note);
// One program: a 4096-byte record, a 4688-byte edit-buffer dump or a
// 4690-byte program dump. It goes to the category of its byte 413 (0 when
// that is above 30, with a note), which becomes the current category.
// Fails for any other length or a damaged dump.
carvelle::Status LoadProgramSingleToLib(ProgramLibrary& library,
                                        carvelle::LibrarySignals& library_signals,
                                        const QByteArray& data, QString* note);
// The program dumps of SysEx data, after the sort question asked through
// `questions` (SysexImport::LoadToPrgLibrary).
carvelle::Status LoadLibraryPrgSysexFile(carvelle::Questions& questions, ProgramLibrary& library,
                                         carvelle::LibrarySignals& library_signals,
                                         const QByteArray& data, QString* note);

// New, Load and Import open their dialogs through `chooser` and ask
// through its questions.
//
// New: when the library holds programs, asks whether to save it first
// (Cancel, OK, NO). It is emptied after NO, or after OK once the save
// dialog wrote the file; a cancelled or failed save keeps everything (a
// failed one fails with its reason).
carvelle::Status NewLibrary(FileChooser::Chooser& chooser, ProgramLibrary& library,
                            carvelle::LibrarySignals& library_signals);
// Load (library files only in the dialog's filter): a library file, else
// SysEx program dumps (after the sort question), else one program.
carvelle::Status LoadLibraryPrgAs(FileChooser::Chooser& chooser, ProgramLibrary& library,
                                  carvelle::LibrarySignals& library_signals, const QString& unused,
                                  QString* note);
// Import (library, bank, single-program and SysEx files): ImportData of
// the chosen file.
carvelle::Status LoadLibraryPrgImportAs(FileChooser::Chooser& chooser, ProgramLibrary& library,
                                        carvelle::LibrarySignals& library_signals,
                                        const QString& unused, QString* note);

// Empties every category (the names stay), makes category 0 current and
// shows it.
void DeleteAll(ProgramLibrary& library, carvelle::LibrarySignals& library_signals);
// A file dropped on the library list: read whole and imported. The last
// three arguments are not used. An empty path does nothing.
carvelle::Status DropFileToLib(carvelle::Questions& questions, ProgramLibrary& library,
                               carvelle::LibrarySignals& library_signals, const QString& path,
                               int action, const QString& kind, int bank, QString* note);

}  // namespace LibraryImport
