#pragma once

#include <QString>

namespace carvelle {

// A count with its noun, as a sentence says it: "1 program", "0 programs",
// "12 programs". `singular` is for exactly one, `plural` for any other count.
QString CountedNoun(qint64 count, const char* singular, const char* plural);

// "was" for exactly one, "were" for any other count: the verb that goes
// with CountedNoun's words.
QString WasOrWere(qint64 count);

}  // namespace carvelle
