#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

#include "io/ResourceFiles.h"
#include "midi/MidiState.h"
#include "ui/widgets/StoredProgramList.h"

namespace carvelle {
class EditBuffer;
}

namespace carvelle {
class BankListSignals;
class Commands;
class BankLoaderSignals;
class PictureBook;
class Questions;
class MidiOutput;
}
namespace CurrentSamples {
class SampleList;
}
namespace FileLoading {
class StoredFiles;
}
namespace ProgramExchange {
class SlotExchange;
}
class ProgramLibrary;

// The twelve bank lists side by side, list n showing bank n of the stored
// banks at x = kListPitch n (User 0..3, Factory 4..7, Add-on 8..11), under
// their headers. Each list is wide enough for a whole program name, so that
// the main window's first size shows four of them; the bank view's buttons
// and scroll bar choose which four. A click makes the program current and selects it on the
// instrument; the lists' menus, drags and keys act on the stored banks.
// Created once inside the bank view (BankListsPanel::BankHolder), it performs
// the start-up load of the bank data files (unless start-up has one under
// way: FileLoading::StoredFiles::BeginBankFiles) and the sample list when it
// opens, and takes dropped all-banks data files to the bank loader.
class StoredBankLists : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBanks = 12;
  static constexpr int kListWidth = StoredProgramList::kWholeNameWidth;
  static constexpr int kListPitch = kListWidth + 10;
  static constexpr int kListTop = 20;

  // `files` gives the fallback programs of the bank files and the built-in
  // sample list; its start-up load reads the bank files through
  // `stored_files` and fills `samples`; the keyboard's shortcuts
  // play through `midi`; the program changes, the category writes and the
  // dropped files go to the instrument through `output`, which must outlive
  // it. An All Banks Data file dropped on it goes to the
  // bank loader `loader`, which must outlive it; the lists' menus paste from
  // the clipboard of `library`, and the lists' gestures and menus name and
  // run exchanges through `exchange`, whose stored banks the lists show,
  // load and change; both must outlive it too. What its
  // load and its lists change is announced on `bank_lists`; a dropped file
  // and a category chosen for a stored program tell through `questions`; a
  // double click and the slot menu send their commands on `commands`; the
  // lists paint from `pictures`. All must outlive it as well.
  StoredBankLists(carvelle::PictureBook& pictures, carvelle::ResourceFiles::Files& files,
                  FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi,
                  carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                  carvelle::BankLoaderSignals& loader, carvelle::BankListSignals& bank_lists,
                  CurrentSamples::SampleList& samples, const ProgramLibrary& library,
                  ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions,
                  carvelle::Commands& commands, QWidget* parent = nullptr);

  // The list of bank n, 0..11.
  StoredProgramList* List(int n) const { return lists_[static_cast<size_t>(n)]; }

  // What its start-up load refused (the files set aside), for the start-up
  // report; empty when every file was read or start-up took the load in.
  const QStringList& LoadProblems() const { return load_problems_; }

  // The header of bank n: "USER 1".."USER 4", "FACTORY 1".., "ADD ON 1"..
  static QString Header(int bank);
  // The hint the lists show until their first click.
  static QString Hint();

  // The list that holds the selected program takes the keyboard focus, so
  // the arrow keys step from it at once and the keys it does not use reach
  // this panel's shortcuts; with no selected row the leftmost list in view
  // takes it, whose first arrow key selects a program.
  void FocusList();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The start-up load: factory, user and add-on files of `stored_files`
  // (unless under way), then the samples into `samples`; then the lists'
  // places and hints.
  void EventOpen(FileLoading::StoredFiles& stored_files, CurrentSamples::SampleList& samples);
  void ListValueChanged(int bank, int row);
  void ListPop(int bank, int row);
  void ListPopMenu(int bank, int row);

  std::array<StoredProgramList*, kBanks> lists_{};
  carvelle::PictureBook& pictures_;
  carvelle::ResourceFiles::Files& files_;
  carvelle::MidiState& midi_;
  carvelle::BankListSignals& bank_lists_;
  carvelle::MidiOutput& output_;
  carvelle::EditBuffer& edit_;
  const ProgramLibrary& library_;
  ProgramExchange::SlotExchange& exchange_;
  carvelle::Questions& questions_;
  carvelle::Commands& commands_;  // a double click shows the voice view
  QStringList load_problems_;
};
