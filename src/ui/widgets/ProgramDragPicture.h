#pragma once

#include <QImage>

#include <vector>

#include "model/ProgramRecord.h"

namespace carvelle {
class PictureBook;

// The picture that follows the pointer while `programs` are dragged: one
// program's row (`width` x `height`, its category named from `names`), or
// for several a 48-pixel card with the first and last names numbered from
// `row` + 1, over the display picture of `pictures`. A null image for no
// programs.
QImage ProgramDragPicture(PictureBook& pictures, const CategoryNames& names,
                          const std::vector<ProgramRecord>& programs, int row, int width,
                          int height);

}  // namespace carvelle
