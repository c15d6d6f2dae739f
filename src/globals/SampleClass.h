#pragma once

#include <QString>

// The instrument's sample list. So far it only names the sample groups,
// which the value texts of the instruments' GROUP parameters show.
class SampleClass {
 public:
  // Short label of a sample group: 0 "F" (factory), 1..8 "U1".."U8" (user),
  // every other value "P" + (group - 8) (purchased: 9 "P1", 40 "P32").
  // Depends on no sample data.
  static QString SampleGroup(int group);
};
