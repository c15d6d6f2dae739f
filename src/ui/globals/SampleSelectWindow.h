#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "io/EditorPreferences.h"
#include "midi/MidiState.h"
#include "model/EditCommand.h"
#include "model/MidiOutput.h"

namespace carvelle {
class KeptWindows;
class EditBuffer;
class PictureBook;
}  // namespace carvelle

namespace carvelle {
class Questions;
}
namespace CurrentSamples {
class SampleList;
}
namespace ProgramExchange {
class SlotExchange;
}
namespace ProgramParameters {
struct DrawnControls;
}
class CommandButton;
class ProgramGridCanvas;
class SampleCatalog;
class TextLabel;
class KnobGroupCanvas;

// The sample browser "Sample Select": the user picks the sample group,
// category and sample that one instrument of one layer plays. It shows the
// instrument's choice on an imitation of the instrument's display, lists
// the samples of the chosen group and category from the sample list it is
// handed (the session's), writes every choice into the edit buffer as a
// parameter change (one undo step each, sent as NRPN), asks the instrument
// for its sample list, and shows the instrument's level, boost and pan
// knobs.
//
// At most one exists: SampleSelectWindow::Get creates it (shown) on first use and
// closing destroys it; Existing() answers whether it is open. The voice
// editor's instrument displays open it through Open.
class SampleSelectWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 683;
  static constexpr int kHeight = 458;
  static constexpr int kCategories = 17;

  // The window, created and shown when missing; it shows the samples of
  // `samples` in a program grid that runs its drags through `exchange`, and
  // asks the instrument for its sample list through `output`, telling
  // through `questions`; its knobs read the parameter controls of
  // `controls`. All must outlive it.
  static SampleSelectWindow* Get(const ProgramParameters::DrawnControls& controls,
                                 carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                 carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                                 const EditorPreferences::Preferences& preferences,
                                 const CurrentSamples::SampleList& samples,
                                 ProgramExchange::SlotExchange& exchange,
                                 carvelle::Questions& questions);
  // The window if open, else nullptr.
  static SampleSelectWindow* Existing(carvelle::KeptWindows& windows);
  // Opens the browser on instrument 1 or 2 of `layer` (0 layer A, else B)
  // when it is not open yet; an open browser is left as it is.
  static void Open(const ProgramParameters::DrawnControls& controls, carvelle::KeptWindows& windows,
                   carvelle::MidiState& midi, carvelle::MidiOutput& output,
                   carvelle::EditBuffer& edit, const EditorPreferences::Preferences& preferences,
                   const CurrentSamples::SampleList& samples,
                   ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions,
                   int layer, int instrument);

  ~SampleSelectWindow() override;

  // Aims the window at one instrument: display, group caption, category
  // counts, the list of its category from the top, the level knobs; then
  // centres it.
  void ShowSam(int layer, int instrument);
  // Group, category and sample of the instrument from the edit buffer, and
  // the display, group caption and category line drawn from them.
  void SetInstrumentLcd();
  // The list holds `count` rows, the instrument's sample marked and
  // scrolled into view (MarkCurrentSample).
  void PopulateSampleGrid(int count);
  // Selects the row of the instrument's sample (sample_number), scrolling
  // the least that shows it; no row when the list does not hold it.
  void MarkCurrentSample();
  // The 17 category buttons captioned with name and count of the group.
  void SetButtonCaptions();
  // A new sample list arrived: "Reveived" shows, the category buttons are
  // counted again, and receive_timer runs once.
  void ReceivedSam();
  // receive_timer's action: "Reveived" hidden, the request button enabled, the
  // buttons counted again.
  void ReceiveTimerAction();

  // The handlers, public so that tests can drive what has no event of its
  // own in the offscreen platform (the group button's menu).
  void SampleChosen(int row);
  QString SampleCaption(int row, int column) const;
  void GroupMenuChosen(int item);
  void CategoryChanged(int category);
  void RequestClicked();
  void InstrumentMixChanged(int parameter, int value);

  // The parameter numbers of the instrument's group, sample and category.
  int GroupParameter() const;
  int SampleParameter() const;
  int CategoryParameter() const;

  int sample_layer = 0;
  int sample_instrument = 0;
  int sample_group = 0;
  int sample_category = 0;
  int sample_number = 0;
  QImage background_picture;

  TextLabel* title_label;
  CommandButton* button_group;
  TextLabel* category_text;
  TextLabel* info_label;
  QWidget* sample_display;
  CommandButton* request_button;
  TextLabel* receive_caption;
  KnobGroupCanvas* instrument_mix;
  std::array<CommandButton*, kCategories> category_buttons{};
  ProgramGridCanvas* sample_grid;
  CommandButton* ok_button;
  QTimer receive_timer;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window and its controls paint from `pictures`; the instrument
  // knobs drag and step by `preferences`.
  SampleSelectWindow(carvelle::PictureBook& pictures,
                     const ProgramParameters::DrawnControls& controls,
                     carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                     carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                     const EditorPreferences::Preferences& preferences,
                     const CurrentSamples::SampleList& samples,
                     ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions,
                     QWidget* parent = nullptr);
  // The current table of the sample list.
  const SampleCatalog& Table() const;
  QString CategoryLine(int category) const;
  QString ButtonCaption(int category) const;
  // Writes `value` into parameter `n` of the edit buffer after one undo
  // step of `command`, and sends it.
  void WriteParameter(int n, int value, carvelle::EditCommand command);

  carvelle::PictureBook& pictures_;
  carvelle::KeptWindows& windows_;  // keeps it; its close lets go of it
  carvelle::MidiState& midi_;  // the keyboard's shortcuts play through it
  carvelle::MidiOutput& output_;  // the sample list's request goes out through it
  carvelle::EditBuffer& edit_;    // whose instruments it shows and changes
  const CurrentSamples::SampleList& samples_;
  carvelle::Questions& questions_;
};
