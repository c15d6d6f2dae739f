#pragma once

#include <array>
#include <cstdint>
#include <vector>

// What one position of the XY pad sends. The pad is 170 x 170: x runs left
// to right, y top to bottom, and the Y axes read 170 - y so that the top
// edge gives the maximum.
namespace carvelle::PadMotion {

inline constexpr int kPadSize = 170;

// The value of an axis at `position` for a parameter whose maximum is
// `maximum`: the scale maximum / 170 held in single precision, times the
// position, held in single precision, truncated. Max 127 gives 0, 63, 126
// and 127 at 0, 85, 169 and 170; Max 217 gives 216 at 170.
int AxisValue(int position, int maximum);

// The four axes in sending order.
enum Axis : uint8_t { kAX = 0, kBX, kAY, kBY };
inline constexpr int kAxes = 4;

struct Send {
  int parameter;  // the program parameter (layer B numbers are + 2048)
  int value;
};

// The change memory of one pad. Each axis sends when its own value differs
// from the value it last sent; Forget makes every assigned axis send at the
// next position (after an assignment or a preset changed).
class Tracker {
 public:
  // `parameters` are layer-A numbers in axis order, negative for none;
  // `maxima` the maxima of those parameters. Returns the sends in the order
  // A-X, B-X, A-Y, B-Y.
  std::vector<Send> Drag(int x, int y, const std::array<int, kAxes>& parameters,
                         const std::array<int, kAxes>& maxima);
  void Forget();

 private:
  static constexpr int kNone = INT32_MIN;
  std::array<int, kAxes> last_{kNone, kNone, kNone, kNone};
  std::array<int, kAxes> last_parameter_{-1, -1, -1, -1};
};

}  // namespace carvelle::PadMotion
