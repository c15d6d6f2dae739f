#pragma once

#include <QWidget>

#include <array>

#include "ui/editor/GroupPanel.h"

namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class PictureBook;
class BankListSignals;
class BankLoaderSignals;
class Questions;
class MidiOutput;
class EditBuffer;
}
class PlainLedCheck;
class TopFrame;
class WoodPanel;

// The container of one layer's 24 group panels in the voice editor:
// builds them for its layer, places them for the current page and
// repaints them. Transparent; its panels draw everything. A program file
// (.phtx_p) dropped on it is loaded into the edit buffer.
class LayerContainer : public QWidget {
  Q_OBJECT

 public:
  using Panel = GroupPanel;
  static constexpr int kGroups = 24;
  // x of a panel that the current page does not show.
  static constexpr int kOffLeft = -3000;

  // Its panels paint from `pictures` and draw and edit the parameter
  // controls of `controls`, both of which must outlive it. They are sized
  // and placed by `parameters`, the parameter table, whose group places
  // follow the page laid out last; their controls drag and step by
  // `preferences`, the sequencer panel draws from `sequencer` and the
  // instrument panels name their samples from `samples`; a dropped file is
  // loaded through `banks`, `loader`, `bank_lists` and `output`
  // (FileCommands::LoadDroppedFile), which must outlive it, as must
  // `parameters`; its panels show and edit the program of `edit`, the edit
  // buffer, whose layer sync its Layer Sync check switches.
  // A refused dropped file is told through `questions`, which must outlive
  // it.
  LayerContainer(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
                 const ProgramParameters::ParameterTable& parameters,
                 const EditorPreferences::Preferences& preferences,
                 EditorMemory::ProgramBanks& banks, carvelle::BankLoaderSignals& loader,
                 carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                 const EditorMemory::SequencerModel& sequencer,
                 const CurrentSamples::SampleList& samples, carvelle::EditBuffer& edit,
                 carvelle::Questions& questions, QWidget* parent = nullptr);

  // The top frame bounds the shown groups; the left side panel repaints
  // after every arrangement.
  void SetFrame(TopFrame* dspl, WoodPanel* wood_left);

  int layer_index = 0;

  // The panel of group 1..24; nullptr for any other index.
  Panel* GroupPanelAt(int index) const;
  PlainLedCheck* LayerSyncCheck() const { return layer_sync_; }

  // Builds the 24 panels for `layer`, each hidden at x -3000.
  void InitializeEdit(int layer);
  // Shows the groups the current page places left of the top frame's
  // right edge and hides the others at x -3000. `index` is not read.
  void ArrangeMe(int index);
  // Repaints the shown panels, then the left side panel.
  void RefreshMe();
  // Sets each bound only where it differs.
  void SetBounds(int left, int top, int width, int height);

  void LayerSyncClicked();

 signals:
  // What any of its panels asks for (GroupPanel's requests, passed on).
  void SampleBrowserRequested(int layer, int instrument);
  void RenameRequested(const QString& code);
  void SplitWindowRequested(int left, int top);
  void CommandRequested(carvelle::Command command);

 private:
  std::array<Panel*, kGroups + 1> groups_{};
  const ProgramParameters::ParameterTable& parameters_;
  carvelle::EditBuffer& edit_;
  PlainLedCheck* layer_sync_;
  TopFrame* dspl_ = nullptr;
  WoodPanel* wood_left_ = nullptr;
};
