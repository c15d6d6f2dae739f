// Template files: a user's file loaded into a list, and the stored library
// file read when a template window opens.
// Invariants: a refused file leaves the list exactly as it was; an accepted
// one holds whole records that the list saves back as the same bytes; a
// refused library file is moved aside and leaves the list empty.
#include <QFile>

#include "FuzzSupport.h"
#include "io/FolderFiles.h"
#include "services/TemplateStore.h"
#include "support/ProgramBytes.h"

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  const QByteArray start = "PX__SeqPTmpl>";
  const QByteArray end = "<PX__SeqPTmpl";
  const QByteArray a = carvelle_test::PatternProgram(1).left(2048);
  const QByteArray b = carvelle_test::PatternProgram(2).left(2048);
  return {start + a + b + end, start + end, start + a + end + "x", start + a.left(100) + end};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle::TemplateStore;
  using carvelle_fuzz::Check;
  const QByteArray text = carvelle_fuzz::Bytes(data, size);

  TemplateStore store;
  store.InitializeMe(TemplateStore::kPoly);
  store.SeqTempAdd(carvelle_test::PatternProgram(3).left(2048));
  const QByteArray before = store.FileImage();
  if (store.LoadTemplates(text, "input").ok()) {
    if (text.size() == 26) {
      Check(store.FileImage() == before, "a file without records changed the list");
    } else {
      Check(store.FileImage() == text, "the list does not save as the file it was read from");
    }
  } else {
    Check(store.FileImage() == before, "a refused file changed the list");
  }

  const QString library = FolderFiles::PreferFolder() + "pxseqpolylib.ini";
  carvelle_fuzz::WriteRaw(library, text);
  TemplateStore opened;
  opened.InitializeMe(TemplateStore::kPoly);
  if (!opened.LoadDataFile().ok()) {
    Check(opened.Count() == 0, "a refused library file filled the list");
    Check(!QFile::exists(library), "a refused library file was left in place");
  }
  QFile::remove(library);
  QFile::remove(library + ".damaged");
  return 0;
}
