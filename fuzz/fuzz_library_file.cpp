// Feeds arbitrary bytes to the library file reader: as a file handed to
// Load As or Import, and as the automatic copy's image. Whatever the bytes,
// the reader must neither crash nor read outside them, and a refused image
// must leave the library exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "FuzzSupport.h"
#include "library/LibraryImport.h"
#include "library/Library_Class.h"
#include "library/NewLibrary_Module.h"

namespace carvelle_fuzz {

void Setup() {}

// A library image of two programs, as the library writes it.
std::vector<QByteArray> Seeds() {
  Library_Class lib;
  QByteArray first(Library_Class::ItemSize, '\x11');
  QByteArray second(Library_Class::ItemSize, '\x22');
  (void)lib.AddItem(first, 3);
  (void)lib.AddItem(second, 0);
  return {lib.file_Collect()};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  Library_Class lib;
  QByteArray record(Library_Class::ItemSize, '\x11');
  (void)lib.AddItem(record, 3);
  const QByteArray before = lib.file_Collect();
  QString message;
  if (!lib.file_Load(bytes, &message) && lib.file_Collect() != before) std::abort();

  // The import path tries every kind of data on the same bytes; with no
  // question box registered the sort question keeps its last answer.
  NewLibrary_Module::Reset();
  (void)LibraryImport::Import_Data(bytes, &message);
  return 0;
}
