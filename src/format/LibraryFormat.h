#pragma once

#include <QByteArray>

#include "format/ProgramFormat.h"

// The library file (extension .phtx_l) and its automatic copy proxlib.ini
// in the data folder, shared by the writer, the reader and the tests.
// DO NOT CHANGE: every saved library has this layout.
//
// file     := "PX______Libr>" record[N] "<PX______Libr" names
// record   := 4096 program bytes; byte 413 holds its category
// names    := ( "CATEGORY" dd name )[31]   dd = category 00..30, two digits
// name     := UTF-8 bytes, no length, no terminator; a name ends where the
//             next tag begins and the last one runs to the end of the file
//
// Records come in category order 0..30, but a reader files each one by its
// byte 413. There is no count: N follows from where the end marker stands,
// so the reader looks for it only where a record could end (13 + k x 4096).
namespace carvelle::LibraryFormat {

inline constexpr char kStartMarker[] = "PX______Libr>";
inline constexpr char kEndMarker[] = "<PX______Libr";
inline constexpr int kMarkerSize = 13;
static_assert(sizeof(kStartMarker) - 1 == kMarkerSize && sizeof(kEndMarker) - 1 == kMarkerSize);

inline constexpr char kTagPrefix[] = "CATEGORY";
inline constexpr int kTagSize = 10;  // "CATEGORY" + two digits

inline constexpr int kRecordSize = kProgramSize;
inline constexpr int kCategories = 31;  // 0..30
inline constexpr int kLastCategory = kCategories - 1;

// The image of an empty library: both markers and 31 tags, before names.
inline constexpr int kEmptyFrameSize = 2 * kMarkerSize + kCategories * kTagSize;
static_assert(kEmptyFrameSize == 336);

// The tag of category `category` (0..30): "CATEGORY00" .. "CATEGORY30".
QByteArray Tag(int category);

}  // namespace carvelle::LibraryFormat
