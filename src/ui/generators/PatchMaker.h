#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "midi/MidiState.h"
#include "services/PatchMakerRules.h"

namespace carvelle {
class EditBuffer;
}

class GroupSourceRow;
namespace ProgramParameters {
struct ParameterTable;
}
class CommandButton;
class TextLabel;
class LayerGrid;
class ProgramLibrary;
class QTimer;

namespace carvelle {
class EditBufferRequests;
class KeptWindows;
class OledHost;
class PictureBook;
class Questions;
}  // namespace carvelle

// The "Patch Maker" window: builds the edit buffer from the whole layers
// or parameter groups of stored programs. Each layer has a whole-layer
// selector and nineteen group selectors naming a source program; the user
// marks selectors and picks a program layer in the list (one bank, or one
// category of the User and Factory banks), and the marked parts are copied
// at once and sent as one edit-buffer dump 200 ms after the last pick.
// One window at a time; closing it destroys it (a dump still waiting goes
// out first).
class PatchMaker : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 828;
  static constexpr int kHeight = 695;
  static constexpr int kSendDelayMs = carvelle::PatchMakerRules::kSendDelayMs;

  // The open window, or a new one (built, opened and shown), whose WRITE
  // asks for the edit buffer through `requests` and whose category list and
  // ADD TO LIBRARY use `library`, and whose group captions and display
  // come from `parameters`, the parameter table; it asks through
  // `questions`; its lists and selectors name and copy the programs of the
  // stored `banks` into the program of `edit`, the edit buffer. All must
  // outlive it.
  static PatchMaker& Get(carvelle::KeptWindows& windows,
                         const ProgramParameters::ParameterTable& parameters,
                         carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                         carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                         carvelle::Questions& questions, const EditorMemory::ProgramBanks& banks);
  static PatchMaker* Existing(carvelle::KeptWindows& windows);
  // The main window's "Patch Maker" command.
  static void ShowFromMenu(carvelle::KeptWindows& windows,
                           const ProgramParameters::ParameterTable& parameters,
                           carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                           carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                           carvelle::Questions& questions, const EditorMemory::ProgramBanks& banks);
  // Deletes the window (tests).
  static void CloseAll(carvelle::KeptWindows& windows);

  // Shows the window and brings it to the front.
  void ShowMe();

  // Column 0 writes layer A, column 1 layer B.
  GroupSourceRow* SourceRow(int column, int index) const;
  // 0 "CLOSE", 1 "WRITE", 2 "ADD TO LIBRARY".
  CommandButton* ActionButton(int index) const;
  // 0..11 the banks, 21 "By Category".
  CommandButton* BankButton(int index) const;
  LayerGrid* LayerList() const { return grid_; }
  TextLabel* ListLabel() const { return list_label_; }
  QTimer* SendTimer() const { return &rules_->SendTimer(); }
  carvelle::PatchMakerRules& Rules() { return *rules_; }

  void PopulateList(int source);
  void SendTimerAction();
  void ActionClicked(int index);
  // Selector `index` of `column` shows what the rules keep for it.
  void ShowSelector(int column, int index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Its controls paint from `pictures`.
  PatchMaker(carvelle::PictureBook& pictures, const ProgramParameters::ParameterTable& parameters,
             carvelle::EditBuffer& edit, carvelle::MidiState& midi,
             carvelle::EditBufferRequests& requests, ProgramLibrary& library,
             carvelle::Questions& questions, const EditorMemory::ProgramBanks& banks);
  ~PatchMaker() override;

  std::array<std::array<GroupSourceRow*, carvelle::PatchMakerRules::kSelectors>, 2> selectors_{};
  std::array<CommandButton*, 3> action_buttons_{};
  std::map<int, CommandButton*> bank_buttons_;
  LayerGrid* grid_;
  TextLabel* list_label_;
  carvelle::OledHost* oled_;
  std::unique_ptr<carvelle::PatchMakerRules> rules_;
  carvelle::PictureBook& pictures_;
  const ProgramParameters::ParameterTable& parameters_;  // the group captions
  carvelle::EditBuffer& edit_;  // whose program it changes, shows and adds to the library
  carvelle::MidiState& midi_;  // the keyboard's shortcuts play through it
  carvelle::EditBufferRequests& requests_;  // WRITE asks for the edit buffer through it
  ProgramLibrary& library_;                 // the category list and ADD TO LIBRARY use it
  carvelle::Questions& questions_;          // the rename and ADD TO LIBRARY ask through it
  const EditorMemory::ProgramBanks& banks_;  // the lists and selectors name their programs
};
