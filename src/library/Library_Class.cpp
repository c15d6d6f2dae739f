#include "library/Library_Class.h"

#include <algorithm>
#include <cstring>

#include "model/CategoryNames.h"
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

QByteArray Tag(int category) {
  return QByteArray(kTagPrefix) + QByteArray::number(category).rightJustified(2, '0');
}

}  // namespace carvelle::LibraryFormat

Library_Class::Library_Class() {
  for (int i = 0; i < kCategories; ++i) Cat_Label[static_cast<size_t>(i)] = carvelle::DefaultCategoryName(i);
}

int Library_Class::Offset(int category, int index, int byte) const {
  if (!ValidCategory(category) || index < 0) return -1;
  const qsizetype offset = static_cast<qsizetype>(index) * ItemSize + byte;
  if (offset >= DATAS[static_cast<size_t>(category)].size()) return -1;
  return static_cast<int>(offset);
}

bool Library_Class::AddItem(QByteArray& record, int category) {
  if (record.size() != ItemSize || !ValidCategory(category)) return false;
  record[kCategoryByte] = static_cast<char>(category);
  DATAS[static_cast<size_t>(category)].append(record);
  return true;
}

void Library_Class::DeleteItem(int index, int category) { DeleteItemS({index}, category); }

void Library_Class::DeleteItemS(const std::vector<int>& indexes, int category) {
  if (!ValidCategory(category)) return;
  std::vector<int> gone;
  const int count = getCatSize(category);
  for (const int index : indexes) {
    if (index >= 0 && index < count) gone.push_back(index);
  }
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  // The records after each deleted one move up in place, run by run; those
  // before the first stay where they are.
  QByteArray& block = DATAS[static_cast<size_t>(category)];
  char* bytes = block.data();
  const auto at = [](int record) { return static_cast<qsizetype>(record) * ItemSize; };
  int kept_end = gone.front();
  for (size_t k = 0; k < gone.size(); ++k) {
    const int run_start = gone[k] + 1;
    const int run_end = k + 1 < gone.size() ? gone[k + 1] : count;
    if (run_end > run_start) {
      std::memmove(bytes + at(kept_end), bytes + at(run_start), static_cast<size_t>(at(run_end - run_start)));
    }
    kept_end += run_end - run_start;
  }
  block.truncate(at(kept_end));
}

QByteArray Library_Class::getItem(int index, int category) const {
  const int offset = Offset(category, index, 0);
  if (offset < 0 || index >= getCatSize(category)) return QByteArray();
  return DATAS[static_cast<size_t>(category)].mid(offset, ItemSize);
}

QString Library_Class::get_Name(int category, int index) {
  if (index >= getCatSize(category)) return QString();
  const int offset = Offset(category, index, kNameOffset);
  if (offset < 0) return QString();
  char* name = DATAS[static_cast<size_t>(category)].data() + offset;
  for (int i = 0; i < kNameLength; ++i) {
    if (static_cast<uint8_t>(name[i]) < kFirstNameCharacter) name[i] = ' ';
  }
  return QString::fromLatin1(name, kNameLength);
}

void Library_Class::set_Name(int category, int index, const QString& name) {
  if (index >= getCatSize(category)) return;
  const int offset = Offset(category, index, kNameOffset);
  if (offset < 0) return;
  PX_program named;
  named.SetNameA(name);
  std::memcpy(DATAS[static_cast<size_t>(category)].data() + offset, named.DATA.data() + kNameOffset,
              kNameLength);
}

void Library_Class::ReplaceItem(int category, int index, const QByteArray& record) {
  if (record.size() < ItemSize || index >= getCatSize(category)) return;
  const int offset = Offset(category, index, 0);
  if (offset < 0) return;
  std::memcpy(DATAS[static_cast<size_t>(category)].data() + offset, record.constData(), ItemSize);
}

int Library_Class::getCatSize(int category) const {
  if (!ValidCategory(category)) return 0;
  return static_cast<int>(DATAS[static_cast<size_t>(category)].size() / ItemSize);
}

bool Library_Class::SetCategoryName(int category, const QString& name, QString* why) {
  // Names are kept to 20 bytes of UTF-8 in the library file.
  constexpr qsizetype kMinBytes = 2;
  constexpr qsizetype kMaxBytes = 20;
  if (!ValidCategory(category) || name.toUtf8().size() < kMinBytes) return false;
  QString kept = name;
  while (kept.toUtf8().size() > kMaxBytes) {
    // Drop whole characters from the end, surrogate pairs as one.
    qsizetype cut = kept.size() - 1;
    if (cut > 0 && kept.at(cut).isLowSurrogate() && kept.at(cut - 1).isHighSurrogate()) --cut;
    kept.truncate(cut);
  }
  // In the library file a name runs to the next tag, so a name holding one
  // would come back cut and shift the names after it.
  const QByteArray bytes = kept.toUtf8();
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
  if (ValidCategory(category)) DATAS[static_cast<size_t>(category)].clear();
}

void Library_Class::ClearAll() {
  for (int i = 0; i < kCategories; ++i) ClearCat(i);
}

bool Library_Class::hasData() const {
  return std::any_of(DATAS.begin(), DATAS.end(),
                     [](const QByteArray& block) { return block.size() >= ItemSize; });
}

void Library_Class::SEND_Item(int index, int category) {
  PX_program program;
  if (!program.SetData(getItem(index, category))) return;
  program.Send_Edit_Program(program, Miscellinous::LIVEEDIT);
}

int Library_Class::get_Cat(int category, int index) const {
  const int offset = Offset(category, index, kCategoryByte);
  return offset < 0 ? 0 : static_cast<uint8_t>(DATAS[static_cast<size_t>(category)][offset]);
}

bool Library_Class::getPar_Arp(int category, int index) const {
  const int offset = Offset(category, index, kArpByte);
  return offset >= 0 && static_cast<uint8_t>(DATAS[static_cast<size_t>(category)][offset]) > 0;
}

bool Library_Class::getPar_Uni(int category, int index) const {
  const int offset = Offset(category, index, kUnisonByte);
  return offset >= 0 && static_cast<uint8_t>(DATAS[static_cast<size_t>(category)][offset]) > 0;
}
