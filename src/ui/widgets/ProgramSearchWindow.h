#pragma once

#include <QDialog>

namespace carvelle {
class PictureBook;
class EditBuffer;
}

class ProgramSearchCombo;
class CommandButton;
class QLabel;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class KeptWindows;
class MidiOutput;
struct ProgramSelection;
}

// The program search: a small modal window that finds a program of the
// User and Factory banks by its whole name and makes it the current
// program (the bank lists scroll to it). A name that matches nothing,
// confirmed with Return, is said so in the status line and the window stays
// with the text. One exists at a time; Show creates it when none is open
// and otherwise brings it to the front. Closing it ends it.
class ProgramSearchWindow : public QDialog {
  Q_OBJECT

 public:
  // The open search window, created when there is none. It searches the
  // stored `banks`; the found program becomes the current program of
  // `selection` (the MIDI state's) and is
  // announced on `bank_lists`, and the instrument switches to it through
  // `output`; all must outlive the window.
  static ProgramSearchWindow* Show(carvelle::KeptWindows& windows,
                                   carvelle::ProgramSelection& selection,
                                   const EditorMemory::ProgramBanks& banks,
                                   carvelle::BankListSignals& bank_lists,
                                   carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                                   QWidget* parent = nullptr);
  // The open search window, or nullptr.
  static ProgramSearchWindow* Current(carvelle::KeptWindows& windows);

  // Its button paints from `pictures`, which must outlive it.
  ProgramSearchWindow(carvelle::PictureBook& pictures, carvelle::ProgramSelection& selection,
                      const EditorMemory::ProgramBanks& banks,
                      carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                      carvelle::EditBuffer& edit, QWidget* parent = nullptr);
  ~ProgramSearchWindow() override;

  // What the status line says after Return on a name that matches nothing.
  static QString NothingMatchedText();

  QLabel* status_label = nullptr;
  ProgramSearchCombo* search_box = nullptr;
  CommandButton* send_button = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SearchBoxPrgFound(int bank, int slot, const QString& name);
};
