/*
 * Builds the application menu bar from rows of name, caption, shortcut and action. AddMenu turns a
 * row into a QAction that carries the row's name as its object name, and triggering it calls a
 * handler of App. Item finds the actions again by that name, so a name must stay unique across the
 * three menus.
 */
#include "app/MenuBarApp.h"

#include <QAction>
#include <QMenu>

#include <functional>

#include "model/App.h"

namespace {

// A caption of "-" makes the row a separator; its shortcut and action are then ignored.
struct ItemSpec {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
  std::function<void()> action;
};

// Menus, items, captions and shortcuts in their order on screen.
void AddMenu(QMenuBar* bar, const char* name, const char* caption,
             const std::vector<ItemSpec>& items) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  for (const ItemSpec& item : items) {
    if (QString(item.caption) == "-") {
      menu->addSeparator()->setObjectName(item.name);
      // The separator row has an empty function as its action. Skipping the rest keeps it from
      // being connected, as calling an empty std::function throws.
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    action->setShortcut(item.shortcut);
    // The bar's shortcuts reach the program from every one of its windows.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The connection keeps its own copy of the function, so the row tables may be temporaries.
    // With the action as context object too, the connection ends when the item is deleted.
    QObject::connect(action, &QAction::triggered, action, item.action);
  }
}

// Pages count from 0 while the shortcuts count from 1: Ctrl+3 is built with Page(2) and calls
// VoicePage_Action(2). The number is captured by value because the lambda outlives this call.
std::function<void()> Page(int page) {
  return [page] { App::VoicePage_Action(page); };
}

}  // namespace

MenuBarApp::MenuBarApp(QWidget* parent) : QMenuBar(parent) {
  setObjectName("MenuBarApp");
  AddMenu(this, "EditMenu", "Edit",
          {{"EditUndo", "Undo", QKeySequence("Ctrl+Z"), [] { App::EditUndo_Action(); }},
           {"EditRedo", "Redo", QKeySequence("Ctrl+Y"), [] { App::EditRedo_Action(); }}});
  AddMenu(this, "ParametersMenu", "Voice",
          {{"VoiceINSTRUMENT", "INSTRUMENT", QKeySequence("Ctrl+1"), Page(0)},
           {"VoiceOSCILLATOR", "OSCILLATOR", QKeySequence("Ctrl+2"), Page(1)},
           {"VoiceAMPLPF", "AMP/LPF", QKeySequence("Ctrl+3"), Page(2)},
           {"VoiceENV3ENV4", "ENV3 / ENV4", QKeySequence("Ctrl+4"), Page(3)},
           {"VoiceEFFECT", "EFFECT", QKeySequence("Ctrl+5"), Page(4)},
           {"VoiceARPSEQ", "ARP / SEQ", QKeySequence("Ctrl+6"), Page(5)},
           {"VoiceLFO", "LFO", QKeySequence("Ctrl+7"), Page(6)},
           {"VoiceMODULATION", "MODULATION", QKeySequence("Ctrl+8"), Page(7)},
           {"VoiceCONTROLS", "CONTROLS", QKeySequence("Ctrl+9"), Page(8)}});
  AddMenu(this, "SequencerMenu", "Sequencer",
          {{"ParametersSequencerA", "Show Sequencer A", QKeySequence("Ctrl+-"),
            [] { App::ParametersSequencerA_Action(); }},
           {"ParametersSequencerB", "Show Sequencer B", QKeySequence("Ctrl+="),
            [] { App::ParametersSequencerB_Action(); }},
           {"UntitledSeparator", "-", QKeySequence(), nullptr},
           {"ParametersSequencerOnOff", "Sequencer On/Off", QKeySequence(Qt::Key_F9),
            [] { App::ParametersSequencerOnOff_Action(); }},
           {"ParametersArpAOnOff", "Arp A On/Off", QKeySequence(Qt::Key_F7),
            [] { App::ParametersArpAOnOff_Action(); }},
           {"ParametersArpBOnOff", "Arp B On/Off", QKeySequence(Qt::Key_F8),
            [] { App::ParametersArpBOnOff_Action(); }}});
}

// The search has to go below the bar's direct children, since the items belong to their menus.
// "EditMenu" gives nullptr: that name sits on the QMenu, not on an action.
QAction* MenuBarApp::Item(const QString& name) const {
  return findChild<QAction*>(name);
}
