// The keys the windows of the running program share: every menu title has
// an Alt letter of its own that opens it, Escape and Ctrl+W close the bank
// manager, Ctrl+Q quits from every window (the bank loader's own Quit
// closes the loader only), Ctrl+0 hands the keys to the bank lists, and
// Ctrl+O / Ctrl+S run what each window's menus show beside them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <set>

#include "services/FileChooser.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerMenuBar.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/PhantomMenuBar.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// The letter after the title's "&", lower case; a null QChar without one.
QChar AltLetter(const QString& title) {
  const qsizetype at = title.indexOf(QLatin1Char('&'));
  return at < 0 || at + 1 >= title.size() ? QChar() : title.at(at + 1).toLower();
}

// The menu titles of `bar`, in order, as their actions hold them.
QStringList Titles(const QMenuBar& bar) {
  QStringList titles;
  for (const QAction* title : bar.actions()) {
    if (title->menu() != nullptr) titles << title->text();
  }
  return titles;
}

StagedBanksWindow& BankLoader() {
  carvelle::Session& session = carvelle_test::CurrentSession();
  return StagedBanksWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                                session.file_chooser(), session.bank_loader(),
                                session.bank_signals(), session.staging(), session.library(),
                                session.transmit(), session.questions(), session.edit_buffer());
}

class EveryWindowKeys : public ::testing::Test {
 public:
  void SetUp() override {
    main_ = carvelle_test::StartRunningProgram(shell_);
    ASSERT_NE(main_, nullptr);
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(&dialogs_);
    asker_.Install();  // over the running program's own
  }
  void TearDown() override {
    carvelle_test::CurrentSession().file_chooser().SetFileDialogs(nullptr);
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }

  // The window a main window's menu item opens, in front.
  QWidget* OpenedBy(const char* item) {
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) before.insert(w);
    }
    carvelle_test::TriggerMenuItem(main_, item);
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && !before.count(w) && qobject_cast<QMenu*>(w) == nullptr) return w;
    }
    return nullptr;
  }
  BankManagerWindow* BankManager() {
    return BankManagerWindow::AccessAndShow(carvelle_test::CurrentWindows(),
                                            carvelle_test::CurrentSession());
  }
  static void Activate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // The key as the window system delivers it to `window`: to its focus
  // widget, after the shortcuts had their say.
  static void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }

  carvelle_test::EditBufferRig rig_;
  ApplicationShell shell_{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                          carvelle_test::CurrentWindows()};
  EditorWindow* main_ = nullptr;
  carvelle_test::ScriptedFileDialogs dialogs_;  // every dialog cancelled
  // Answers No to "Are you sure you want to exit?": the program stays.
  carvelle_test::ScriptedAsker asker_{carvelle_test::CurrentSession().questions()};
};

// Each title shows its text unchanged, has one Alt letter no other title of
// its bar has, and that letter opens its menu.
TEST_F(EveryWindowKeys, EveryMenuTitleHasItsOwnAltLetterThatOpensIt) {
  const PhantomMenuBar phantom_bar;
  struct Case {
    const char* name;
    const QMenuBar* bar;
    QWidget* window;  // where the letters are pressed; nullptr: not shown here
    QStringList shown;
  } const cases[] = {
      {"main window", main_->Menu(), main_,
       {"File", "Edit", "MIDI", "Voice", "Sequencer", "Snap Shots", "Sound Generators",
        "Templates", "Options", "Help"}},
      {"bank manager", BankManager()->Menu(), BankManager(),
       {"File", "Bank", "Librarian", "MIDI", "Sound Generators", "Options", "View", "Help"}},
      {"phantom banks", &phantom_bar, nullptr, {"File", "Edit", "MIDI"}},
      {"bank loader", BankLoader().MenuBar(), nullptr, {"File"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList titles = Titles(*c.bar);
    QStringList shown;
    std::set<QChar> letters;
    for (const QString& title : titles) {
      SCOPED_TRACE(title.toStdString());
      shown << QString(title).remove(QLatin1Char('&'));
      EXPECT_EQ(title.count(QLatin1Char('&')), 1);
      const QChar letter = AltLetter(title);
      EXPECT_TRUE(letter.isLetter());
      EXPECT_TRUE(letters.insert(letter).second) << "the letter is taken";
    }
    EXPECT_EQ(shown, c.shown);
    if (c.window == nullptr) continue;
    Activate(c.window);
    for (const QAction* title : c.bar->actions()) {
      if (title->menu() == nullptr) continue;
      SCOPED_TRACE(title->text().toStdString());
      const QChar letter = AltLetter(title->text()).toUpper();
      if (!letter.isLetter()) continue;  // failed above
      Press(c.window, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
      EXPECT_EQ(QApplication::activePopupWidget(), title->menu());
      title->menu()->close();
      Activate(c.window);
    }
  }
  BankManager()->hide();
}

// The bank manager closes (hides: it is kept) on Escape and Ctrl+W, from
// the window or from a list that has the focus, and asks nothing.
TEST_F(EveryWindowKeys, EscapeAndCtrlWCloseTheBankManager) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool from_bank_list;
  } const cases[] = {
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
      {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, false},
      {"Escape in the bank list", Qt::Key_Escape, Qt::NoModifier, true},
      {"Ctrl+W in the bank list", Qt::Key_W, Qt::ControlModifier, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BankManagerWindow* window = BankManager();
    Activate(window);
    if (c.from_bank_list) {
      QWidget* list = window->BankList();
      list->setFocus(Qt::MouseFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), list);
    }
    asker_.Forget();
    Press(window, c.key, c.modifiers);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), window);
    EXPECT_TRUE(asker_.Texts().isEmpty());
    Activate(main_);  // as the window system does when the window hides
  }
}

// Ctrl+Q from a window other than the main window goes the main window's
// quit path: its question, once, and the program stays on No. The bank
// loader's own Quit keeps the key and closes the loader alone; a modal
// dialog in front keeps the program from quitting under it.
TEST_F(EveryWindowKeys, CtrlQQuitsFromEveryWindowButTheBankLoader) {
  enum class Then { kAsksToQuit, kClosesItself, kNothing };
  struct Case {
    const char* name;
    QWidget* (*open)(EveryWindowKeys& test);
    Then then;
  } const cases[] = {
      {"main window", [](EveryWindowKeys& t) -> QWidget* { return t.main_; }, Then::kAsksToQuit},
      {"bank manager", [](EveryWindowKeys& t) -> QWidget* { return t.BankManager(); },
       Then::kAsksToQuit},
      {"phantom banks", [](EveryWindowKeys& t) { return t.OpenedBy("FilePhantomBanks"); },
       Then::kAsksToQuit},
      {"virtual piano", [](EveryWindowKeys& t) { return t.OpenedBy("OptionsVPiano"); },
       Then::kAsksToQuit},
      {"snapshots", [](EveryWindowKeys& t) { return t.OpenedBy("SnapShotViewSnapShots"); },
       Then::kAsksToQuit},
      {"MIDI setup", [](EveryWindowKeys& t) { return t.OpenedBy("meuMIDISet"); },
       Then::kAsksToQuit},
      {"bank loader", [](EveryWindowKeys&) -> QWidget* { return &BankLoader(); },
       Then::kClosesItself},
      {"search, modal", [](EveryWindowKeys& t) { return t.OpenedBy("EditSearch"); },
       Then::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* window = c.open(*this);
    ASSERT_NE(window, nullptr);
    Activate(window);
    asker_.Forget();
    Press(window, Qt::Key_Q, Qt::ControlModifier);
    if (c.then == Then::kAsksToQuit) {
      EXPECT_EQ(asker_.Texts(), QStringList{"Are you sure you want to exit?"});
    } else {
      EXPECT_TRUE(asker_.Texts().isEmpty());
    }
    // No to the question: everything stays.
    EXPECT_EQ(window->isVisible(), c.then != Then::kClosesItself);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_FALSE(carvelle_test::CurrentSession().quit_steps().quit_confirmed);
    if (window != main_) window->hide();
  }
}

// Ctrl+0 shows the bank view with the keys in the list of the selected
// program, whether the view was hidden or shown with the focus elsewhere:
// the first arrow key steps from that program. With none selected yet (a
// first start), the leftmost list takes the keys and its first program.
TEST_F(EveryWindowKeys, CtrlZeroGivesTheKeysToTheBankListAtOnce) {
  struct Case {
    const char* name;
    carvelle::EditorView view_before;
    int bank;         // the program selected; -1 none
    int slot;
    int focused_bank;
    int slot_after_down;
  } const cases[] = {
      {"nothing selected", carvelle::EditorView::kVoice, -1, -1, 0, 0},
      {"from the voice view", carvelle::EditorView::kVoice, 1, 5, 1, 6},
      {"bank view shown, focus elsewhere", carvelle::EditorView::kBanks, 6, 0, 6, 1},
  };
  BankListsPanel& view = *main_->BankLists();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main_->ShowView(c.view_before);
    Activate(main_);
    for (int bank = 0; bank < StoredBankLists::kBanks; ++bank) {
      view.BankHolder()->List(bank)->ListIndex(-1);
    }
    if (c.bank >= 0) view.SelectProgram(c.bank, c.slot);
    main_->setFocus(Qt::OtherFocusReason);
    Press(main_, Qt::Key_0, Qt::ControlModifier);
    StoredProgramList* list = view.BankHolder()->List(c.focused_bank);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
    Press(main_, Qt::Key_Down);
    EXPECT_EQ(list->selected_row, c.slot_after_down);
    EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, c.focused_bank);
    EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, c.slot_after_down);
  }
}

// The bank manager's Ctrl+O and Ctrl+S load and save all data, as its File
// menu shows them; the main window's Ctrl+O loads one program, as its own
// File menu shows. Each key opens the very dialog of its item.
TEST_F(EveryWindowKeys, CtrlOAndCtrlSRunWhatTheirWindowsMenuShows) {
  struct Case {
    const char* name;
    bool in_bank_manager;
    Qt::Key key;
    const char* item;
    bool save;
  } const cases[] = {
      {"bank manager Ctrl+O", true, Qt::Key_O, "File_LoadAll", false},
      {"bank manager Ctrl+S", true, Qt::Key_S, "File_SaveAll", true},
      {"main window Ctrl+O", false, Qt::Key_O, "ProgramLoadSingleProgram", false},
  };
  QStringList titles;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle::TableMenuBar* bar = c.in_bank_manager
                                      ? static_cast<carvelle::TableMenuBar*>(BankManager()->Menu())
                                      : main_->Menu();
    QWidget* window = c.in_bank_manager ? static_cast<QWidget*>(BankManager()) : main_;
    QAction* item = bar->Item(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | c.key));  // shown in the menu
    std::vector<FileChooser::DialogRequest>& asked = c.save ? dialogs_.saved : dialogs_.opened;
    asked.clear();
    item->trigger();
    ASSERT_EQ(asked.size(), 1u);
    const FileChooser::DialogRequest by_menu = asked.front();
    asked.clear();
    Activate(window);
    Press(window, c.key, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().title, by_menu.title);
    EXPECT_EQ(asked.front().filter, by_menu.filter);
    titles << by_menu.title;
  }
  // The same letter, not the same command.
  EXPECT_NE(titles[0], titles[2]);
  BankManager()->hide();
}

}  // namespace
