#pragma once

#include <cstdint>
#include <initializer_list>

#include "format/ProgramFormat.h"

// Byte layouts of the data files that ship inside the program, shared by the
// generator that writes them, the accessors that check them and the tests.
//
// DO NOT CHANGE THESE VALUES: the readers of stored bank and sample files and
// the instrument itself rely on them.
namespace carvelle::resource_layout {

// Bank data file ("zizirar_i_user.dat"):
//   file := start_marker payload end_marker
//   payload := bank[4], bank := program[128], program := 4096 bytes
inline constexpr char kBankStartMarker[] = "PX______Data>";
inline constexpr char kBankEndMarker[] = "<PX______Data";
inline constexpr int kBankMarkerLength = 13;
inline constexpr int kBanksInFile = 4;
inline constexpr int kProgramsInBank = 128;
inline constexpr int kBankSize = kProgramsInBank * carvelle::kProgramSize;
inline constexpr int kBankPayloadSize = kBanksInFile * kBankSize;
inline constexpr int kBankFileSize = kBankMarkerLength + kBankPayloadSize + kBankMarkerLength;
static_assert(sizeof(kBankStartMarker) == kBankMarkerLength + 1);
static_assert(sizeof(kBankEndMarker) == kBankMarkerLength + 1);
static_assert(kBankSize == 0x80000 && kBankPayloadSize == 0x200000);

// Knob film file ("basicres.dat"), read by KnobFilm::BuildKnobFilm:
//   file := unused[4096] colour_picture[605274] mask_picture[605274]
// each picture an encoded image padded to its slot.
inline constexpr int64_t kFilmColourOffset = 4096;
inline constexpr int64_t kFilmPictureSize = 605274;
inline constexpr int64_t kFilmMaskOffset = kFilmColourOffset + kFilmPictureSize;
static_assert(kFilmMaskOffset == 609370);
// The film the knobs expect: 61 frames of 56 x 56 in one row.
inline constexpr int kFilmFrames = 61;
inline constexpr int kFilmFrameSize = 56;
inline constexpr int kFilmWidth = 3651;
inline constexpr int kFilmHeight = kFilmFrameSize;
// Left edge of frame `frame` in the film: 60 * frame minus the number of the
// values 6, 18, 30, 42, 54 below `frame` (frame 7 at 419, frame 60 at 3595),
// so that the last frame ends at kFilmWidth.
// REQUIRES: 0 <= frame < kFilmFrames
constexpr int FilmFrameX(int frame) {
  int below = 0;
  for (const int threshold : {6, 18, 30, 42, 54}) {
    if (threshold < frame) ++below;
  }
  return 60 * frame - below;
}
static_assert(FilmFrameX(7) == 419 && FilmFrameX(kFilmFrames - 1) + kFilmFrameSize == kFilmWidth);

// Sample names message ("zizirar_i_smp.dat"), as the instrument sends it:
//   message := F0 01 30 69 count_table record[sum of counts] F7
//   count_table := (group[41] x category[17]) x (high7, low7)
//   record := line_a[21] unused[1] line_b[21] unused[21]
inline constexpr int kSampleGroups = 41;
inline constexpr int kSampleCategories = 17;
inline constexpr int kSampleCountOffset = 4;
inline constexpr int kSampleRecordsOffset =
    kSampleCountOffset + 2 * kSampleGroups * kSampleCategories;
inline constexpr int kSampleRecordSize = 64;
inline constexpr int kSampleLineLength = 21;
inline constexpr int kSampleLineBOffset = 22;
static_assert(kSampleRecordsOffset == 1398);
// The shortest sample names message: header, count table and F7. The
// receive path and the reader both refuse anything shorter.
inline constexpr int kSampleNamesMinSize = kSampleRecordsOffset + 1;
// A stored sample list shorter than this is not used.
inline constexpr int kSampleListMinimumSize = 5000;

}  // namespace carvelle::resource_layout
