/*
 * Reads the instrument's sample-names message and answers questions about its groups, categories
 * and names. LoadSampleData validates the message, keeps it whole and derives the counts and start
 * positions. Lookups then turn group, category and sample into a byte offset in the kept message
 * and cut the text out on demand. Lookups with an index out of range return 0, -1 or empty text
 * rather than failing.
 */
#include "model/SampleCatalog.h"

#include <array>

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"

namespace layout = carvelle::resource_layout;

// The counts are read with the catalog's dimensions from a message laid out by the format's, so
// the build stops if the two differ.
static_assert(SampleCatalog::kGroups == layout::kSampleGroups);
static_assert(SampleCatalog::kCategories == layout::kSampleCategories);

namespace {

// DO NOT REORDER: the instrument numbers its categories in this order.
constexpr std::array<const char*, SampleCatalog::kCategories> kCategoryNames = {
    "Ambience", "Base",       "Brass",      "Choir", "Cinematic", "Drums",
    "Effects",  "Ethnic",     "Guitar",     "Keyboard", "Percussion", "Perc Tonal",
    "Piano",    "Strings",    "Synth",      "Solo Vox", "Winds"};

QString CategoryText(int category) {
  return QString::fromLatin1(kCategoryNames[static_cast<size_t>(category)]);
}

QByteArray Header() { return carvelle::SysexHead(carvelle::kMsgSampleNames); }

// Each count is two bytes, high part first, in units of 128: bytes 2 and 5 give 2 * 128 + 5 = 261.
// There is no bounds check, so the message must have passed the minimum size test.
int Count(const QByteArray& b, int index) {
  const int at = layout::kSampleCountOffset + 2 * index;
  return uint8_t(b[at]) * 128 + uint8_t(b[at + 1]);
}

}  // namespace

// Group 0 is factory, 1 to 8 are user groups and higher ones purchased, numbered from 1 again:
// group 9 is "P1".
QString SampleCatalog::SampleGroup(int group) {
  if (group == 0) return QStringLiteral("F");
  if (group >= 1 && group <= 8) return QLatin1Char('U') + QString::number(group);
  return QLatin1Char('P') + QString::number(group - 8);
}

QString SampleCatalog::SampleGroupNames(int group) {
  if (group == 0) return QStringLiteral("FACTORY");
  if (group >= 1 && group <= 8) return QStringLiteral("USER ") + QString::number(group);
  return QStringLiteral("PURCHASED ") + QString::number(group - 8);
}

QString SampleCatalog::CategoryNames(int category) {
  if (category >= 0 && category < kCategories) return CategoryText(category);
  if (category == kCategories) return CategoryText(1);  // the instrument's 17 is "Base" again
  return {};
}

// The number shown is one above the index, so category 0 reads "1. Ambience" and index 17 reads
// "18. Base".
QString SampleCatalog::CategoryNamesNum(int category) {
  const QString name = CategoryNames(category);
  if (name.isEmpty()) return {};
  return QString::number(category + 1) + QStringLiteral(". ") + name;
}

// The order of the tests matters: the minimum size comes first because the later ones read the
// last byte and the count table.
carvelle::Status SampleCatalog::CheckSampleData(const QByteArray& b) {
  auto fail = [](const QString& message) { return carvelle::Status::Error(QStringLiteral("sample list: ") + message); };
  if (b.size() < layout::kSampleNamesMinSize) {
    return fail(QStringLiteral("%1 bytes, need at least %2").arg(b.size()).arg(layout::kSampleNamesMinSize));
  }
  if (!b.startsWith(Header())) return fail(QStringLiteral("not a sample-names message"));
  if (uint8_t(b.back()) != carvelle::kSysexEnd) return fail(QStringLiteral("no end byte F7"));
  qsizetype records = 0;
  for (int i = 0; i < kGroups * kCategories; ++i) records += Count(b, i);
  // The extra 1 is the closing end byte. A message longer than this is accepted.
  const qsizetype need = layout::kSampleRecordsOffset + records * layout::kSampleRecordSize + 1;
  if (b.size() < need) return fail(QStringLiteral("%1 bytes, its counts need %2").arg(b.size()).arg(need));
  return carvelle::Status::Ok();
}

carvelle::Status SampleCatalog::LoadSampleData(const QByteArray& block) {
  // Checked before any member changes, so a rejected message leaves the previously loaded list in
  // place.
  if (const carvelle::Status checked = CheckSampleData(block); !checked.ok()) return checked;
  data_ = block;
  int sum = 0;
  for (int k = 0; k < kGroups * kCategories; ++k) {
    // Each start is the sum of all counts before it: counts 3, 0, 5 give starts 0, 3, 3. The index
    // runs through all categories of one group before the next group, the order the lookups use.
    group_starts_[k] = sum;
    samples_in_category[k] = Count(block, k);
    sum += samples_in_category[k];
  }
  return carvelle::Status::Ok();
}

int SampleCatalog::CategoryCount(int group, int category) const {
  if (group < 0 || group >= kGroups || category < 0 || category >= kCategories) return 0;
  return samples_in_category[group * kCategories + category];
}

// The sample number is not compared with the category's count: a number equal to the count reaches
// the first record of the next category that has any. Callers that need to stay inside the
// category must check CategoryCount.
int SampleCatalog::OffsetSample(int group, int category, int sample) const {
  if (group < 0 || group >= kGroups || category < 0 || category >= kCategories || sample < 0) return -1;
  const qsizetype offset = (qsizetype(sample) + group_starts_[group * kCategories + category]) *
                               layout::kSampleRecordSize +
                           layout::kSampleRecordsOffset;
  // The whole record must lie before the closing F7.
  if (offset + layout::kSampleRecordSize >= data_.size()) return -1;
  return int(offset);
}

// A negative offset from OffsetSample becomes empty text here, so the name getters can pass it
// straight on.
QString SampleCatalog::Line(qsizetype from) const {
  if (from < 0 || from >= data_.size()) return {};
  return QString::fromLatin1(data_.mid(from, layout::kSampleLineLength));
}

QString SampleCatalog::SampleNameLineA(int offset) const { return Line(offset); }

QString SampleCatalog::SampleNameLineB(int offset) const {
  // The sign is tested before the line offset is added, since -1 plus that offset could look like
  // a valid position. The two leading spaces appear even when there is no text.
  return QStringLiteral("  ") + (offset < 0 ? QString() : Line(qsizetype(offset) + layout::kSampleLineBOffset));
}

QString SampleCatalog::CategoryCountText(int group, int category) const {
  const int count = CategoryCount(group, category);
  return count >= 2 ? QString::number(count) : QStringLiteral("0");
}

// A group out of range totals 0, because CategoryCount returns 0 for each of its categories.
int SampleCatalog::GetTotalinGroup(int group) const {
  int total = 0;
  for (int c = 0; c < kCategories; ++c) total += CategoryCount(group, c);
  return total;
}

QString SampleCatalog::SampleNameText(int sample) {
  return QStringLiteral("Sample ") + QString::number(sample + 1);
}

QString SampleCatalog::GetSampleNameLineA(int group, int category, int sample) const {
  return SampleNameLineA(OffsetSample(group, category, sample));
}

QString SampleCatalog::GetSampleNameLineB(int group, int category, int sample) const {
  return SampleNameLineB(OffsetSample(group, category, sample));
}

QString SampleCatalog::SampleNameOneLine(int group, int category, int sample) const {
  const int offset = OffsetSample(group, category, sample);
  // Returns before joining, so an unknown sample gives empty text and not just the two separating
  // spaces.
  if (offset < 0) return {};
  return Line(offset) + QStringLiteral("  ") + Line(qsizetype(offset) + layout::kSampleLineBOffset);
}

// `record` counts through the whole list, across groups and categories: sample 2 of a category
// starting at 40 is record 42.
QString SampleCatalog::SampleNameOneLineX(int record) const {
  if (record < 0) return {};
  const qsizetype offset = layout::kSampleRecordsOffset + qsizetype(record) * layout::kSampleRecordSize;
  // As OffsetSample: the whole record must lie before the closing F7.
  if (offset + layout::kSampleRecordSize >= data_.size()) return {};
  return Line(offset) + QStringLiteral("  ") + Line(offset + layout::kSampleLineBOffset);
}

// Builds a plain-text listing of every group and category. The number after "Cat." counts from 0,
// while the one in the name counts from 1, as in "Cat. 0  1. Ambience".
QString SampleCatalog::Analize() const {
  QString report;
  for (int g = 0; g < kGroups; ++g) {
    report += QStringLiteral("       Group: ") + QString::number(g) + QStringLiteral("   ") +
              SampleGroupNames(g) + QStringLiteral("\n\n");
    for (int c = 0; c < kCategories; ++c) {
      report += QStringLiteral("Cat. ") + QString::number(c) + QStringLiteral("  ") + CategoryNamesNum(c) +
                QStringLiteral("   \n");
      report += QStringLiteral("              Sample start: ") +
                QString::number(group_starts_[g * kCategories + c]) + QStringLiteral("\n");
      report += QStringLiteral("              Sample count: ") +
                QString::number(samples_in_category[g * kCategories + c]) + QStringLiteral("\n");
    }
  }
  return report;
}
