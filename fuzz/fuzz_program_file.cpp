// Single program files, dropped or opened. Invariants: a refused file
// changes no byte of the edit buffer; an accepted one reads as 4096 bytes,
// which for a raw file are the file's own and for a framed message equal an
// independent unpacking of the message between the first F0 and the
// first F7 from byte 15 on.
#include "FuzzSupport.h"
#include "IndependentUnpack.h"
#include "SessionForTest.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/FileLoading.h"
#include "services/ProgramMessages.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"

namespace carvelle_fuzz {

void Setup() {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  carvelle_test::CurrentSession().edit_buffer().program().InitializeFrom(
      BasicProgramA(carvelle_test::SessionIo().resource_files));
}

std::vector<QByteArray> Seeds() {
  const QByteArray record = carvelle_test::PatternProgram(7);
  ProgramRecord program;
  program.SetData(record);
  return {record, QByteArray(1, '\0') + record, carvelle_test::EditDumpOf(record),
          QByteArray(1, '\0') + carvelle_test::EditDumpOf(record), program.FormatProgramRom(3, 9),
          QByteArray(1, '\xF0') + program.FormatProgramRom(3, 9)};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);
  QByteArray record = "untouched";
  if (FileLoading::ReadProgramFile(bytes, &record).ok()) {
    Check(record.size() == 4096, "an accepted file did not read as one program");
    if (bytes.size() == 4096) Check(record == bytes, "a raw program was changed");
    if (bytes.size() == 4097) Check(record == bytes.mid(1), "the lead byte was not skipped");
    if (bytes.size() > 4097) {
      const qsizetype start = bytes.indexOf('\xF0');
      const qsizetype end = bytes.indexOf('\xF7', 14);
      Check(start >= 0 && end > start, "a message was read without its frame");
      Check(carvelle_fuzz::IndependentUnpack(bytes.mid(start, end - start + 1)) == record,
            "the program differs from an independent unpacking");
    }
    // Round trip: the program saved as a file, raw or as an edit-buffer
    // dump, reads back the same.
    ProgramRecord program;
    program.SetData(record);
    for (const QByteArray& saved :
         {program.Data(), ProgramMessages::FormatPxProgramEdit(program)}) {
      QByteArray again;
      Check(FileLoading::ReadProgramFile(saved, &again).ok() && again == record,
            "a written program reads back changed");
    }
  } else {
    Check(record == "untouched", "a refused file wrote a program");
  }

  const QByteArray edit = carvelle_test::CurrentSession().edit_buffer().program().Data();
  if (!FileLoading::LoadProgramSingleFile(
           carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
           carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().output(),
           bytes, 0, 0, nullptr)
           .ok()) {
    Check(carvelle_test::CurrentSession().edit_buffer().program().Data() == edit,
          "a refused file changed the edit buffer");
  }
  return 0;
}
