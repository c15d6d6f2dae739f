#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <vector>

namespace carvelle {
class EditBuffer;
}

namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class MidiOutput;
struct ProgramSelection;
}

// The search box of the program search: an editable combo box whose list
// holds the programs of the User and Factory banks in bank order, each row
// its place and name (RowText), so that programs of the same name tell
// apart. Picking a row makes that very program the current program; typing
// text that equals a name (letter case ignored) makes the first program of
// that name current. Typed text is never
// completed. Return or Enter ends the search (CloseIt), unless the typed
// text names no program: then the text stays for the user to mend
// (NothingMatched). Backspace, forward delete and the Control shortcuts
// edit the text; the other control keys end the search. The names are those of the stored banks it is made with; the
// current program is that of the selection it is made with
// (the MIDI state's) and is announced on `bank_lists`, and the instrument is
// switched through the output it is made with; all must outlive it.
class ProgramSearchCombo : public QComboBox {
  Q_OBJECT

 public:
  ProgramSearchCombo(carvelle::ProgramSelection& selection, const EditorMemory::ProgramBanks& banks,
                     carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                     carvelle::EditBuffer& edit, QWidget* parent = nullptr);

  // Row r stands for the program at address addresses[r] = bank * 1000 + slot;
  // item_names[r] is its trimmed name, which typed text is matched against.
  std::vector<int> addresses;
  QStringList item_names;
  // "4" once the list holds the User and Factory banks; the search acts
  // only while it is not empty.
  QString search_mode;
  // The index of the last row; -1 for an empty list.
  int list_last_index = -1;

  // Refills the list for `mode` ("4": banks 0..7, 1024 rows); any other
  // mode leaves the box hidden and empty. The first argument has no effect.
  void PrepareSearch(int unused, const QString& mode);
  // Makes the program of row `row` current (sending it to the instrument)
  // and raises FOUND; nothing for -1.
  void Search(int row);
  // The first row whose name equals `text`, letter case ignored; -1 for no
  // row and for the empty text.
  int FindSelected(const QString& text) const;
  // The text of the row of slot `slot` (0..127) of bank `bank` (0..7):
  // "U1  P5   Warm Pad", as the status line names a found program.
  static QString RowText(int bank, int slot, const QString& name);

 signals:
  void Changed();
  void Changing(int value);
  void Found(int bank, int slot, const QString& name);
  void CloseIt();
  // Return or Enter on `text`, which names no program.
  void NothingMatched(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EventChange(int row);
  void EventTextChanged(const QString& text);
  // The key rules; true when the key was consumed.
  bool EventKeyDown(QKeyEvent* event);

  carvelle::ProgramSelection& selection_;
  const EditorMemory::ProgramBanks& banks_;
  carvelle::BankListSignals& bank_lists_;
  carvelle::MidiOutput& output_;
  carvelle::EditBuffer& edit_;
};
