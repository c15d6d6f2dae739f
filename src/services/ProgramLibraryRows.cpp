// The library list's rows, painted from the stored records.
#include <QPainter>

#include "model/ProgramRows.h"
#include "model/ValueTexts.h"
#include "pictures/PictureBook.h"
#include "services/ProgramLibrary.h"

namespace {

// Layer-A bytes the row texts read.
constexpr int kTempoByte = 386;
// Both effect offsets, like the tempo's, count from the start of the view RecordView returns, so
// they must stay below kItemSize.
constexpr int kFx1TypeByte = 183;
constexpr int kFx2TypeByte = 193;
// The expanded row's category stands at x 50; its marks end 24 pixels
// before the right edge (effect 1 at W - 178 .. tempo at W - 74).
constexpr int kExpandedCategoryX = 50;
constexpr int kMarksMargin = 24;

}  // namespace

// Borrows the bytes of the record that Find returns and copies nothing, so the view must not
// outlive that record or a change to its data. With no record the view is empty, which GetBpm,
// Fx1Name and Fx2Name test before they index it.
std::span<const uint8_t> ProgramLibrary::RecordView(int category, int index) const {
  const Record* record = Find(category, index);
  if (record == nullptr) return {};
  return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(record->constData()), kItemSize);
}

carvelle::RowLabels ProgramLibrary::RowLabelsOf(int category, int index) {
  carvelle::RowLabels labels;
  // Indices count from 0 and the shown numbers from 1, so index 0 is labelled "1".
  labels.number = QString::number(index + 1);
  labels.name = GetName(category, index);
  const int cat = GetCat(category, index);
  // A category number of kCategories or more has no entry in category_names and gets an empty
  // label instead of a read past its end.
  labels.category = cat < kCategories ? category_names[static_cast<size_t>(cat)] : QString();
  labels.expanded_category_x = kExpandedCategoryX;
  labels.right_margin = kMarksMargin;
  return labels;
}

void ProgramLibrary::PaintRow(carvelle::RowStyle style, bool selected, int category, int index,
                              carvelle::PictureBook& pictures, QPainter& g, QSize row) {
  carvelle::PaintProgramRow(RecordView(category, index), style, selected,
                            RowLabelsOf(category, index), pictures, g, row);
}

// Takes the same record view and labels as PaintRow, so the texts reported belong to the row that
// would be painted, without needing a painter or pictures.
carvelle::DrawnTexts ProgramLibrary::RowTexts(carvelle::RowStyle style, bool selected, int category,
                                              int index, QSize row) {
  return carvelle::ProgramRowTexts(RecordView(category, index), style, selected,
                                   RowLabelsOf(category, index), row);
}

void ProgramLibrary::RowBoxExp(bool selected, int category, int index,
                               carvelle::PictureBook& pictures, QPainter& g, QSize row) {
  PaintRow(carvelle::RowStyle::kExpanded, selected, category, index, pictures, g, row);
}

void ProgramLibrary::RowBoxNcat(bool selected, int category, int index,
                                carvelle::PictureBook& pictures, QPainter& g, QSize row) {
  PaintRow(carvelle::RowStyle::kNameAndCategory, selected, category, index, pictures, g, row);
}

void ProgramLibrary::RowBoxNn(bool selected, int category, int index,
                              carvelle::PictureBook& pictures, QPainter& g, QSize row) {
  PaintRow(carvelle::RowStyle::kNameOnly, selected, category, index, pictures, g, row);
}

QString ProgramLibrary::GetBpm(int category, int index) const {
  const std::span<const uint8_t> record = RecordView(category, index);
  // An absent record gives an empty text, not "BPM 0"; a tempo byte of 120 gives "BPM 120".
  if (record.empty()) return QString();
  return QStringLiteral("BPM ") + QString::number(record[kTempoByte]);
}

QString ProgramLibrary::Fx1Name(int category, int index) const {
  const std::span<const uint8_t> record = RecordView(category, index);
  // The empty test must come first, because indexing an empty span is undefined.
  return record.empty() ? QString() : ProgramParameters::SmallFxText(record[kFx1TypeByte]);
}

QString ProgramLibrary::Fx2Name(int category, int index) const {
  const std::span<const uint8_t> record = RecordView(category, index);
  return record.empty() ? QString() : ProgramParameters::SmallFxText(record[kFx2TypeByte]);
}
