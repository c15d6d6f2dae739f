#pragma once

#include <QMainWindow>
#include <array>
#include <vector>

#include "midi/MidiState.h"
#include "services/FileChooser.h"
#include "services/FileLoading.h"

namespace carvelle {
class EditBuffer;
}

namespace carvelle {
class BankListSignals;
class BankLoaderSignals;
class KeptWindows;
class PictureBook;
class Questions;
class TransmitSession;
}  // namespace carvelle
namespace TransferStaging {
class StagingBanks;
}
class DisplayListBox;
class OutgoingBank;
class ProgramLibrary;
class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;

// The bank loader: banks taken from a file, or the factory presets, wait
// here (staged in the session's TransferStaging::StagingBanks, slot i for
// bank i) before they go into the instrument. The window shows which banks are staged and
// how many programs each holds, lists the programs of the chosen source
// bank, sends a source bank into a chosen destination bank or every staged
// bank into its own place, auditions a staged program and copies staged
// programs to the library's clipboard. One window (StagedBanksWindow::Get), created
// by the first load staged there and hidden when closed; closing forgets the
// choices and the lists, never the staged banks.
//
// Its controls stand in a body widget below the window's own menu bar; the
// positions and sizes below are the body's.
class StagedBanksWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kBanks = 12;
  static constexpr int kPrograms = 128;
  static constexpr int kMinWidth = 710;
  static constexpr int kMinHeight = 412;

  // The window, made on the first call: its File menu asks for files
  // through `chooser`, and what it and the files dropped on it load goes
  // through `loader`, the announcer it is connected to; it stages and
  // shows the banks of `staging` and sends them by the bank writes
  // `transmit`, announcing the banks it sent into on `bank_lists`; its Copy
  // fills the program clipboard of `library`; it tells through `questions`.
  // `midi`, `chooser`, `loader`, `bank_lists`, `staging`, `library`,
  // `transmit` and `questions` must outlive it.
  static StagedBanksWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader,
                                carvelle::BankListSignals& bank_lists,
                                TransferStaging::StagingBanks& staging, ProgramLibrary& library,
                                carvelle::TransmitSession& transmit, carvelle::Questions& questions,
                                carvelle::EditBuffer& edit);
  // Whether Get() has created the window.
  static bool Exists(carvelle::KeptWindows& windows);

  // Stage, list and show what a file reader handed over
  // (carvelle::BankLoaderSignals::SysexLoaded and BanksLoaded say what the
  // arguments hold).
  void LoadSysexToBanks(const QList<QByteArray>& dumps, const QString& title, int destination);
  void LoadBanksToBanks(const QByteArray& data, const QString& title, int destination);
  // The selected rows of the program list, as programs of staged bank
  // `bank`; slots no load filled are left out.
  std::vector<ProgramRecord> SelectedPrograms(int bank) const;

  // The staging operations behind the controls.
  void ResetAll();
  void DisplayContent(int bank);
  static QString BankNameShort(int bank);
  void ButtonSource(int bank);
  void ButtonDestination(int bank);
  void SendBank(int source, int destination);
  void SendAll();
  void CopyFromBank(int bank);

  // Event handlers.
  void SendClicked();
  // The program list's context menu at (x, y) of the list's viewport;
  // true when the menu was shown.
  bool BankListMouseDown(int x, int y);
  void ResizeMe();

  int SourceBank() const { return source_bank_; }
  int DestinationBank() const { return destination_bank_; }

  QWidget* Body() const { return body_; }
  QMenuBar* MenuBar() const { return menu_; }
  QLabel* TitleLabel() const { return title_label_; }
  QPushButton* SourceButton(int i) const { return source_buttons_[static_cast<size_t>(i)]; }
  QLabel* CountLabel(int i) const { return count_labels_[static_cast<size_t>(i)]; }
  QPushButton* DestinationButton(int i) const {
    return destination_buttons_[static_cast<size_t>(i)];
  }
  QPushButton* SendButton() const { return send_button_; }
  DisplayListBox* BankList() const { return bank_list_; }
  QTableWidget* ContentList() const { return content_list_; }
  QPushButton* SendAllButton() const { return send_all_button_; }
  QPushButton* CloseButton() const { return close_button_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Its bank list paints from `pictures`.
  StagedBanksWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                    FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader,
                    carvelle::BankListSignals& bank_lists, TransferStaging::StagingBanks& staging,
                    ProgramLibrary& library, carvelle::TransmitSession& transmit,
                    carvelle::Questions& questions, carvelle::EditBuffer& edit,
                    QWidget* parent = nullptr);
  void BuildMenu();
  // The bank staged in slot `bank`, or nullptr (none, or bank outside 0..11).
  OutgoingBank* Staged(int bank) const;
  // Steps 4..9 of a load: false when nothing was staged.
  bool Present(const QString& title, int skipped);

  carvelle::PictureBook& pictures_;
  QWidget* body_;
  QMenuBar* menu_;
  QAction* quit_ = nullptr;  // File > Quit: closes the loader only
  QLabel* title_label_;
  std::array<QPushButton*, kBanks> source_buttons_{};
  std::array<QLabel*, kBanks> count_labels_{};
  std::array<QPushButton*, kBanks> destination_buttons_{};
  QPushButton* send_button_;
  DisplayListBox* bank_list_;
  QTableWidget* content_list_;
  QPushButton* send_all_button_;
  QPushButton* close_button_;
  int source_bank_ = -1;
  int destination_bank_ = -1;
  carvelle::MidiState& midi_;  // the keyboard's toggles play through it
  FileChooser::Chooser& chooser_;        // its File menu's dialogs
  carvelle::BankLoaderSignals& loader_;  // its own loads go through it
  carvelle::BankListSignals& bank_lists_;   // told of the banks it sends into
  TransferStaging::StagingBanks& staging_;  // the banks it shows and sends
  ProgramLibrary& library_;  // whose clipboard Copy fills and whose category names show
  carvelle::TransmitSession& transmit_;     // what sends them
  carvelle::Questions& questions_;          // what it tells through
  carvelle::EditBuffer& edit_;              // what a staged program is sent to
};
