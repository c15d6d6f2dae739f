#pragma once

#include <QWidget>

namespace carvelle {
class EditBuffer;
}

class DisplayListBox;
class PhantomBankList;
class PhantomListBox;
class PhantomRows;
class QLabel;
class QLineEdit;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class CategoryNames;
class PictureBook;
class Questions;
class MidiOutput;
struct ProgramSelection;
}

// What both panels of the write dialog share: the name field, the category
// label with its pop-up, the three captions, and the rule that fits the
// bank list (four rows) and the program list (whole rows above a 6-pixel
// margin) to the panel's height.
class WritePanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 409;
  static constexpr int kRowHeight = 22;
  static constexpr int kListsTop = 60;

  // The category pop-up asks through `questions`; categories show by their
  // `names`; the lists paint from `pictures`. All must outlive the panel.
  WritePanel(carvelle::PictureBook& pictures, carvelle::Questions& questions,
             const carvelle::CategoryNames& names, QWidget* parent = nullptr);

  int category_index = 0;  // the category the write stores
  QLineEdit* SearchField() const { return search_field_; }
  QLabel* CategoryLabel() const { return category_label_; }

  // Shows category n: its number in categX, its name in CategoryLabel.
  void SetCategory(int n);
  // The number of whole program rows a panel `height` pixels high shows.
  static int ProgramRows(int height);

 signals:
  // The user chose category n from the pop-up of the category label.
  void CategoryChosen(int n);

 protected:
  void FitLists(QWidget* bank_list, QWidget* program_list);
  bool eventFilter(QObject* watched, QEvent* event) override;

  carvelle::PictureBook& pictures_;
  QLabel* label3_;
  QLineEdit* search_field_;
  QLabel* categ11_;
  QLabel* category_label_;
  QLabel* label1_;
  carvelle::Questions& questions_;
  const carvelle::CategoryNames& category_names_;
};

// The instrument panel: one of the eight User and Factory banks and one of
// its 128 slots.
class InstrumentWritePanel : public WritePanel {
  Q_OBJECT

 public:
  // The panel preselects and writes into the current program of
  // `selection`, lists and writes into the stored `banks`, writing through
  // `output`, and announces the slot it wrote on `bank_lists`; all must
  // outlive it, as `names` and `pictures` must.
  InstrumentWritePanel(carvelle::PictureBook& pictures, carvelle::ProgramSelection& selection,
                       EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                       carvelle::BankListSignals& bank_lists, carvelle::Questions& questions,
                       const carvelle::CategoryNames& names, carvelle::MidiOutput& output,
                       QWidget* parent = nullptr);

  DisplayListBox* BankList() const { return bank_list_; }
  DisplayListBox* ProgramList() const { return program_list_; }

  // Selects bank row `bank` (none for a bank outside 0..7, which also
  // empties the program list) and program row `slot`.
  void Preselect(int bank, int slot);
  // Writes the edit buffer into the selected slot (carvelle::
  // WriteEditBufferToSlot). False when no bank or slot is selected or
  // nothing was written.
  bool Action();
  void ResizeToFit();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowChosenBank();

  carvelle::ProgramSelection& selection_;
  EditorMemory::ProgramBanks& banks_;
  carvelle::EditBuffer& edit_;
  carvelle::BankListSignals& bank_lists_;
  carvelle::MidiOutput& output_;
  DisplayListBox* bank_list_;
  DisplayListBox* program_list_;
};

// The phantom panel: a phantom bank and slot, listed by the phantom store.
class PhantomWritePanel : public WritePanel {
  Q_OBJECT

 public:
  // The lists show what `store` lists, which outlives the panel, as
  // `questions`, `names` and `pictures` do.
  PhantomWritePanel(carvelle::PictureBook& pictures, PhantomRows& store,
                    carvelle::Questions& questions, const carvelle::CategoryNames& names,
                    QWidget* parent = nullptr);

  PhantomBankList* BankList() const { return bank_list_; }
  PhantomListBox* ProgramList() const { return program_list_; }

  // Stores the edit buffer into the selected phantom slot; false when the
  // store refused.
  bool RunAction();
  void ResizeToFit();
  // Takes the store's lists for this panel and shows what they list.
  void BindLists();
  // Gives the lists back to the store (when this panel still has them).
  void UnbindLists();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // True while the store's lists are this panel's.
  bool Bound() const;
  void ShowSlotList();

  PhantomRows& store_;
  PhantomBankList* bank_list_;
  PhantomListBox* program_list_;
  int binding_ = 0;  // from PhantomRows::BindLists
};
