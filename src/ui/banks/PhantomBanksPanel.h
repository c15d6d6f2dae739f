#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "midi/MidiState.h"

class CommandButton;
class PhantomBankList;
class PhantomProgramList;
class PhantomRows;
class QLabel;

namespace carvelle {
class EditBufferRequests;
class PictureBook;
}  // namespace carvelle

// The phantom banks panel: a bank list above a program list of 128 rows,
// in one of two views (the phantom banks of the phantom store it is given,
// or the four factory banks), three buttons along the top and a status
// line. The view is kept in the store's phantom_shown.
class PhantomBanksPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 22;

  // The program list's send button silences the computer keyboard's notes
  // through `midi`; the lists show what `store` lists, which outlives the
  // panel; the program list's menu asks for the edit buffer through
  // `requests`; its lists and buttons paint from `pictures`, which outlives
  // it.
  PhantomBanksPanel(carvelle::PictureBook& pictures, carvelle::MidiState& midi, PhantomRows& store,
                    carvelle::EditBufferRequests& requests, QWidget* parent = nullptr);
  ~PhantomBanksPanel() override;

  // Binds the lists to the store, shows the phantom view and lays out.
  void EventOpen();
  // Takes the store's lists for this panel and shows what they list.
  void BindLists();
  // Show what the store lists, while this panel has the lists bound: the
  // bank list, the program list, one program row, the program selection.
  void ShowBankList();
  void ShowSlotList();
  void ShowSlotRow(int row);
  void ShowSlotSelection();
  // Shows the phantom banks (true) or the factory banks (false).
  void ShowPhantomBanks(bool phantom_view);
  // Places the lists and their labels for the panel's height.
  void ResizeMe();
  // Shows `text` in the status line for one second.
  void FlashStatus(const QString& text);
  void StatusTimerAction();
  // Fills the factory bank list ("Factory Bank F-1" .. "F-4").
  void FillFactoryBankList();

  PhantomProgramList* ProgramList() const { return program_list_; }
  PhantomBankList* BankList() const { return bank_list_; }
  PhantomBankList* FactoryBankList() const { return factory_bank_list_; }
  QLabel* StatusLabel() const { return status_label_; }
  QLabel* BanksLabel() const { return banks_label_; }
  QLabel* ProgramsLabel() const { return programs_label_; }
  CommandButton* PhantomBanksButton() const { return phantom_banks_button_; }
  CommandButton* FactoryButton() const { return factory_button_; }
  CommandButton* EditButton() const { return edit_button_; }
  QTimer& StatusTimer() { return status_timer_; }

 signals:
  // After every switch of view.
  void SwitchPanels();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // True while the store's lists are this panel's.
  bool Bound() const;

  carvelle::PictureBook& pictures_;
  PhantomRows& store_;
  QTimer status_timer_;
  int binding_ = 0;  // from PhantomRows::BindLists
  PhantomProgramList* program_list_;
  PhantomBankList* bank_list_;
  QLabel* status_label_;
  PhantomBankList* factory_bank_list_;
  CommandButton* phantom_banks_button_;
  CommandButton* factory_button_;
  CommandButton* edit_button_;
  QLabel* banks_label_;
  QLabel* programs_label_;
};
