#include "library/LibraryImport.h"

#include "library/LibraryFormat.h"
#include "library/NewLibrary_Module.h"
#include "library/SysexClass.h"
#include "model/ProgramFormat.h"
#include "model/Ulm_Zip.h"

namespace LibraryImport {

namespace {

using carvelle::kCategoryByte;

LibraryDisplay* display = nullptr;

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

bool Import_Data(const QByteArray& data, QString* message) {
  QString note;
  if (LooksLikeLibraryFile(data)) {
    const bool loaded = NewLibrary_Module::PLIB.file_Load(data, &note);
    if (loaded) ShowCategoriesAndBank();
    if (message) *message = note;
    return loaded;
  }
  const int length = static_cast<int>(data.size());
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
    record = Ulm_Zip::UnPackData(data);
    if (record.size() != carvelle::kProgramSize) {
      if (message) *message = carvelle::DumpProblem(data);
      return false;
    }
  } else {
    return false;
  }
  Library_Class& lib = NewLibrary_Module::PLIB;
  int category = static_cast<uint8_t>(record[kCategoryByte]);
  if (category >= Library_Class::kCategories) {
    if (message) {
      *message = QString("program: category number %1 is above 30; it was put in \"%2\"")
                     .arg(category)
                     .arg(lib.Cat_Label[0]);
    }
    category = 0;
  }
  (void)lib.AddItem(record, category);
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

void Reset() { display = nullptr; }

}  // namespace LibraryImport
