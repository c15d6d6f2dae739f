#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "format/Status.h"

// The instrument's sample list: the sample-names message kept whole, with
// the counts and first record numbers of every (group, category) worked out
// when it is loaded. Names are cut out of the message on demand.
//
// Groups are 0..40 (0 factory, 1..8 user, 9..40 purchased), categories
// 0..16. A program's sample choice bytes come from files and the
// instrument, so every lookup checks its group, category and record against
// the loaded data and answers empty text (or -1) outside them; nothing here
// reads past the message.
class SampleCatalog {
 public:
  static constexpr int kGroups = 41;
  static constexpr int kCategories = 17;

  // Short label of a sample group: 0 "F" (factory), 1..8 "U1".."U8" (user),
  // every other value "P" + (group - 8) (purchased: 9 "P1", 40 "P32").
  // Depends on no sample data.
  static QString SampleGroup(int group);
  // Long label: "FACTORY", "USER " + g, "PURCHASED " + (g - 8).
  static QString SampleGroupNames(int group);
  // The category's name, "Ambience" (0) .. "Winds" (16); 17 is "Base" as
  // well; any other number the empty text.
  static QString CategoryNames(int category);
  // The numbered name: category + 1, then ". " and the name ("1. Ambience",
  // "18. Base"); empty where CategoryNames is.
  static QString CategoryNamesNum(int category);

  // Takes a sample-names message (F0 01 30 69, the count table, the records,
  // F7) and works out the table. A block that is no such message, or whose
  // counts need more records than it holds, is refused: the table keeps
  // what it had and the failure says why.
  carvelle::Status LoadSampleData(const QByteArray& block);
  // Whether `block` would be accepted by LoadSampleData, and if not why.
  static carvelle::Status CheckSampleData(const QByteArray& block);

  // Samples of (group, category); 0 outside the table.
  int CategoryCount(int group, int category) const;
  // Byte offset in DATA of the 64-byte record of sample `sample` of
  // (group, category): (sample + start(group, category)) x 64 + 1398.
  // -1 when group, category or sample lies outside the table or the record
  // does not end before the message's F7. A sample number past its
  // category's count names a later record, as on the instrument.
  int OffsetSample(int group, int category, int sample) const;
  // The first name line of the record at `offset`: its 21 bytes as stored,
  // cut at the end of the data; empty for a negative offset.
  QString SampleNameLineA(int offset) const;
  // Two blanks, then the 21 bytes at offset + 22 (the second name line).
  QString SampleNameLineB(int offset) const;

  // The count as the category buttons show it: "0" for 0 and 1 (the
  // instrument keeps one placeholder record in a category it calls empty),
  // the number from 2 up.
  QString CategoryCountText(int group, int category) const;
  // Samples of all 17 categories of `group`; 0 outside the table.
  int GetTotalinGroup(int group) const;
  // "Sample " + (sample + 1).
  static QString SampleNameText(int sample);
  // The two name lines of a sample by (group, category, sample), and both
  // joined by two blanks on one line; empty text (line B: two blanks)
  // where OffsetSample finds no record.
  QString GetSampleNameLineA(int group, int category, int sample) const;
  QString GetSampleNameLineB(int group, int category, int sample) const;
  QString SampleNameOneLine(int group, int category, int sample) const;
  // The two lines of record k (0, 1, ... over the whole list), joined by
  // two blanks; empty where the record lies past the data.
  QString SampleNameOneLineX(int record) const;
  // A report of the table: for every group its name, and for each of its
  // categories the first record and the count.
  QString Analize() const;

  // The whole message as loaded (empty until a load succeeded).
  const QByteArray& Bytes() const { return data_; }

 private:
  QString Line(qsizetype from) const;

  QByteArray data_;
  // Element g * 17 + c: the count of (g, c) and the record number of its
  // first sample.
  std::array<int, kGroups * kCategories> samples_in_category{};
  std::array<int, kGroups * kCategories> group_starts_{};
};
