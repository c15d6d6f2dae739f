/*
 * Builds the strip across the top of the main window and keeps its buttons lit to match what is on
 * screen. Section and page clicks leave here as signals, and the handlers shown here change no
 * light themselves. The lights follow the state stored by ShowPage, ShowView and FollowMidiSetup,
 * so the owner has to call these when the page, view or setup window changes. Both classes
 * recompute all their lights from that stored state, which lets them restore the look after a
 * button's first showing.
 */
#include "ui/app/TopFrame.h"

#include <QEvent>
#include <QPainter>

#include "midi/MidiState.h"
#include "pictures/Pictures.h"
#include "ui/midi/MidiActivityLamps.h"
#include "ui/midi/OnlineIndicator.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/HorizontalScrollBar.h"

using carvelle::EditorView;

namespace {

constexpr int kSectionStyle = 201;
constexpr int kPageStyle = 202;
// The lit look of the shown page's and the shown view's button.
constexpr QRgb kShownPageBack = 0x2D8CBA;
constexpr QRgb kShownPageText = 0xFFFFFF;

void SetLit(CommandButton* button, bool on) {
  button->SetValue(on, carvelle::Rgb(kShownPageBack), carvelle::Rgb(kShownPageText));
}

// Buttons are 60 pixels wide and the callers place them 61 apart (0, 61, 122, 183), which leaves a
// one-pixel gap. The parent owns the new button.
CommandButton* SectionButton(carvelle::PictureBook& pictures, QWidget* parent, int left,
                             const char* caption, carvelle::Command command) {
  auto* button = new CommandButton(pictures, parent);
  button->setGeometry(left, 0, 60, 15);
  button->SetMe(QString::fromLatin1(caption), command, kSectionStyle);
  return button;
}

}  // namespace

SectionBar::SectionBar(carvelle::PictureBook& pictures, QWidget* parent)
    : QWidget(parent),
      banks_(SectionButton(pictures, this, 0, "BANKS", carvelle::Command::kShowBankView)),
      voice_(SectionButton(pictures, this, 61, "VOICE", carvelle::Command::kShowVoiceView)),
      globals_(SectionButton(pictures, this, 122, "GLOBALS", carvelle::Command::kShowGlobalView)),
      midi_(SectionButton(pictures, this, 183, "MIDI", carvelle::Command::kShowMidiSetup)) {
  resize(239, 15);
  for (CommandButton* button : {banks_, voice_, globals_, midi_}) {
    connect(button, &CommandButton::CommandClicked, this, &SectionBar::CommandRequested);
    // A button's first showing clears its state: the lights again.
    connect(button, &CommandButton::OpenMe, this, &SectionBar::Light);
  }
}

void SectionBar::ShowView(EditorView view) {
  shown_view_ = view;
  Light();
}

void SectionBar::ShowMidiSetupOpen(bool open) {
  midi_setup_open_ = open;
  Light();
}

void SectionBar::Light() {
  SetLit(banks_, shown_view_ == EditorView::kBanks);
  SetLit(voice_, shown_view_ == EditorView::kVoice);
  SetLit(globals_, shown_view_ == EditorView::kGlobals);
  // Independent of the view, so "MIDI" can be lit together with one of the three view buttons.
  SetLit(midi_, midi_setup_open_);
}

// Null for every other index, so callers must check; "BANKS" and "MIDI" have accessors of their
// own.
CommandButton* SectionBar::Button(int index) const {
  if (index == 0) return voice_;
  if (index == 5) return globals_;
  return nullptr;
}

const std::array<const char*, TopFrame::kPages>& TopFrame::PageCaptions() {
  static const std::array<const char*, kPages> captions = {
      "INSTRUMENT", "OSCILLATOR", "AMP / LPF", "ENV3 / ENV4", "EFFECT",
      "ARP /SEQ",   "LFO",        "MODULATION", "CONTROLS"};
  return captions;
}

TopFrame::TopFrame(carvelle::PictureBook& pictures, carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent),
      bar_(new SectionBar(pictures, this)),
      scroll_(new HorizontalScrollBar(pictures, this)),
      lights_(new MidiActivityLamps(this)),
      online_(new OnlineIndicator(midi.transport, this)) {
  bar_->setGeometry(16, 4, 262, 15);
  connect(bar_, &SectionBar::CommandRequested, this, &TopFrame::CommandRequested);
  for (int i = 0; i < kPages; ++i) {
    auto* button = new CommandButton(pictures, this, i);
    // Page 8 starts at 342 + 79 * 8 = 974 and ends at 1052, just left of the scroll bar at 1056.
    button->setGeometry(342 + 79 * i, 4, 78, 15);
    button->SetMe(QString::fromLatin1(PageCaptions()[static_cast<size_t>(i)]),
                  CommandButton::kRaiseChanged, kPageStyle);
    connect(button, &CommandButton::Changed, this, [this, i] { ButbChanged(i); });
    // A button's first showing clears its state: the shown page's lights again.
    connect(button, &CommandButton::OpenMe, this, [this, i] {
      // Only the shown page can need its light back; the other buttons are unlit anyway.
      if (i == shown_page_) LightPages();
    });
    pages_[static_cast<size_t>(i)] = button;
  }
  scroll_->setGeometry(1056, 4, 171, 15);
  // The bar's value is a page index, so its maximum is 8, the last page.
  scroll_->max_value = kPages - 1;
  scroll_->page_step = 2;
  scroll_->orientation_kind = 1;
  scroll_->current_value = 0;
  scroll_->hide();
  connect(scroll_, &HorizontalScrollBar::Changed, this, &TopFrame::HorScrChanged);
  lights_->setGeometry(286, 11, 44, 12);
  online_->setGeometry(284, 0, 46, 12);
  // The indicator covers rows 0 to 11 and the lamps begin at row 11, so the stacking order decides
  // who owns the shared row.
  online_->raise();
}

QTimer& TopFrame::OnlineTimer() { return online_->online_timer; }

void TopFrame::ButbChanged(int index) { emit PageChosen(index); }

// A page out of range is ignored and the previous one stays shown.
void TopFrame::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  shown_page_ = page;
  LightPages();
  scroll_->SetValue(page);
}

// The page number is kept while another view shows, so its button lights again on return to the
// voice view.
void TopFrame::ShowView(EditorView view) {
  shown_view_ = view;
  bar_->ShowView(view);
  LightPages();
}

void TopFrame::LightPages() {
  for (int i = 0; i < kPages; ++i) {
    // With page 3 in the voice view only button 3 lights; the initial -1 matches no button.
    SetLit(pages_[static_cast<size_t>(i)], shown_view_ == EditorView::kVoice && i == shown_page_);
  }
}

void TopFrame::FollowMidiSetup(QWidget* setup) {
  // The QPointer turns null when the window is destroyed, so a dead window is never touched here.
  if (midi_setup_ != nullptr) midi_setup_->removeEventFilter(this);
  midi_setup_ = setup;
  if (setup == nullptr) return;
  setup->installEventFilter(this);
  // A window already on screen sends no new Show event, so its present state is taken here.
  bar_->ShowMidiSetupOpen(setup->isVisible());
}

bool TopFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == midi_setup_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    bar_->ShowMidiSetupOpen(event->type() == QEvent::Show);
  }
  // The event is only observed and still reaches the setup window.
  return QWidget::eventFilter(watched, event);
}

void TopFrame::HorScrChanged() {
  // Emitted before the page is pressed, so directly connected handlers can bring up the voice view
  // first.
  emit VoiceViewWanted();
  const auto page = static_cast<int>(scroll_->current_value);
  if (page < 0 || page >= kPages) return;
  pages_[static_cast<size_t>(page)]->Clicked();
}

void TopFrame::OnlineTimerAction() { online_->Status(); }

void TopFrame::SetBounds(int left, int top, int width, int height) {
  // Qt moves or sizes nothing when the bounds are the current ones.
  setGeometry(left, top, width, height);
}

void TopFrame::Redraw(bool erase) {
  (void)erase;
  update();
}

void TopFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect ground(QPoint(0, 0), carvelle::Pictures::DesignSize(u"ParGBack"));
  DrawParGBack(painter, QPoint(0, 0), ground);
  DrawParGBack(painter, QPoint(950, 0), ground);
}

void TopFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The constant is a frame width, not the bar's own: 1220 hides the bar, 1221 shows it.
  scroll_->setVisible(width() > kScrollBarWidth);
}
