#include "ui/generators/ProgramPickers.h"

#include "model/BankNames.h"
#include "model/EditorMemory.h"
#include "services/BankNaming.h"
#include "services/ProgramExchange.h"
#include "ui/widgets/ProgramGridCanvas.h"

namespace ProgramPickers {

const ProgramRecord* StoredProgram(int64_t bank, int64_t slot) {
  if (bank < 0 || slot < 0 ||
      static_cast<size_t>(bank) >= EditorMemory::State().stored_banks.size())
    return nullptr;
  const auto& row = EditorMemory::State().stored_banks[static_cast<size_t>(bank)];
  return static_cast<size_t>(slot) < row.size() ? &row[static_cast<size_t>(slot)] : nullptr;
}

bool ValidRow(const ProgramGridCanvas& grid) {
  return grid.Row >= 0 && grid.Row < grid.Rows && static_cast<size_t>(grid.Row) < grid.BN.size() &&
         static_cast<size_t>(grid.Row) < grid.PR.size();
}

const ProgramRecord* Selected(const ProgramGridCanvas& grid) {
  if (!ValidRow(grid)) return nullptr;
  const size_t r = static_cast<size_t>(grid.Row);
  return StoredProgram(grid.BN[r], grid.PR[r]);
}

void SetUp(ProgramGridCanvas& grid) {
  grid.SetStyle(1);
  grid.Row = -1;
  grid.Rows = 0;
  // The style is set here; opening must not reset the rows filled before.
  grid.OpenMe = [] { return true; };
  grid.GetCaption = [&grid](int row, int column) { return CellText(grid, row, column); };
}

QString CellText(const ProgramGridCanvas& grid, int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= grid.BN.size() ||
      static_cast<size_t>(row) >= grid.PR.size())
    return {};
  const int64_t bank = grid.BN[static_cast<size_t>(row)];
  const int64_t slot = grid.PR[static_cast<size_t>(row)];
  const ProgramRecord* program = StoredProgram(bank, slot);
  switch (column) {
    case 0:
      return carvelle::FormatPrg(bank, slot);
    case 1:
      return program != nullptr ? program->trimName() : QString();
    // A program that is not loaded has no category to name.
    case 2:
      return program != nullptr && program->OK() ? program->Category() : QString();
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

void Fill(ProgramGridCanvas& grid, int index) {
  if (index >= 0 && index <= 11) {
    grid.SetProgramRows(ProgramExchange::PopulateBank(index));
  } else if (index == kArps) {
    grid.SetProgramRows(ProgramExchange::PopulateArp());
  } else if (index == kByCategory) {
    if (auto rows = ProgramExchange::PopulateCatMenu()) grid.SetProgramRows(std::move(*rows));
  } else if (index == kFromKids) {
    if (auto rows = ProgramExchange::PopulateFromKids()) grid.SetProgramRows(std::move(*rows));
  }
  grid.update();
}

}  // namespace ProgramPickers
