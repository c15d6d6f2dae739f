#pragma once

#include <QString>
#include <cstdint>

#include "ui/widgets/ProgramGridCanvas.h"

namespace carvelle {
class CategoryNames;
class PictureBook;
class Questions;
}
class ProgramRecord;
namespace EditorMemory {
class ProgramBanks;
}

// A program picker: a program grid in style 1 with no row at first, laid
// out at once (its opening keeps that), its cells' texts from
// ProgramPickers::CellText with `names`, which must outlive the grid, as
// must `pictures`, the book it paints from.
class ProgramPickerGrid : public ProgramGridCanvas {
 public:
  ProgramPickerGrid(carvelle::PictureBook& pictures, ProgramExchange::SlotExchange& exchange,
                    const carvelle::CategoryNames& names, QWidget* parent = nullptr);

  QString CellCaption(int row, int column) const override;

 private:
  const carvelle::CategoryNames& names_;
};

// What the generator panels' program pickers (program grids filled by
// bank buttons) share: the stored program a row names, the texts of its
// cells and the captions of the buttons.
namespace ProgramPickers {

// The bank button indexes beyond the twelve banks.
inline constexpr int kArps = 20;
inline constexpr int kByCategory = 21;
inline constexpr int kFromKids = 22;

// Program (bank, slot) of `banks`, or nullptr outside them.
const ProgramRecord* StoredProgram(const EditorMemory::ProgramBanks& banks, int64_t bank,
                                   int64_t slot);
// The grid's selected row names an entry of its lists.
bool ValidRow(const ProgramGridCanvas& grid);
// The program at the grid's selected row, or nullptr.
const ProgramRecord* Selected(const ProgramGridCanvas& grid);
// Column 0 the program's number, 1 its trimmed name, 2 its category among
// `names`; other columns empty.
QString CellText(const ProgramGridCanvas& grid, const carvelle::CategoryNames& names, int row,
                 int column);
// "U 1".."A 4" for 0..11, "Arps", "By Category", "From Kids".
QString ButtonCaption(int index);
// Fills the grid as button `index` says (a bank, Arps, a category chosen
// from a menu of `names`); the genetics view fills "From Kids" itself.
void Fill(const carvelle::Questions& questions, const carvelle::CategoryNames& names,
          ProgramGridCanvas& grid, int index);

}  // namespace ProgramPickers
