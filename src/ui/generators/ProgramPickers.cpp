/*
 * Resolves the rows of a program grid into stored programs, cell texts and button captions. A row
 * is a bank number and a slot number, held at the same position of two parallel lists in the grid.
 * Fill hands the grid new rows for a button; Selected and CellText later look the numbers up
 * through StoredProgram, which answers nullptr for a pair outside the banks.
 */
#include "ui/generators/ProgramPickers.h"

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/ProgramExchange.h"
#include "ui/widgets/ProgramGridCanvas.h"

ProgramPickerGrid::ProgramPickerGrid(carvelle::PictureBook& pictures,
                                     ProgramExchange::SlotExchange& exchange,
                                     const carvelle::CategoryNames& names, QWidget* parent)
    : ProgramGridCanvas(pictures, exchange, parent), names_(names) {
  SetStyle(1);
  selected_row = -1;
  row_count = 0;
  // The style is set here; opening must not reset the rows filled before.
  keeps_layout = true;
}

QString ProgramPickerGrid::CellCaption(int row, int column) const {
  return ProgramPickers::CellText(*this, names_, row, column);
}

namespace ProgramPickers {

const ProgramRecord* StoredProgram(const EditorMemory::ProgramBanks& banks, int64_t bank,
                                   int64_t slot) {
  // Negative numbers are refused before the casts, since -1 cast to size_t becomes a huge index.
  // The result points into `banks` itself, so it must not be kept longer than that entry stays in
  // place.
  if (bank < 0 || slot < 0 || static_cast<size_t>(bank) >= banks.size()) return nullptr;
  const auto& row = banks[static_cast<size_t>(bank)];
  return static_cast<size_t>(slot) < row.size() ? &row[static_cast<size_t>(slot)] : nullptr;
}

bool ValidRow(const ProgramGridCanvas& grid) {
  // row_count and the two lists are separate members, so each is checked before a row is used as
  // an index. The constructor's selected_row of -1 fails the first test.
  return grid.selected_row >= 0 && grid.selected_row < grid.row_count &&
         static_cast<size_t>(grid.selected_row) < grid.banks.size() &&
         static_cast<size_t>(grid.selected_row) < grid.program_slots.size();
}

const ProgramRecord* Selected(const ProgramGridCanvas& grid) {
  if (!ValidRow(grid)) return nullptr;
  const size_t r = static_cast<size_t>(grid.selected_row);
  return StoredProgram(grid.stored_banks(), grid.banks[r], grid.program_slots[r]);
}

QString CellText(const ProgramGridCanvas& grid, const carvelle::CategoryNames& names, int row,
                 int column) {
  if (row < 0 || static_cast<size_t>(row) >= grid.banks.size() ||
      static_cast<size_t>(row) >= grid.program_slots.size())
    return {};
  const int64_t bank = grid.banks[static_cast<size_t>(row)];
  const int64_t slot = grid.program_slots[static_cast<size_t>(row)];
  const ProgramRecord* program = StoredProgram(grid.stored_banks(), bank, slot);
  switch (column) {
    case 0:
      // The number needs no stored program: a row whose program is not found still shows it, with
      // name and category blank.
      return carvelle::FormatPrg(bank, slot);
    case 1:
      return program != nullptr ? program->TrimName() : QString();
    // A program that is not loaded has no category to name.
    case 2:
      return program != nullptr && program->OK() ? program->Category(names) : QString();
    default:
      return {};
  }
}

QString ButtonCaption(int index) {
  if (index >= 0 && index <= 11) return BankNaming::GetBankName(index);
  if (index == kArps) return QStringLiteral("Arps");
  if (index == kByCategory) return QStringLiteral("By Category");
  if (index == kFromKids) return QStringLiteral("From Kids");
  return {};
}

void Fill(const carvelle::Questions& questions, const carvelle::CategoryNames& names,
          ProgramGridCanvas& grid, int index) {
  if (index >= 0 && index <= 11) {
    grid.SetProgramRows(ProgramExchange::PopulateBank(index));
  } else if (index == kArps) {
    grid.SetProgramRows(ProgramExchange::PopulateArp(grid.stored_banks()));
  } else if (index == kByCategory) {
    // With no result from the category menu the grid keeps the rows it had. An index without a
    // branch, such as kFromKids, only repaints.
    if (auto rows = ProgramExchange::PopulateCatMenu(grid.stored_banks(), questions, names))
      grid.SetProgramRows(std::move(*rows));
  }
  grid.update();
}

}  // namespace ProgramPickers
