#pragma once

#include <map>

#include "model/Question.h"
#include "ui/widgets/ToolWindow.h"

class CommandButton;
class LayerGrid;
class ProgramLibrary;
class ProgramRecord;
class QLabel;
namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {
class KeptWindows;
class PictureBook;
}  // namespace carvelle

// The layer library window, "Copy Layer from other Programs": lists the
// programs of one stored bank, or every User and Factory program of a
// category, with their layer-A and layer-B names on two lines; a click on
// a line chooses that program and layer, and SEND to A / SEND to B copy it
// into that layer of the edit buffer (A/B mode and split point kept, one
// undo step "Copy Layer from other Programs", one edit-buffer dump). One window, created on
// first use, hidden by its close box, deleted when the program quits.
class LayerLibraryWindow : public carvelle::ToolWindow {
  Q_OBJECT

 public:
  // The index of the "By Category" button.
  static constexpr int kByCategory = 21;

  // The window, created (shown, bank U1 listed) when none exists; its
  // category menu shows the names of `library`, which must outlive it.
  // Its category menu opens through `questions`, which must outlive it.
  // It lists, names and sends the programs of the stored `banks` into
  // `edit`, the edit buffer's program; both must outlive it too.
  static LayerLibraryWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                 const ProgramLibrary& library,
                                 const carvelle::Questions& questions,
                                 const EditorMemory::ProgramBanks& banks, ProgramRecord& edit);
  static LayerLibraryWindow* Existing(carvelle::KeptWindows& windows);
  // The Edit menu's command: the window shown and raised.
  static void ShowFromMenu(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                           const ProgramLibrary& library, const carvelle::Questions& questions,
                           const EditorMemory::ProgramBanks& banks, ProgramRecord& edit);
  // Deletes the window (quit, tests).
  static void CloseAll(carvelle::KeptWindows& windows);

  LayerGrid* LayerList() const { return grid_; }
  // Index 0 "SEND to A", 1 "SEND to B".
  CommandButton* SendButton(int index) const;
  // Indices 0..11 (banks U1..A4) and 21 ("By Category").
  CommandButton* BankButton(int index) const;

  // Fills the list for button `n`: a bank (0..11), or the category the
  // menu offers (21); any other number does nothing.
  void PopulateList(int n);
  // The category chosen in the category menu, or -1.
  int PopulateCatMenu();
  // Appends the programs of category `category` to the list.
  void PopulateCateg(int category);
  void ResizeMe() override;

  void LayerChosen(int row, int layer);
  void SendClicked(int index);

  int from_current_layer = 0;  // layer of the chosen program a send copies

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The window and its controls paint from `pictures`, which must outlive
  // it.
  LayerLibraryWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                     const ProgramLibrary& library, const carvelle::Questions& questions,
                     const EditorMemory::ProgramBanks& banks, ProgramRecord& edit);
  ~LayerLibraryWindow() override;

  LayerGrid* grid_;
  std::map<int, CommandButton*> send_;
  std::map<int, CommandButton*> banks_;
  QLabel* label_;
  carvelle::PictureBook& pictures_;
  const ProgramLibrary& library_;
  const carvelle::Questions& questions_;
  const EditorMemory::ProgramBanks& stored_banks_;
  ProgramRecord& edit_;  // the edit buffer's program, which takes the layer
};
