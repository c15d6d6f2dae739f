/*
 * Supplies the default category names and fills each new CategoryNames with them. Both lookups
 * return an empty text for a number outside their range, so the table may hold fewer names than
 * kCount.
 */
#include "model/CategoryNames.h"

namespace carvelle {
namespace {

// The position is the category number ("Piano" is 1), so inserting a name renumbers those after
// it.
constexpr std::array<const char*, 30> kDefaultNames = {
    "- Not Assigned -", "Piano",        "Organ",     "Keys",       "Pads",
    "Leads",            "Synth",        "Instrument", "Bowed",     "Strings",
    "Ensemble",         "Brass",        "Winds",     "Choir",      "Vox",
    "Guitar",           "Bass",         "Bells",     "Percussion", "Drums",
    "Etnics",           "Evolution",    "Harmonics", "Ambience",   "Cinematic",
    "Hybrid",           "Experimental", "Sound FX",  "Sequence",   "Arpeggiator"};

}  // namespace

QString DefaultCategoryName(int number) {
  if (number < 0 || number >= static_cast<int>(kDefaultNames.size())) return QString();
  return QString::fromLatin1(kDefaultNames[static_cast<size_t>(number)]);
}

CategoryNames::CategoryNames() {
  for (int i = 0; i < kCount; ++i) names_[static_cast<size_t>(i)] = DefaultCategoryName(i);
}

QString CategoryNames::Name(int number) const {
  if (number < 0 || number >= kCount) return QString();
  return names_[static_cast<size_t>(number)];
}

}  // namespace carvelle
