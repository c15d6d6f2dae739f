/*
 * Decides what kind of data a file holds and adds its programs to the one shared library, then
 * tells the registered display, if there is one, to refresh. The file dialogs and the drop handler
 * fetch the bytes and end in the same import step, which tests for the library marker first, then
 * for the length of one program, then for SysEx. The Load dialog differs in trying SysEx earlier.
 * Emptying the library also happens here, after an optional save.
 */
#include "library/LibraryImport.h"

#include <optional>

#include "files/File_Manager.h"
#include "files/PX_FileTypes.h"
#include "library/LibraryFormat.h"
#include "library/NewLibrary_Module.h"
#include "library/SysexClass.h"
#include "model/Declaration_Module.h"
#include "model/ProgramFormat.h"
#include "model/Ulm_Zip.h"
#include "model/ZZZZZ.h"
#include "model/ZZZZZ_MOKBox.h"
#include "model/ModuleState.h"

namespace LibraryImport {

namespace {

using carvelle::kCategoryByte;

LibraryDisplay* display = nullptr;

// Answers of the question box.
constexpr int kCancel = 0;
constexpr int kOk = 1;

QString ProgramsTitle() { return QString("Load %1 Programs").arg(NewLibrary_Module::SYNTH_NAME); }

void ShowCategories() {
  if (display) display->DISPLAY_CATS();
}

void ShowCategoriesAndBank() {
  if (display) {
    display->DISPLAY_CATS();
    display->DISPLAY_BANK();
  }
}

bool LooksLikeLibraryFile(const QByteArray& data) {
  return data.startsWith(carvelle::LibraryFormat::kStartMarker);
}

}  // namespace

void SetDisplay(LibraryDisplay* new_display) { display = new_display; }
LibraryDisplay* Display() { return display; }

bool Import_Data(const QByteArray& data, QString* message) {
  QString note;
  if (LooksLikeLibraryFile(data)) {
    const bool loaded = NewLibrary_Module::PLIB.file_Load(data, &note);
    if (loaded) ShowCategoriesAndBank();
    if (message) *message = note;
    return loaded;
  }
  const int length = static_cast<int>(data.size());
  // The length is tested before the SysEx start byte, since a single dump is SysEx too and a raw
  // record can hold that byte value by chance. A one-program file therefore skips the sort
  // question here.
  if (length == carvelle::kProgramSize || length == carvelle::kEditDumpSize ||
      length == carvelle::kProgramDumpSize) {
    // A file of one program's length is read as that program only.
    return Load_Program_Single_to_Lib(data, message);
  }
  if (!data.contains(static_cast<char>(carvelle::kSysexStart))) {
    if (message) {
      *message = QString("%1 bytes that are no library file, no single program and no SysEx")
                     .arg(length);
    }
    return false;
  }
  // The SysEx reader says why it refused; a cancelled question says nothing.
  const bool added = Load_LibraryPrgSysex_File(data, &note);
  if (message) *message = note;
  return added;
}

bool Load_Program_Single_to_Lib(const QByteArray& data, QString* message) {
  if (message) message->clear();
  QByteArray record;
  if (data.size() == carvelle::kProgramSize) {
    record = data;
  } else if (data.size() == carvelle::kEditDumpSize || data.size() == carvelle::kProgramDumpSize) {
    // A damaged dump unpacks to some other size; the dump is then checked again just to obtain the
    // reason for the message.
    record = Ulm_Zip::UnPackData(data);
    if (record.size() != carvelle::kProgramSize) {
      (void)carvelle::CheckDump(data).Report(message);  // always a failure here
      return false;
    }
  } else {
    return false;
  }
  Library_Class& lib = NewLibrary_Module::PLIB;
  // Read as unsigned: with a signed char, a byte of 128 or more would turn negative, pass the
  // range test and be used as an index.
  int category = static_cast<uint8_t>(record[kCategoryByte]);
  if (category >= Library_Class::kCategories) {
    if (message) {
      *message = QString("program: category number %1 is above 30; it was put in \"%2\"")
                     .arg(category)
                     .arg(lib.Cat_Label[0]);
    }
    // AddItem writes the category into the record, so a byte of 40 is stored as 0 as well.
    category = 0;
  }
  (void)lib.AddItem(record, category);
  // Set before the refresh, so that the display is called with the new category already current.
  lib.Current_Cat = category;
  ShowCategories();
  return true;
}

bool Load_LibraryPrgSysex_File(const QByteArray& data, QString* message) {
  SysexClass sysex;
  const bool added = sysex.Load_To_PrgLibrary(data, message);
  if (added) ShowCategories();
  return added;
}

bool fun_New_Library(QString* message) {
  if (message) message->clear();
  Library_Class& lib = NewLibrary_Module::PLIB;
  // An empty library needs no question and still counts as emptied.
  if (lib.hasData()) {
    Declaration_Module::OKSelect = kCancel;  // without a question box: Cancel
    ZZZZZ::MOKBox("Would you like to save changes to the library?", true, true, true);
    const int answer = Declaration_Module::OKSelect;
    // NO is neither of the two answers tested here, so it falls through to the emptying without a
    // save.
    if (answer == kCancel) return false;
    // The library is emptied only once it was written: a cancelled or
    // failed save keeps every program.
    if (answer == kOk && !lib.file_Save_Library_As(QString(), message)) return false;
  }
  fun_Delete_All();
  return true;
}

bool Load_LibraryPrg_As(const QString&, QString* message) {
  if (message) message->clear();
  QByteArray data;
  if (!File_Manager::File_Load_As(ProgramsTitle(), PX_FileTypes::P6_Library().Filter(), QString(),
                                  &data)
           .Report(message)) {
    return false;
  }
  // A cancelled dialog reports no error and leaves the data empty, as does choosing an empty file;
  // both end here as success.
  if (data.isEmpty()) return true;  // cancelled
  // Load reads SysEx before a single program: one program dump is then
  // added after the sort question.
  if (!LooksLikeLibraryFile(data) && data.size() != carvelle::kProgramSize &&
      data.contains(static_cast<char>(carvelle::kSysexStart))) {
    QString note;
    const bool added = Load_LibraryPrgSysex_File(data, &note);
    // A refusal with a reason goes on to Import_Data, which can still read data of a single dump's
    // length as one program. For other lengths the SysEx reader runs again there, and its reason
    // from that run reaches the caller.
    if (added || note.isEmpty()) {  // added, or the question was cancelled
      if (message) *message = note;
      return added;
    }
  }
  return Import_Data(data, message);
}

bool Load_LibraryPrg_Import_As(const QString&, QString* message) {
  if (message) message->clear();
  using namespace PX_FileTypes;
  QByteArray data;
  if (!File_Manager::File_Load_As(
           ProgramsTitle(), Filter({&P6_Library(), &ProgramBank(), &P6_SingleProgram(), &RawSysex()}),
           QString(), &data)
           .Report(message)) {
    return false;
  }
  if (data.isEmpty()) return true;  // cancelled
  return Import_Data(data, message);
}

void fun_Delete_All() {
  Library_Class& lib = NewLibrary_Module::PLIB;
  lib.Current_Cat = 0;
  lib.ClearAll();
  // The refresh comes last, once the category and the lists have their final state.
  ShowCategories();
}

bool Drop_File_toLib(const QString& path, int, const QString&, int, QString* message) {
  if (message) message->clear();
  if (path.isEmpty()) return false;
  const QByteArray data = ZZZZZ::Open_File(path);
  // A read failure arrives as empty data, so the two cases share one message.
  if (data.isEmpty()) {
    if (message) *message = QString("%1: the file is empty or cannot be read").arg(path);
    return false;
  }
  return Import_Data(data, message);
}

void Reset() { display = nullptr; }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace LibraryImport
