#pragma once

#include <QDialog>
#include <QTimer>

#include "midi/MidiState.h"

namespace carvelle {
class EditBuffer;
}

class PhantomRows;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class CategoryNames;
class KeptWindows;
class PictureBook;
class Questions;
}
namespace carvelle {
class MidiOutput;
}
class QPushButton;
namespace carvelle {
class BankListSignals;
}
class PhantomWritePanel;
class InstrumentWritePanel;

// The write dialog: stores the edit buffer under a chosen name and category
// into a slot of the instrument (the BANKS panel) or of the phantom banks
// (the PHANTOM panel). It reopens on the panel shown last, refills both
// panels from the edit buffer and the current selections whenever it
// becomes active, and fits them to its height. Created once (WriteWindow::Get)
// and hidden when closed; it lives until quit.
class WriteWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 500;
  static constexpr int kHeight = 554;
  static constexpr int kMinHeight = 290;
  static constexpr int kPanelTop = 30;

  // The dialog, made on first use over the phantom store `phantoms` and the
  // questions its panels ask through; it writes into the instrument through
  // `output`, and its BANKS panel writes into the stored `banks` and
  // announces the slot it wrote on `bank_lists`; its panels show categories
  // by their `names`. All seven outlive it.
  static WriteWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                          EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                          carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                          PhantomRows& phantoms, carvelle::Questions& questions,
                          const carvelle::CategoryNames& names);
  // Shows the dialog (modal, without waiting) and brings it to the front.
  static void Open(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                   EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                   carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                   PhantomRows& phantoms, carvelle::Questions& questions,
                   const carvelle::CategoryNames& names);

  // Shows the phantom panel (true) or the instrument panel, sets the title
  // and remembers the choice (the phantom store's write_shows_phantoms).
  void SetType(bool phantom);
  // Fits both panels to the dialog's height.
  void ResizeMe();
  // Refills both panels (what activation does).
  void Refill();

  InstrumentWritePanel* InstrumentPanel() const { return instrument_panel_; }
  PhantomWritePanel* PhantomPanel() const { return phantom_panel_; }
  QPushButton* BanksButton() const { return banks_button_; }
  QPushButton* PhantomButton() const { return phantom_button_; }
  QPushButton* OkButton() const { return oks_; }
  QPushButton* CancelButton() const { return scl_; }
  QTimer& ResizeTimer() { return resize_timer_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The panels paint from `pictures`.
  WriteWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
              EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
              carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
              PhantomRows& phantoms, carvelle::Questions& questions,
              const carvelle::CategoryNames& names, QWidget* parent = nullptr);
  void OksAction();

  QPushButton* banks_button_;
  QPushButton* phantom_button_;
  QPushButton* scl_;
  QPushButton* oks_;
  InstrumentWritePanel* instrument_panel_;
  PhantomWritePanel* phantom_panel_;
  QTimer resize_timer_;
  carvelle::MidiState& midi_;  // the keyboard's toggles play through it
  PhantomRows& phantoms_;      // the phantom panel's store and the panel last shown
  carvelle::EditBuffer& edit_;  // what the instrument panel writes; its name is proposed
};
