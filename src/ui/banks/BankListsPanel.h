#pragma once

#include <QPointer>
#include <QWidget>

#include "io/ResourceFiles.h"
#include "midi/MidiState.h"

namespace carvelle {
class EditBuffer;
}

namespace carvelle {
class BankListSignals;
class Commands;
class BankLoaderSignals;
class KeptWindows;
class PictureBook;
class Questions;
class MidiOutput;
}
namespace CurrentSamples {
class SampleList;
}
namespace FileLoading {
class StoredFiles;
}
namespace ProgramListViews {
struct ListState;
}
namespace ProgramExchange {
class SlotExchange;
}
class ProgramLibrary;
class StoredBankLists;
class CategoryView;
class HorizontalScrollBar;
class CommandButton;

// The bank view of the main window (EditorWindow::BankLists, view 1 of its editor
// area): a row of buttons and a bank scroll bar along the top, and below
// them either the twelve bank lists (BankHolder), scrolled so that the
// chosen bank stands at the left edge, or the category view (Categories).
// Its state is its children's; it fits itself into the main window when
// its size changes. It is the program's bank-lists view: stored-bank
// changes repaint its lists, selections mark them, view modes reach them.
// Created once, hidden, by the main window.
class BankListsPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 915;
  static constexpr int kDesignHeight = 485;
  static constexpr int kTop = 25;
  static constexpr int kScrollLeft = 667;
  static constexpr int kMinScrollWidth = 20;

  // It and its lists switch and write the instrument's programs through
  // `output`, which must outlive it.
  // Its bank lists load the stored bank files through `stored_files`,
  // dropped files through `loader` and the sample list into `samples`
  // (StoredBankLists); its view menu switches the view mode
  // of `list_views`, which must outlive it; its category names and the
  // lists' Paste come from `library`, and its lists name and run
  // exchanges through `exchange`; both must outlive it too. Its lists and
  // view menu announce what they change on `bank_lists`, and the lists ask
  // and tell through `questions`; its lists' double clicks, slot menus and
  // buttons send their commands on `commands`; its search window is kept in
  // `windows`; it and its lists paint from `pictures`. All must outlive it
  // as well.
  BankListsPanel(carvelle::PictureBook& pictures, carvelle::ResourceFiles::Files& files,
                 FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi,
                 carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                 carvelle::BankLoaderSignals& loader, carvelle::BankListSignals& bank_lists,
                 CurrentSamples::SampleList& samples, ProgramListViews::ListState& list_views,
                 const ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
                 carvelle::Questions& questions, carvelle::Commands& commands,
                 carvelle::KeptWindows& windows, QWidget* parent = nullptr);
  ~BankListsPanel() override;

  // The category view, made hidden when first asked for (the CATEGORY
  // button shows it).
  CategoryView* Categories();
  StoredBankLists* BankHolder() const { return holder_; }
  CommandButton* CategoryButton() const { return category_button_; }
  CommandButton* UserBankButton() const { return user_bank_button_; }
  CommandButton* FactoryBankButton() const { return factory_bank_button_; }
  CommandButton* LibrarianButton() const { return librarian_button_; }
  CommandButton* PhantomButton() const { return phantom_button_; }
  HorizontalScrollBar* BankScrollBar() const { return bank_scroll_bar_; }
  CommandButton* AddOnBankButton() const { return add_on_bank_button_; }
  CommandButton* SearchButton() const { return search_button_; }
  CommandButton* ViewButton() const { return view_button_; }

  // The main window's left side panel, whose width the bar keeps free on
  // each side; without one the bar keeps kSidePanelWidth.
  static constexpr int kSidePanelWidth = 33;
  void SetSidePanel(const QWidget* side) { side_panel_ = side; }

  // Sets each bound only when it differs, so an unchanged size raises no
  // resize.
  void SetBounds(int left, int top, int width, int height);
  // Bank n at the left edge (USER 0, FACTORY 4, ADD-ON 8, the scroll bar
  // its value): the category view hides, the bank lists move while hidden.
  void ShowBankPosition(int n);
  // The category view at (0, 26).
  void CategoryClicked();
  // The view-mode menu: "Names only " mode 1, "Names and Categories" 2,
  // "Expanded" 0; the lists' mode is checked.
  void ViewClicked();
  // The resize rule: the bar fills the main window between the side panels
  // below its top frame; the scroll bar takes the room right of 667 when it
  // is 20 pixels or more; both hosted containers take the bar's height less
  // the holder's top and 2.
  void EventResized();
  // Its window became the active window while the bar shows: the bar takes
  // the keyboard focus, so typed keys reach its shortcuts (the bank lists
  // inside then take it from the bar, see StoredBankLists).
  void EventActivate();
  // The keys go to the lists shown, as when the window is activated: the
  // bar takes the focus and, while the bank lists show, one of them takes
  // it over (StoredBankLists::FocusList).
  void FocusLists();

  // What the bank lists show anew (carvelle::BankListSignals).
  void UpdateProgramBanks(int bank);
  // Marks (bank, slot) and scrolls its list to it; a bank whose list lies
  // wholly out of view comes to the left edge, the scroll bar with it.
  void SelectProgram(int bank, int slot);
  void ChangeView(int mode);
  void CategoryRenamed(int category);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  carvelle::PictureBook& pictures_;
  CategoryView* categories_ = nullptr;
  StoredBankLists* holder_;
  CommandButton* category_button_;
  CommandButton* user_bank_button_;
  CommandButton* factory_bank_button_;
  CommandButton* librarian_button_;
  CommandButton* phantom_button_;
  HorizontalScrollBar* bank_scroll_bar_;
  CommandButton* add_on_bank_button_;
  CommandButton* search_button_;
  CommandButton* view_button_;
  carvelle::MidiState& midi_;
  carvelle::MidiOutput& output_;
  carvelle::EditBuffer& edit_;
  ProgramListViews::ListState& list_views_;
  carvelle::BankListSignals& bank_lists_;
  const ProgramLibrary& library_;
  ProgramExchange::SlotExchange& exchange_;
  carvelle::Questions& questions_;  // the view menu opens through it
  carvelle::Commands& commands_;
  QPointer<const QWidget> side_panel_;
  // The hosted containers' height the last resize gave them; -1 before.
  int hosted_height_ = -1;
};
