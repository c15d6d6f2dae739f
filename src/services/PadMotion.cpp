/*
 * Turns a position on the pad into parameter values and drops those that would repeat what was
 * last sent. Drag scales the coordinate of each assigned axis, compares value and parameter with
 * the tracker's memory, and records what it returns. Forget clears that memory, so the next Drag
 * sends every assigned axis again.
 */
#include "services/PadMotion.h"

#include "format/ProgramFormat.h"

namespace carvelle::PadMotion {

int AxisValue(int position, int maximum) {
  const auto scale = static_cast<float>(static_cast<double>(maximum) / kPadSize);
  // Both roundings to float shape the result: 217 / 170 rounds slightly down, so position 170
  // gives just under 217 and truncates to 216. Exact arithmetic would give 217.
  const auto product = static_cast<float>(static_cast<double>(position) * static_cast<double>(scale));
  return static_cast<int>(product);
}

std::vector<Send> Tracker::Drag(int x, int y, const std::array<int, kAxes>& parameters,
                                const std::array<int, kAxes>& maxima) {
  std::vector<Send> sends;
  for (int axis = 0; axis < kAxes; ++axis) {
    const auto k = static_cast<size_t>(axis);
    const int parameter = parameters[k];
    // An unassigned axis is skipped before its memory is touched, so it keeps what it last sent.
    if (parameter < 0) continue;
    const int position = axis == kAX || axis == kBX ? x : kPadSize - y;
    const int value = AxisValue(position, maxima[k]);
    // A new parameter on the axis gets its value even when the number is
    // the one the axis sent before.
    if (value == last_[k] && parameter == last_parameter_[k]) continue;
    last_[k] = value;
    last_parameter_[k] = parameter;
    const bool layer_b = axis == kBX || axis == kBY;
    sends.push_back({layer_b ? parameter + kLayerSize : parameter, value});
  }
  return sends;
}

void Tracker::Forget() {
  // kNone lies outside the values an axis yields, so the next comparison cannot match.
  last_.fill(kNone);
  last_parameter_.fill(-1);
}

}  // namespace carvelle::PadMotion
