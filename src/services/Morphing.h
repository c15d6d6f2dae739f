#pragma once

#include <array>

#include "model/ProgramRecord.h"

// The morph series: slot s (0..100) holds step s of the series built last
// (GeneratorEngine::MorphFunction); slots 101..127 are never filled.
// Empty (no slot loaded) until the first build. Each generator engine keeps
// its own (GeneratorEngine::morph_series).
namespace Morphing {

inline constexpr int kSlots = 128;

struct MorphSeries {
  std::array<ProgramRecord, kSlots> morphers;
};

}  // namespace Morphing
