#pragma once

#include <QSize>
#include <cstdint>
#include <span>

#include "model/DrawnText.h"
#include "model/ProgramRecord.h"

namespace carvelle {

// The texts of one program row and where they go, as PaintProgramRow draws
// them: number, name, category and (expanded style) the marks of both
// effect types, arpeggiator, unison and tempo, each whole in its own box,
// in the row's coordinates. The number column is as wide as the widest
// bank number ("U1  P128") in the row's font, and the name starts after it
// in every style. The marks are read from layer A of `record`, a view of
// the stored bytes read only during the call; a mark whose byte lies beyond
// the view is left out.
DrawnTexts ProgramRowTexts(std::span<const uint8_t> record, RowStyle style, bool selected, const RowLabels& labels,
                           QSize row);

// The texts of `program`'s row in a bank list (ProgramRecord::RowDrawNn,
// _ncat and _exp), its category named from `names`; a bank below 0 shows no
// number.
DrawnTexts BankRowTexts(const CategoryNames& names, const ProgramRecord& program, RowStyle style,
                        bool selected, int bank, int slot, QSize row, int right_margin = 0);

}  // namespace carvelle
