#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "io/EditorView.h"
#include "model/Command.h"

namespace carvelle {
class PictureBook;
struct MidiState;
}

class HorizontalScrollBar;
class CommandButton;
class MidiActivityLamps;
class OnlineIndicator;
class QTimer;

// The section bar of the top frame: "BANKS", "VOICE", "GLOBALS" and
// "MIDI", each sending its command to the main window. The button of the
// view shown is lit, and "MIDI" while the MIDI setup window is open.
class SectionBar : public QWidget {
  Q_OBJECT

 public:
  // Its buttons paint from `pictures`, which must outlive it.
  explicit SectionBar(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  // Only indexes 0 ("VOICE") and 5 ("GLOBALS") exist.
  CommandButton* Button(int index) const;
  CommandButton* BanksButton() const { return banks_; }
  CommandButton* MidiButton() const { return midi_; }

  // Lights the button of editor view `view` (banks, voice, globals) and no
  // other view button; the generator views have none.
  void ShowView(carvelle::EditorView view);
  // Lights "MIDI" while the MIDI setup window shows.
  void ShowMidiSetupOpen(bool open);

 signals:
  // A section button's command: the main window is to show that section.
  void CommandRequested(carvelle::Command command);

 private:
  CommandButton* banks_;
  CommandButton* voice_;
  CommandButton* globals_;
  CommandButton* midi_;
  carvelle::EditorView shown_view_ = carvelle::EditorView::kNone;
  bool midi_setup_open_ = false;
  // Sets every button's light from the state above.
  void Light();
};

// The strip across the top of the main window: the section bar, the
// on-line indicator and the MIDI activity lights, the nine page buttons
// and a page scroll bar shown only on a frame wider than 1220 pixels.
class TopFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPages = 9;
  // The page scroll bar shows on frames wider than this.
  static constexpr int kScrollBarWidth = 1220;

  // Its buttons and scroll bar paint from `pictures`, which must outlive it.
  TopFrame(carvelle::PictureBook& pictures, carvelle::MidiState& midi, QWidget* parent = nullptr);

  SectionBar* SectionBarView() const { return bar_; }
  CommandButton* PageButton(int index) const { return pages_.at(static_cast<size_t>(index)); }
  HorizontalScrollBar* HorScr() const { return scroll_; }
  MidiActivityLamps* MidiLamps() const { return lights_; }
  OnlineIndicator* StatOnLine() const { return online_; }
  QTimer& OnlineTimer();

  void ButbChanged(int index);
  // Marks page 0..8 as the one shown: its button lit while the voice view
  // shows, the others not, and the scroll bar's thumb on it.
  void ShowPage(int page);
  // The page last shown; -1 before any page was shown.
  int ShownPage() const { return shown_page_; }
  // Follows the editor view shown: its section button lit, and a page
  // button only in the voice view.
  void ShowView(carvelle::EditorView view);
  // Lights "MIDI" while `setup`, the MIDI setup window, is on screen.
  void FollowMidiSetup(QWidget* setup);
  void HorScrChanged();
  void OnlineTimerAction();
  // Sets each bound only where it differs.
  void SetBounds(int left, int top, int width, int height);
  void Redraw(bool erase);

  // The page buttons' captions, page 0..8.
  static const std::array<const char*, kPages>& PageCaptions();

 signals:
  // The section bar's command, for the main window to carry out.
  void CommandRequested(carvelle::Command command);
  // Page 0..8 of the voice view was chosen (a page button).
  void PageChosen(int page);
  // The page scroll bar moved: the voice view is wanted on screen, before
  // the page it points at is chosen.
  void VoiceViewWanted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Lights the shown page's button while the voice view shows, no other.
  void LightPages();

  SectionBar* bar_;
  std::array<CommandButton*, kPages> pages_{};
  HorizontalScrollBar* scroll_;
  MidiActivityLamps* lights_;
  OnlineIndicator* online_;
  int shown_page_ = -1;
  carvelle::EditorView shown_view_ = carvelle::EditorView::kNone;
  QPointer<QWidget> midi_setup_;
};
