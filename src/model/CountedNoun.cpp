/*
 * Picks word forms by count: exactly 1 takes the singular, while 0 and negative counts take the
 * plural.
 */
#include "model/CountedNoun.h"

namespace carvelle {

QString CountedNoun(qint64 count, const char* singular, const char* plural) {
  return QString::number(count) + QLatin1Char(' ') +
         QString::fromLatin1(count == 1 ? singular : plural);
}

QString WasOrWere(qint64 count) {
  return count == 1 ? QStringLiteral("was") : QStringLiteral("were");
}

}  // namespace carvelle
