/*
 * Turns raw SysEx bytes into program records in the library. LoadToPrgLibrary drives the work:
 * Extract cuts the data into runs, AddItem keeps those of dump length, SysexType picks the program
 * dumps, and each of these is unpacked before the user is asked about categories. The message list
 * and the run count describe the data of the last Extract; the import loop and the failure texts
 * both rely on them.
 */
#include "services/SysexImport.h"

#include <array>

#include "format/ProgramFormat.h"
#include "format/SevenBitPacking.h"
#include "model/CountedNoun.h"
#include "model/Question.h"
#include "services/ProgramLibrary.h"

namespace {

using carvelle::kCategoryByte;

constexpr char kStart = static_cast<char>(carvelle::kSysexStart);
constexpr char kEnd = static_cast<char>(carvelle::kSysexEnd);
// Counted from the F0 at index 0.
constexpr int kMessageNumberByte = 3;

}  // namespace

void SysexImport::AddItem(const QByteArray& message) {
  if (message.size() == carvelle::kProgramDumpSize) dump_messages.push_back(message);
}

void SysexImport::Extract(const QByteArray& data) {
  dump_messages.clear();
  runs_ = 0;
  qsizetype p = 0;
  while (p < data.size()) {
    const qsizetype start = data.indexOf(kStart, p);
    if (start < 0) break;
    const qsizetype end = data.indexOf(kEnd, start + 1);
    // An F0 with no F7 after it ends the scan; the cut-off tail is neither kept nor counted.
    if (end < 0) break;
    // Runs of other lengths count too, so the failure text can tell how many messages came in when
    // none was kept.
    ++runs_;
    // Both end bytes belong to the message: F0 at 10 and F7 at 4699 give 4699 - 10 + 1 = 4690
    // bytes, the length AddItem keeps.
    AddItem(data.mid(start, end - start + 1));
    p = end + 1;
  }
}

int SysexImport::SysexType(int index) const {
  if (index < 0 || index >= Count()) return kOther;
  const QByteArray& message = dump_messages[static_cast<size_t>(index)];
  // The size test comes first, so the message number byte exists when it is read.
  const bool dump = message.size() == carvelle::kProgramDumpSize &&
                    static_cast<uint8_t>(message[kMessageNumberByte]) == carvelle::kMsgProgramDump;
  return dump ? kProgramDump : kOther;
}

carvelle::Status SysexImport::LoadToPrgLibrary(carvelle::Questions& questions,
                                               ProgramLibrary& library, const QByteArray& data,
                                               QString* note) {
  Extract(data);
  // Every program is decoded before the question, so a refusal asks nothing.
  std::vector<QByteArray> records;
  int damaged = 0;
  QString first_problem;
  for (int i = 0; i < Count(); ++i) {
    if (SysexType(i) != kProgramDump) continue;
    const QByteArray record = SevenBitPacking::UnPackData(dump_messages[static_cast<size_t>(i)]);
    if (record.size() == carvelle::kProgramSize) {
      records.push_back(record);
    } else {
      // Just the first damaged dump's reason is kept; the failure text quotes it once beside the
      // count.
      if (first_problem.isEmpty()) {
        first_problem = carvelle::CheckDump(dump_messages[static_cast<size_t>(i)]).reason();
      }
      ++damaged;
    }
  }
  // Both failures return before *note is touched, so the caller's text stays as it was.
  if (records.empty()) {
    if (damaged > 0) {
      return carvelle::Status::Error(
          QString("SysEx data: %1 and no whole one (%2)")
              .arg(carvelle::CountedNoun(damaged, "damaged program dump", "damaged program dumps"),
                   first_problem));
    }
    return carvelle::Status::Error(
        QString("SysEx data: %1").arg(runs_ == 1 ? QStringLiteral("1 message, not a program dump")
                                                 : carvelle::CountedNoun(runs_, "message", "messages") +
                                                       QStringLiteral(", none of them a program dump")));
  }

  const carvelle::Answer answer =
      questions.Ask({"Sort bank programs into corresponding library categories?",
                     carvelle::Choices::kCancelOkNo});
  if (answer == carvelle::Answer::kCancel) {
    if (note) note->clear();
    return carvelle::Status::Ok();
  }
  int refiled = 0;
  for (QByteArray& record : records) {
    // NO gives every record the same category, OK reads each record's own byte. The range check
    // below covers both cases.
    int category = answer == carvelle::Answer::kNo ? library.current_category
                                                   : static_cast<uint8_t>(record[kCategoryByte]);
    if (category < 0 || category >= ProgramLibrary::kCategories) {
      category = 0;
      ++refiled;
    }
    (void)library.AddItem(record, category);
  }
  if (note) {
    QStringList notes;
    if (damaged > 0) {
      notes << QString("%1 %2 skipped")
                   .arg(carvelle::CountedNoun(damaged, "damaged program dump", "damaged program dumps"),
                        carvelle::WasOrWere(damaged));
    }
    if (refiled > 0) {
      notes << QString("%1 had a category number above 30 and %2 put in \"%3\"")
                   .arg(carvelle::CountedNoun(refiled, "program", "programs"),
                        carvelle::WasOrWere(refiled), library.category_names[0]);
    }
    *note = notes.isEmpty() ? QString() : "SysEx data: " + notes.join("; ");
  }
  return carvelle::Status::Ok();
}
