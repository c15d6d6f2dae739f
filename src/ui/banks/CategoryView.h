#pragma once

#include <array>

#include <QString>
#include <QWidget>

namespace carvelle {
class EditBuffer;
}

class CommandButton;
namespace ProgramExchange {
class SlotExchange;
}
class ProgramLibrary;
class StoredProgramList;
class SimpleLabel;
namespace carvelle {
class BankListSignals;
class Commands;
class PictureBook;
class Questions;
class MidiOutput;
struct ProgramSelection;
}

// The category view of the bank view: one program list on the left, twelve
// bank buttons and thirty category buttons on the right and a status line
// above the list. A bank button lists that bank's 128 programs; a category
// button lists every User and Factory program of that category. A click in
// the list makes the program current as in the bank lists; the list's
// menus act on the row's own bank and slot. Created once inside the bank
// view (BankListsPanel::Categories), hidden until its CATEGORY button. Its
// category buttons take their names from `library`, whose clipboard the
// list's menu pastes from; the list names and runs exchanges through
// `exchange`, whose stored banks it lists. A chosen row becomes the current program of `selection`
// (the MIDI state's); what it changes is announced on `bank_lists`. All four must outlive it,
// as must `pictures`, the book its list and buttons paint from.
class CategoryView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBankButtons = 12;
  static constexpr int kCategoryButtons = 30;
  static constexpr int kStyleButtons = 3;

  CategoryView(carvelle::PictureBook& pictures, const ProgramLibrary& library,
               ProgramExchange::SlotExchange& exchange, carvelle::ProgramSelection& selection,
               carvelle::BankListSignals& bank_lists, carvelle::Questions& questions,
               carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
               carvelle::Commands& commands, QWidget* parent = nullptr);

  CommandButton* BankButton(int i) const { return bank_buttons_[static_cast<size_t>(i)]; }
  CommandButton* CategoryButton(int i) const { return category_buttons_[static_cast<size_t>(i)]; }
  CommandButton* StyleButton(int i) const { return style_buttons_[static_cast<size_t>(i)]; }
  SimpleLabel* StatusLabel() const { return status_label_; }
  StoredProgramList* ProgramList() const { return list_; }

  // The listings of the buttons.
  void BankClicked(int i);
  void CategoryClicked(int i);
  // The caption of a row's column: 0 its slot label, 1 its name, 2 its
  // category, 4 "(A)" with arpeggiator A on; empty otherwise and for a row
  // outside the list.
  QString ProgramCaption(int row, int column) const;
  // The text the status line shows.
  QString StatusText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // True when `row` names one of the listed programs.
  bool Listed(int row) const;
  void SelectRow(int row);
  void PopUpRowCategories(int row);
  void PopUpRowMenu(int row);

  std::array<CommandButton*, kBankButtons> bank_buttons_{};
  std::array<CommandButton*, kCategoryButtons> category_buttons_{};
  std::array<CommandButton*, kStyleButtons> style_buttons_{};
  carvelle::PictureBook& pictures_;
  const ProgramLibrary& library_;
  ProgramExchange::SlotExchange& exchange_;
  carvelle::ProgramSelection& selection_;
  carvelle::BankListSignals& bank_lists_;
  carvelle::Questions& questions_;
  carvelle::MidiOutput& output_;
  carvelle::EditBuffer& edit_;
  carvelle::Commands& commands_;  // a double click shows the voice view
  SimpleLabel* status_label_;
  StoredProgramList* list_;
  QString status_ = QStringLiteral("-");
};
