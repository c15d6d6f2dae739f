#pragma once

#include <array>

#include "model/ProgramRecord.h"

// The morph series: slot s (0..100) holds step s of the series built last
// (GeneratorEngine::MorphFunction); slots 101..127 are never filled.
// Empty (no slot loaded) until the first build.
namespace Morphing {

inline constexpr int kSlots = 128;

struct MorphSeries {
  std::array<ProgramRecord, kSlots> morphers;
};

// This session's series.
MorphSeries& State();

}  // namespace Morphing
