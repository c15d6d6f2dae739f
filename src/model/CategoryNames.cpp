#include "model/CategoryNames.h"

#include <array>

#include "format/SessionState.h"

namespace carvelle {
namespace {

constexpr std::array<const char*, 30> kDefaultNames = {
    "- Not Assigned -", "Piano",        "Organ",     "Keys",       "Pads",
    "Leads",            "Synth",        "Instrument", "Bowed",     "Strings",
    "Ensemble",         "Brass",        "Winds",     "Choir",      "Vox",
    "Guitar",           "Bass",         "Bells",     "Percussion", "Drums",
    "Etnics",           "Evolution",    "Harmonics", "Ambience",   "Cinematic",
    "Hybrid",           "Experimental", "Sound FX",  "Sequence",   "Arpeggiator"};

struct State {
  std::function<QString(int)> source;
};

std::function<QString(int)>& Source() { return carvelle::SessionState::Of<State>().source; }

}  // namespace

QString DefaultCategoryName(int number) {
  if (number < 0 || number >= static_cast<int>(kDefaultNames.size())) return QString();
  return QString::fromLatin1(kDefaultNames[static_cast<size_t>(number)]);
}

QString CategoryName(int number) {
  const auto& source = Source();
  return source ? source(number) : DefaultCategoryName(number);
}

void SetCategoryNameSource(std::function<QString(int)> source) {
  Source() = std::move(source);
}

}  // namespace carvelle
