#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "format/Status.h"
#include "io/EditorPreferences.h"
#include "services/FileChooser.h"
#include "ui/widgets/ToolWindow.h"

namespace carvelle {
class EditBuffer;
}

namespace CurrentSamples {
class SampleList;
}
namespace carvelle {
class CategoryNames;
class KeptWindows;
class PictureBook;
}
namespace EditorMemory {
class ProgramBanks;
}
namespace ProgramParameters {
struct DrawnControls;
}
namespace QuitSequence {
struct Steps;
}
class CommandButton;
class LedCheck;
class KnobGroupCanvas;
class TemplateGrid;

// The template library windows: one window per template kind, all of one
// family (list, ADD / LOAD FROM... / EDIT / SAVE, the "Auto Dump" LED,
// SEND TO A / SEND TO B, and a knob group for the kind's main parameters
// of the target layer). Each kind has exactly one window in the
// TemplateWindowSet that keeps it, created on first use, hidden (not
// closed) by its close box, and closed when the program quits; its list is
// saved to the kind's library file by the quit step.
class TemplateWindow : public carvelle::ToolWindow {
  Q_OBJECT

 public:
  ~TemplateWindow() override;

  TemplateGrid* Grid() const { return grid_; }
  // The edit buffer the window shows and changes.
  carvelle::EditBuffer& Edit() const { return edit_; }
  CommandButton* AddButton() const { return add_button_; }
  CommandButton* LoadButton() const { return load_button_; }
  CommandButton* SaveButton() const { return save_button_; }
  CommandButton* EditButton() const { return edit_button_; }
  CommandButton* SendToAButton() const { return send_to_a_; }
  CommandButton* SendToBButton() const { return send_to_b_; }
  LedCheck* AutoDumpCheck() const { return auto_dump_; }
  // SeqGrpClk, CutoffReson, fxcont or InstMixT; nullptr in the layer window.
  KnobGroupCanvas* KnobGroup() const { return knobs_; }
  // The window was opened (made through Get); hiding it keeps this.
  bool Opened() const { return opened_; }

  // Fits the list to whole rows of the height and keeps the SEND buttons
  // at its bottom.
  void ResizeMe() override;
  // While shown: the knobs from the target layer of the edit buffer (and
  // the instrument displays).
  void UpdateControls();

  // The control handlers (tests drive them as clicks would).
  void SendToA() { SendTo(0); }
  void SendToB() { SendTo(1); }
  void AutoDumpClicked();
  void AddClicked();
  void LoadMenuChosen(int entry);
  void EditMenuChosen(int entry);
  void SaveClicked();

 protected:
  struct Layout {
    int code;
    QSize size;
    QSize minimum;
    int send_left;
    const char* knob_name;  // nullptr: no knob group
    QRect knob_rect;
    std::vector<int> knob_groups;
  };
  // The window and its controls paint from `pictures`. The knobs drag and
  // step by `preferences`, read the parameter controls of `controls` and,
  // like the list, show and change the program of `edit`; SAVE and "From
  // File..." ask for their file through `chooser`, the other LOAD entries
  // read the stored `banks`; the list names categories by `names`. All must
  // outlive the window.
  TemplateWindow(carvelle::PictureBook& pictures, const ProgramParameters::DrawnControls& controls,
                 carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
                 carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                 const carvelle::CategoryNames& names, const EditorMemory::ProgramBanks& banks,
                 const Layout& layout);

  // The pictures the window paints from.
  carvelle::PictureBook& pictures() const { return pictures_; }

  // The open sequence's kind-specific first steps (the instrument window's
  // pictures) and UpdateControls' last step.
  virtual void BeforeOpen() {}
  virtual void AfterUpdateControls() {}

  void changeEvent(QEvent* event) override;
  // The ground, and the list's place framed while the list is empty (and
  // hidden), so the window never shows a blank area.
  void paintEvent(QPaintEvent* event) override;

 private:
  void Open();
  void BuildKnobs();
  void SendTo(int layer);
  void KnobGroupParamChanged(int parameter, int value);

  Layout layout_;
  carvelle::PictureBook& pictures_;
  carvelle::EditBuffer& edit_;
  FileChooser::Chooser& chooser_;
  const EditorMemory::ProgramBanks& banks_;
  TemplateGrid* grid_;
  CommandButton* add_button_;
  CommandButton* load_button_;
  CommandButton* save_button_;
  CommandButton* edit_button_;
  CommandButton* send_to_a_;
  LedCheck* auto_dump_;
  CommandButton* send_to_b_;
  KnobGroupCanvas* knobs_ = nullptr;
  bool opened_ = false;

  friend class TemplateWindowSet;  // opens the windows it makes
};

// The template windows of the main window: at most one of each kind, made
// on first use and deleted by CloseAll or with the set. A QObject so that
// connections made for the set (the quit's close) go with it. Not copied.
// The windows show and change the program of `edit`, the edit buffer, ask
// for their files through `chooser`, load from the stored `banks` and name
// categories in their lists by `names`; the instrument templates name their
// samples from `samples`. All five must outlive the set.
class TemplateWindowSet : public QObject {
 public:
  // The windows it makes are handed `pictures`, `controls`, `edit` and the
  // rest, which must outlive it.
  TemplateWindowSet(carvelle::PictureBook& pictures,
                    const ProgramParameters::DrawnControls& controls, carvelle::EditBuffer& edit,
                    FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                    const CurrentSamples::SampleList& samples, const carvelle::CategoryNames& names)
      : pictures_(pictures),
        controls_(controls),
        edit_(edit),
        chooser_(chooser),
        banks_(banks),
        samples_(samples),
        category_names_(names) {}
  ~TemplateWindowSet() override;
  TemplateWindowSet(const TemplateWindowSet&) = delete;
  TemplateWindowSet& operator=(const TemplateWindowSet&) = delete;

  // The existing window of kind `code`, or nullptr.
  TemplateWindow* Existing(int code) const;
  // The window of kind `code`, created (shown, library loaded) when none
  // exists. REQUIRES: code is one of the six kinds.
  TemplateWindow& Get(carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
                      int code);
  // Opens the window from its menu entry: shown, raised and activated.
  void ShowFromMenu(carvelle::MidiState& midi, const EditorPreferences::Preferences& preferences,
                    int code);
  // Saves the list of every existing window to its library file. Fails
  // with every failure's reason, one line each.
  carvelle::Status SaveAllLists() const;
  // Closes and deletes every window (quit, tests).
  void CloseAll();
  // Every existing window takes the edit buffer's values again
  // (UpdateControls), in the order poly, arp, filter, effects, layer,
  // instrument. DO NOT REORDER: the refresh order follows it.
  void UpdateAll() const;

 private:
  carvelle::PictureBook& pictures_;
  const ProgramParameters::DrawnControls& controls_;
  carvelle::EditBuffer& edit_;
  FileChooser::Chooser& chooser_;
  const EditorMemory::ProgramBanks& banks_;
  const CurrentSamples::SampleList& samples_;
  const carvelle::CategoryNames& category_names_;
  std::map<int, QPointer<TemplateWindow>> by_code_;
};

class PolyTemplatesWindow final : public TemplateWindow {
 public:
  PolyTemplatesWindow(carvelle::PictureBook& pictures,
                      const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                      const EditorPreferences::Preferences& preferences, carvelle::EditBuffer& edit,
                      FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
                      const EditorMemory::ProgramBanks& banks);
  static PolyTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                  const EditorPreferences::Preferences& preferences);
};

class ArpTemplatesWindow final : public TemplateWindow {
 public:
  ArpTemplatesWindow(carvelle::PictureBook& pictures,
                     const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                     const EditorPreferences::Preferences& preferences, carvelle::EditBuffer& edit,
                     FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
                     const EditorMemory::ProgramBanks& banks);
  static ArpTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                 const EditorPreferences::Preferences& preferences);
};

class FilterTemplatesWindow final : public TemplateWindow {
 public:
  FilterTemplatesWindow(carvelle::PictureBook& pictures,
                        const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                        const EditorPreferences::Preferences& preferences,
                        carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                        const carvelle::CategoryNames& names,
                        const EditorMemory::ProgramBanks& banks);
  static FilterTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                    const EditorPreferences::Preferences& preferences);
};

class LayerTemplatesWindow final : public TemplateWindow {
 public:
  LayerTemplatesWindow(carvelle::PictureBook& pictures,
                       const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                       const EditorPreferences::Preferences& preferences,
                       carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                       const carvelle::CategoryNames& names,
                       const EditorMemory::ProgramBanks& banks);
  static LayerTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                   const EditorPreferences::Preferences& preferences);
};

class FxTemplatesWindow final : public TemplateWindow {
 public:
  FxTemplatesWindow(carvelle::PictureBook& pictures,
                    const ProgramParameters::DrawnControls& controls, carvelle::MidiState& midi,
                    const EditorPreferences::Preferences& preferences, carvelle::EditBuffer& edit,
                    FileChooser::Chooser& chooser, const carvelle::CategoryNames& names,
                    const EditorMemory::ProgramBanks& banks);
  static FxTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                const EditorPreferences::Preferences& preferences);
};

// The instrument templates, with two displays of the samples that
// instrument 1 and instrument 2 of the target layer play.
class InstrumentTemplatesWindow final : public TemplateWindow {
 public:
  // Its displays name the samples of `samples`, which must outlive it.
  InstrumentTemplatesWindow(carvelle::PictureBook& pictures,
                            const ProgramParameters::DrawnControls& controls,
                            carvelle::MidiState& midi,
                            const EditorPreferences::Preferences& preferences,
                            carvelle::EditBuffer& edit, FileChooser::Chooser& chooser,
                            const carvelle::CategoryNames& names,
                            const EditorMemory::ProgramBanks& banks,
                            const CurrentSamples::SampleList& samples);
  static InstrumentTemplatesWindow& Get(TemplateWindowSet& windows, carvelle::MidiState& midi,
                                        const EditorPreferences::Preferences& preferences);

  QWidget* SampleDisplayA() const { return lcd_a_; }
  QWidget* SampleDisplayB() const { return lcd_b_; }
  const QImage& SampleDisplayPictureA() const { return back_a_; }
  const QImage& SampleDisplayPictureB() const { return back_b_; }

  // Recompose one display from the edit buffer and repaint it.
  void SetInstrumentLcd1();
  void SetInstrumentLcd2();

  // The three lines a display shows for a sample (group, category, number
  // within the category) of `samples`; out-of-range values show what they
  // can and read nothing outside the sample list; before the list's first
  // load the name lines are empty.
  static std::array<QString, 3> DisplayLines(const CurrentSamples::SampleList& samples, int group,
                                             int category, int sample);

 protected:
  void BeforeOpen() override;
  void AfterUpdateControls() override;

 private:
  void Compose(QImage& back, QWidget* canvas, int group, int category, int sample);

  QWidget* lcd_a_;
  QWidget* lcd_b_;
  QImage back_a_;
  QImage back_b_;
  const CurrentSamples::SampleList& samples_;
};

namespace carvelle::TemplateWindows {

// Connects `windows` to the program: the quit step saves their lists and
// the application's quit closes them and the layer library window `kept`
// keeps. The main window calls it once for the set it keeps, which must
// outlive the quit step (Uninstall removes it); `kept` must outlive `windows`.
void Install(QuitSequence::Steps& quit, TemplateWindowSet& windows, KeptWindows& kept);
// Undoes Install's quit step and deletes every window of `windows` and the
// layer library window `kept` keeps.
void Uninstall(QuitSequence::Steps& quit, TemplateWindowSet& windows, KeptWindows& kept);

}  // namespace carvelle::TemplateWindows
