#pragma once

#include <QImage>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "midi/MidiState.h"
#include "ui/generators/MorphGraph.h"

namespace carvelle {
class EditBuffer;
}

class GeneratorFilterPanel;
namespace ProgramParameters {
struct DrawnControls;
struct ParameterTable;
}
class PlainLedCheck;
class CommandButton;
class ProgramGridCanvas;
class TextLabel;
class ListScrollBar;
class PadControl;
class ProgramLibrary;

namespace ProgramExchange {
class SlotExchange;
}

namespace carvelle {
class EditBufferRequests;
class GeneratorPanelHooks;
class KeptWindows;
class PictureBook;
class Questions;
}

// The morpher panel, view 3 of the main window's editor area: two program
// grids pick programs A and B, the generator builds the 101 steps from A to
// B through the panel's exclusion filter, and a slider picks the step that
// is sent to the instrument's edit buffer and becomes the editor's, a sweep
// of the slider being one undo step "Morpher". The first showing builds and draws
// the morph but sends nothing: the edit buffer and its undo history stay
// until the user moves the slider, picks a program or changes the filter.
class MorpherPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 1012;
  static constexpr int kDesignHeight = 632;
  static constexpr int kGraphWidth = 607;
  static constexpr int kGraphHeight = 130;

  // The keyboard's shortcuts play through `midi`; Write asks for the edit
  // buffer through `requests`; Add to Lib adds to `library`; the program
  // pickers run their drags through `exchange`; its pad changes the
  // parameter controls of `controls`; its pad and filter panel read
  // `parameters`, the parameter table; Add to Lib's window asks
  // through `questions` and shows the bank manager on `commands`, and is
  // kept in `windows`; its controls and graph paint from `pictures`. All
  // must outlive it.
  MorpherPanel(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
               const ProgramParameters::ParameterTable& parameters, carvelle::EditBuffer& edit,
               carvelle::MidiState& midi, carvelle::EditBufferRequests& requests,
               ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
               carvelle::Questions& questions, carvelle::Commands& commands,
               carvelle::KeptWindows& windows, QWidget* parent = nullptr);
  ~MorpherPanel() override;

  // First-time set-up: the graph, both grids on F1 with A = slot 50 and
  // B = slot 93, the slider at 41, all without a send.
  void OpenMe();
  // Takes A and B from the grids, rebuilds the morph and sends the step at
  // `position`. Nothing when either grid has no valid row or a program is
  // not loaded.
  void SetPrograms(int position);
  // Both grids on their banks with the rows selected, the morph built and
  // the slider at `position` (sent), and the pad on preset `pad_preset`.
  void SetMorphPreset(int bank_a, int row_a, int bank_b, int row_b, int position, int pad_preset);
  // Places the panel (only edges that differ change), then SetSize.
  void SetBounds(int left, int top, int width, int height);
  void SetSize();

  int slider_tag = 0;
  bool loaded = false;
  const QImage& Background() const { return background_; }  // null until first drawn
  // The background picture and the size it was built for.
  const QImage& Picture() const { return buff_; }
  int gwidth = 0;
  int grid_height = 0;

  GeneratorFilterPanel* FilterPanel() const { return gft_; }
  ListScrollBar* ScrollBar() const { return scr_; }
  ProgramGridCanvas* PickerA() const { return picker_a_; }
  ProgramGridCanvas* PickerB() const { return picker_b_; }
  CommandButton* BankButtonA(int index) const;
  CommandButton* BankButtonB(int index) const;
  PlainLedCheck* ResetToZeroCheck() const { return reset_to_zero_check_; }
  PlainLedCheck* ResetToFullCheck() const { return reset_to_full_check_; }
  TextLabel* TopLabel() const { return label_t_; }
  TextLabel* MiddleLabel() const { return label_m_; }
  TextLabel* BottomLabel() const { return label_b_; }
  QWidget* MorphPicture() const { return mrpi_; }
  PadControl* Pad() const { return pad_; }
  CommandButton* AddToLibraryButton() const { return add_to_library_button_; }
  CommandButton* WriteButton() const { return write_button_; }
  carvelle::GeneratorPanelHooks& Hooks() { return *hooks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InitBuff();
  void SliderChanged();
  void ScrChanged();
  void GftOpenMe();
  CommandButton* NewBankButton(std::map<int, CommandButton*>& array, ProgramGridCanvas* grid,
                               int index, int left, int top, int width);

  GeneratorFilterPanel* gft_;
  ListScrollBar* scr_;
  ProgramGridCanvas* picker_a_;
  ProgramGridCanvas* picker_b_;
  std::map<int, CommandButton*> bank_buttons_a_;
  std::map<int, CommandButton*> bank_buttons_b_;
  PlainLedCheck* reset_to_zero_check_;
  PlainLedCheck* reset_to_full_check_;
  TextLabel* label_t_;
  TextLabel* label_m_;
  TextLabel* label_b_;
  QWidget* mrpi_;
  PadControl* pad_;
  CommandButton* add_to_library_button_;
  CommandButton* write_button_;
  QImage background_;
  std::optional<carvelle::MorphGraph> graph_;  // made when the window opens
  QImage buff_;
  // While set, a slider change builds and draws but sends nothing.
  bool quiet_ = false;
  std::unique_ptr<carvelle::GeneratorPanelHooks> hooks_;
  carvelle::PictureBook& pictures_;
  carvelle::EditBuffer& edit_;  // whose program the morph steps go to
  carvelle::MidiState& midi_;
  carvelle::EditBufferRequests& requests_;
  ProgramLibrary& library_;
  carvelle::Questions& questions_;
  carvelle::Commands& commands_;  // Add to Lib's window shows the bank manager
  carvelle::KeptWindows& windows_;  // keeps Add to Lib's window
};
