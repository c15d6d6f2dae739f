#pragma once

#include <array>

#include "model/PX_program.h"

// The morph series: slot s (0..100) holds step s of the series built last
// (GeneratParClass::MorphFunction); slots 101..127 are never filled.
// Empty (no slot loaded) until the first build.
namespace MorpherModule {

inline constexpr int kSlots = 128;

struct MorphSeries {
  std::array<PX_program, kSlots> Morphers;
};

// This session's series.
MorphSeries& State();

}  // namespace MorpherModule
