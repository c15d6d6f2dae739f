#pragma once

#include <QByteArray>
#include <QString>

// Filling the library from files and emptying it: the rules behind the
// library list's New, Load, Import and file drops. The list carries these
// under the same names; the window shows *message when it is not empty (a
// cancelled dialog leaves it empty). Every load adds to what the library
// holds, checks the whole data first and adds nothing when it refuses it.
namespace LibraryImport {

// The window that shows the library: its current category and the bank.
class LibraryDisplay {
 public:
  virtual ~LibraryDisplay() = default;
  virtual void DISPLAY_CATS() = 0;
  virtual void DISPLAY_BANK() = 0;
};
// nullptr removes the display; a registered one must stay valid until then.
void SetDisplay(LibraryDisplay* display);
// The registered display, or nullptr.
LibraryDisplay* Display();

// Tries a library file, then a single program, then SysEx program dumps.
// Data that starts like a library file is read only as one. True when
// programs were added.
bool Import_Data(const QByteArray& data, QString* message);
// One program: a 4096-byte record, a 4688-byte edit-buffer dump or a
// 4690-byte program dump. It goes to the category of its byte 413 (0 when
// that is above 30), which becomes the current category. False for any
// other length or a damaged dump (with the reason when the length fitted).
bool Load_Program_Single_to_Lib(const QByteArray& data, QString* message);
// The program dumps of SysEx data, after the sort question.
bool Load_LibraryPrgSysex_File(const QByteArray& data, QString* message);

// New: when the library holds programs, asks whether to save it first
// (Cancel, OK, NO). It is emptied after NO, or after OK once the save
// dialog wrote the file; a cancelled or failed save keeps everything.
// True when the library was emptied.
bool fun_New_Library(QString* message);
// Load (library files only in the dialog's filter): a library file, else
// SysEx program dumps (after the sort question), else one program. True
// also for a cancelled dialog.
bool Load_LibraryPrg_As(const QString& unused, QString* message);
// Import (library, bank, single-program and SysEx files): Import_Data of
// the chosen file. True also for a cancelled dialog.
bool Load_LibraryPrg_Import_As(const QString& unused, QString* message);

// Empties every category (the names stay), makes category 0 current and
// shows it.
void fun_Delete_All();
// A file dropped on the library list: read whole and imported. The last
// three arguments are not used. False for an empty path (no message).
bool Drop_File_toLib(const QString& path, int action, const QString& kind, int bank, QString* message);

// Restores the start-up state (tests).
void Reset();

}  // namespace LibraryImport
