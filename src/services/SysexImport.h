#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "format/Status.h"

class ProgramLibrary;
namespace carvelle {
class Questions;
}

// The program dumps of raw SysEx data (a SysEx file or a program bank
// file), cut into messages and added to the library. Made anew for each
// import; the list grows with the data.
class SysexImport {
 public:
  // Message kinds of SysexType.
  static constexpr int kProgramDump = 5;
  static constexpr int kOther = 0;

  // The kept messages in data order, each a whole F0 .. F7 run of program
  // dump length.
  std::vector<QByteArray> dump_messages;
  int Count() const { return static_cast<int>(dump_messages.size()); }

  // Cuts the data into F0 .. F7 runs and keeps those of program-dump
  // length (4690 bytes). Bytes outside the runs are skipped; a run with a
  // second F0 before its F7 is taken whole from the first F0.
  void Extract(const QByteArray& data);
  // kProgramDump for a kept message of 4690 bytes whose message number is
  // 02, otherwise kOther (also for an index outside the list).
  int SysexType(int index) const;
  // Extracts the data, asks whether to sort the programs by their own
  // categories (OK) or put them all into the current category (NO), and
  // adds them to `library`. Every dump is checked before the question: when none is a
  // whole program dump nothing is asked and it fails with the reason.
  // Cancel adds nothing (success, *note empty). After OK or NO *note tells
  // about dumps that were damaged or records refiled under category 0, or
  // is empty. The question is asked through `questions`.
  carvelle::Status LoadToPrgLibrary(carvelle::Questions& questions, ProgramLibrary& library,
                                    const QByteArray& data, QString* note);

 private:
  void AddItem(const QByteArray& message);
  int runs_ = 0;  // F0 .. F7 runs met by the last Extract
};
