#pragma once

#include <QString>
#include <array>
#include <cassert>
#include <cstddef>

#include "format/LibraryFormat.h"

namespace carvelle {

// The default names, 0 "- Not Assigned -" to 29 "Arpeggiator"; empty
// for any other number.
QString DefaultCategoryName(int number);

// The names of the program categories 0..30, as every window and list shows
// them. The program library keeps the editor's one
// (ProgramLibrary::category_names): the default names until its file is read,
// then the file's, and every rename the user makes. What shows a category's
// name is handed that object, read only, by whoever holds the library. A value
// type: a copy keeps its own names.
class CategoryNames {
 public:
  static constexpr int kCount = LibraryFormat::kCategories;

  // The default names (DefaultCategoryName); category 30 has none.
  CategoryNames();

  // The name of category `number`; empty for a number outside 0..30, never
  // a failure.
  QString Name(int number) const;

  // The name kept for category `index`. REQUIRES: index < kCount.
  QString& operator[](size_t index) {
    assert(index < names_.size());
    return names_[index];
  }
  const QString& operator[](size_t index) const {
    assert(index < names_.size());
    return names_[index];
  }

 private:
  std::array<QString, kCount> names_;
};

}  // namespace carvelle
