/*
 * Picks a sample group's label by number range; -1 gives "P-9".
 */
#include "globals/SampleClass.h"

QString SampleClass::SampleGroup(int group) {
  if (group == 0) return QStringLiteral("F");
  if (group >= 1 && group <= 8) return QLatin1Char('U') + QString::number(group);
  return QLatin1Char('P') + QString::number(group - 8);
}
