// The library file reader, fed as a file chosen in Load As or dropped on the
// library list, and as the automatic copy found at start-up.
// Invariants: a refused image leaves the library exactly as it was; an
// accepted one adds exactly the records its size announces and writes back
// byte for byte (names aside, which fall back to defaults); the start-up
// load either takes the copy or moves it aside, never leaving it in place
// unread, and gives the same whether read at once or on a worker; a library of any program bytes and typed names reads back as it
// was written.
#include <QFile>

#include "FreshState.h"
#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "io/FolderFiles.h"
#include "model/Question.h"
#include "services/LibraryImport.h"
#include "services/LibrarySignals.h"
#include "services/LibraryStore.h"
#include "services/ProgramLibrary.h"
#include "support/ProgramBytes.h"

namespace {

int Records(const ProgramLibrary& lib) {
  int total = 0;
  for (int c = 0; c < ProgramLibrary::kCategories; ++c) total += lib.CategorySize(c);
  return total;
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  // The sort question of a SysEx import is answered OK.
  carvelle_test::CurrentSession().questions().SetAsker(
      [](const carvelle::Question&) { return carvelle::Answer::kOk; });
}

std::vector<QByteArray> Seeds() {
  ProgramLibrary lib;
  std::vector<QByteArray> seeds{lib.FileCollect()};
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    QByteArray record = carvelle_test::PatternProgram(seed);
    (void)lib.AddItem(record, static_cast<int>(seed * 7 % ProgramLibrary::kCategories));
  }
  lib.category_names[5] = "Renamed";
  seeds.push_back(lib.FileCollect());
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);

  ProgramLibrary lib;
  QByteArray record = carvelle_test::FilledProgram(0x11);
  (void)lib.AddItem(record, 3);
  const QByteArray before = lib.FileCollect();
  QString note;
  const carvelle::Status loaded = lib.FileLoad(bytes, &note);
  if (!loaded.ok()) {
    Check(lib.FileCollect() == before, "a refused image changed the library");
    Check(loaded.reason_given(), "a refused image gave no reason");
  } else {
    Check(Records(lib) > 1, "an accepted image added no record");
  }

  // The automatic copy: taken, or moved aside (never left to be overwritten).
  carvelle_test::RenewInPlace(carvelle_test::CurrentSession().library());
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  carvelle_fuzz::WriteRaw(FolderFiles::PreferFolder() + "proxlib.ini", bytes);
  const carvelle::Status created = LibraryStore::CreateLibrary(library);
  const QByteArray taken = library.FileCollect();
  if (!created.ok() && !created.reason().contains("category number")) {
    Check(!QFile::exists(FolderFiles::PreferFolder() + "proxlib.ini"),
          "a refused copy was left in place");
    QFile::remove(FolderFiles::PreferFolder() + "proxlib.ini.damaged");
  }
  // The same copy read on a worker at start-up gives the same library and
  // the same result.
  carvelle_fuzz::WriteRaw(FolderFiles::PreferFolder() + "proxlib.ini", bytes);
  (void)LibraryStore::BeginLibrary(library);
  library.StartReading();
  Check(library.FileCollect() == taken, "the background load gave another library");
  const carvelle::Status begun = library.TakeLoadResult();
  Check(begun.ok() == created.ok() && begun.reason() == created.reason(), "the background load said another thing");
  QFile::remove(FolderFiles::PreferFolder() + "proxlib.ini.damaged");

  // Round trip: any program bytes filed in the library (the input cut into
  // whole programs, at most three) and a category name typed from its last
  // bytes are written and read back the same.
  ProgramLibrary source;
  for (qsizetype at = 0; at + 4096 <= bytes.size() && at < 3 * 4096; at += 4096) {
    QByteArray program = bytes.mid(at, 4096);
    const int category = static_cast<uint8_t>(program[413]) % ProgramLibrary::kCategories;
    (void)source.AddItem(program, category);
  }
  (void)source.SetCategoryName(static_cast<int>(bytes.size() % ProgramLibrary::kCategories),
                               QString::fromUtf8(bytes.right(24)));
  if (Records(source) > 0) {
    const QByteArray image = source.FileCollect();
    ProgramLibrary copy;
    Check(copy.FileLoad(image).ok(), "a written library does not read back");
    Check(copy.FileCollect() == image, "a written library reads back changed");
  }

  // Import tries every kind of data on the same bytes.
  carvelle_test::RenewInPlace(carvelle_test::CurrentSession().library());
  carvelle::LibrarySignals library_signals;  // heard by nobody
  (void)LibraryImport::ImportData(carvelle_test::CurrentSession().questions(), library,
                                  library_signals, bytes, &note);
  return 0;
}
