/*
 * Keeps the library's programs in memory as one list of raw records per category, addressed by
 * category and index. Reads and edits of a single record go through Find, which checks both
 * numbers, so a bad position gives an empty or zero result or changes nothing. Settle runs before
 * the lists are touched, so that the start-up load cannot undo a later change. Names, category and
 * row marks are not kept separately but read from the record's bytes.
 */
#include "library/Library_Class.h"

#include <algorithm>
#include <cstring>

#include "model/ProgramFormat.h"
#include "model/ValueTexts.h"

namespace {

using carvelle::kCategoryByte;
using carvelle::kNameLength;
using carvelle::kNameOffset;

// Layer A bytes read for the marks of a library row.
constexpr int kArpByte = carvelle::kArpSwitchByte;
constexpr int kUnisonByte = 358;

// Name bytes below this are control codes that would upset a row; they
// read as blanks and are stored as blanks from then on.
constexpr uint8_t kFirstNameCharacter = 20;

}  // namespace

namespace carvelle::LibraryFormat {

// The number is padded to two digits, so category 5 gives the prefix followed by "05".
QByteArray Tag(int category) {
  return QByteArray(kTagPrefix) + QByteArray::number(category).rightJustified(2, '0');
}

}  // namespace carvelle::LibraryFormat

// The pointer is good only until the category's list changes: adding or deleting records may move
// or remove the element it points to.
Library_Class::Record* Library_Class::Find(int category, int index) {
  Settle();
  if (!ValidCategory(category) || index < 0) return nullptr;
  std::vector<Record>& records = records_[static_cast<size_t>(category)];
  return static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

const Library_Class::Record* Library_Class::Find(int category, int index) const {
  Settle();
  if (!ValidCategory(category) || index < 0) return nullptr;
  const std::vector<Record>& records = records_[static_cast<size_t>(category)];
  return static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

bool Library_Class::AddItem(QByteArray& record, int category) {
  Settle();
  if (record.size() != ItemSize || !ValidCategory(category)) return false;
  // This changes the caller's array too. It makes the stored byte agree with the list the record
  // goes into, which get_Cat relies on.
  record[kCategoryByte] = static_cast<char>(category);
  records_[static_cast<size_t>(category)].push_back(record);
  return true;
}

void Library_Class::DeleteItem(int index, int category) { DeleteItemS({index}, category); }

void Library_Class::DeleteItemS(const std::vector<int>& indexes, int category) {
  Settle();
  if (!ValidCategory(category)) return;
  std::vector<Record>& records = records_[static_cast<size_t>(category)];
  std::vector<size_t> gone;
  for (const int index : indexes) {
    if (index >= 0 && static_cast<size_t>(index) < records.size()) gone.push_back(static_cast<size_t>(index));
  }
  // Needed before front() below, which must not be called on an empty vector.
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end());
  // Duplicates must go, as the loop below steps past one entry of gone for each record it drops.
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  // The handles of the records after the first deleted one move up; no
  // record's bytes move.
  size_t kept = gone.front();
  size_t next = 0;
  // Deleting {3, 1, 3} from five records makes gone {1, 3}: record 2 moves to place 1, record 4 to
  // place 2, and kept ends at 3, the new size.
  for (size_t i = gone.front(); i < records.size(); ++i) {
    if (next < gone.size() && gone[next] == i) {
      ++next;
      continue;
    }
    records[kept++] = std::move(records[i]);
  }
  records.resize(kept);
}

QByteArray Library_Class::getItem(int index, int category) const {
  const Record* record = Find(category, index);
  return record != nullptr ? *record : QByteArray();
}

QString Library_Class::get_Name(int category, int index) {
  Record* record = Find(category, index);
  if (record == nullptr) return QString();
  // Looks through constData first, because data() would give a shared array its own copy; that is
  // done only when a byte has to change.
  const char* stored = record->constData() + kNameOffset;
  const bool clean = std::all_of(stored, stored + kNameLength, [](char c) {
    return static_cast<uint8_t>(c) >= kFirstNameCharacter;
  });
  if (!clean) {
    char* name = record->data() + kNameOffset;
    for (int i = 0; i < kNameLength; ++i) {
      if (static_cast<uint8_t>(name[i]) < kFirstNameCharacter) name[i] = ' ';
    }
  }
  return QString::fromLatin1(record->constData() + kNameOffset, kNameLength);
}

void Library_Class::set_Name(int category, int index, const QString& name) {
  Record* record = Find(category, index);
  if (record == nullptr) return;
  // A scratch program applies SetNameA's own formatting; only the name bytes are then copied, so
  // the rest of the record stays as it is.
  PX_program named;
  named.SetNameA(name);
  std::memcpy(record->data() + kNameOffset, named.DATA.data() + kNameOffset, kNameLength);
}

void Library_Class::ReplaceItem(int category, int index, const QByteArray& record) {
  // Shorter input is refused because the copy below reads ItemSize bytes; anything beyond them is
  // ignored.
  if (record.size() < ItemSize) return;
  Record* stored = Find(category, index);
  if (stored == nullptr) return;
  std::memcpy(stored->data(), record.constData(), ItemSize);
}

int Library_Class::getCatSize(int category) const {
  Settle();
  if (!ValidCategory(category)) return 0;
  return static_cast<int>(records_[static_cast<size_t>(category)].size());
}

bool Library_Class::SetCategoryName(int category, const QString& name, QString* why) {
  // Names are kept to 20 bytes of UTF-8 in the library file.
  constexpr qsizetype kMinBytes = 2;
  constexpr qsizetype kMaxBytes = 20;
  Settle();  // a rename is not undone by the start-up load
  // The minimum counts bytes, not characters: "A" is refused, while a single "é" takes two bytes
  // and passes. This refusal leaves *why unset.
  if (!ValidCategory(category) || name.toUtf8().size() < kMinBytes) return false;
  QString kept = name;
  // The limit is in UTF-8 bytes but the cut is in UTF-16 units, so the size is measured again
  // after each cut. Eleven "é" are 22 bytes; one pass leaves ten, exactly 20.
  while (kept.toUtf8().size() > kMaxBytes) {
    // Drop whole characters from the end, surrogate pairs as one.
    qsizetype cut = kept.size() - 1;
    if (cut > 0 && kept.at(cut).isLowSurrogate() && kept.at(cut - 1).isHighSurrogate()) --cut;
    kept.truncate(cut);
  }
  // In the library file a name runs to the next tag, so a name holding one
  // would come back cut and shift the names after it.
  const QByteArray bytes = kept.toUtf8();
  // The shortened text is tested, since that is what would be stored, and against the tags of all
  // categories, not just its own.
  for (int i = 0; i < kCategories; ++i) {
    const QByteArray tag = carvelle::LibraryFormat::Tag(i);
    if (!bytes.contains(tag)) continue;
    if (why) {
      *why = QStringLiteral("A category name cannot hold \"%1\": the library file separates its "
                            "category names with that text. The name was not changed.")
                 .arg(QString::fromLatin1(tag));
    }
    return false;
  }
  Cat_Label[static_cast<size_t>(category)] = kept;
  return true;
}

void Library_Class::ClearCat(int category) {
  Settle();
  if (ValidCategory(category)) records_[static_cast<size_t>(category)].clear();
}

void Library_Class::ClearAll() {
  for (int i = 0; i < kCategories; ++i) ClearCat(i);
}

bool Library_Class::hasData() const {
  Settle();
  return std::any_of(records_.begin(), records_.end(),
                     [](const std::vector<Record>& records) { return !records.empty(); });
}

void Library_Class::SEND_Item(int index, int category) {
  PX_program program;
  // A bad position gives an empty array from getItem; nothing is sent unless SetData accepts the
  // bytes.
  if (!program.SetData(getItem(index, category))) return;
  program.Send_Edit_Program(program, Miscellinous::LIVEEDIT);
}

int Library_Class::get_Cat(int category, int index) const {
  const Record* record = Find(category, index);
  // 0 is also a real category, so the result alone does not show that the record is missing.
  return record == nullptr ? 0 : static_cast<uint8_t>(record->at(kCategoryByte));
}

bool Library_Class::getPar_Arp(int category, int index) const {
  const Record* record = Find(category, index);
  return record != nullptr && static_cast<uint8_t>(record->at(kArpByte)) > 0;
}

bool Library_Class::getPar_Uni(int category, int index) const {
  const Record* record = Find(category, index);
  // Any nonzero byte counts as on; the unsigned cast keeps values from 128 up from reading as
  // negative.
  return record != nullptr && static_cast<uint8_t>(record->at(kUnisonByte)) > 0;
}
