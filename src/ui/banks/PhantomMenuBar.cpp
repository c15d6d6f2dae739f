/*
 * Builds a fixed menu tree in its constructor and files each action, separator and submenu in one
 * map under a name and an index. Plain entries use index -1, and the per-bank items use their bank
 * index from 0 to 11. The bar carries out no command itself: its owner attaches handlers
 * afterwards by the same names, through lookups that end in Item.
 */
#include "ui/banks/PhantomMenuBar.h"

#include <QAction>
#include <QMenu>

PhantomMenuBar::PhantomMenuBar(QWidget* parent) : QMenuBar(parent) {
  // Keeps the bar inside the window on platforms that would otherwise move it to the system's
  // global menu bar.
  setNativeMenuBar(false);
  QMenu* file = Submenu(nullptr, "FileMenu", "&File");
  Add(file, "EditNewCollection", "New Collection");
  Add(file, "FileLoadBankCollectionFile", "Load Bank Collection File", "Ctrl+L");
  Add(file, "FileSaveBankCollectionFile", "Save Bank Collection File As", "Ctrl+S");
  Separator(file, "sepMenu0");
  QMenu* load = Submenu(file, "FileLoadBankFrom", "Load Banks From");
  Add(load, "LoadBankFromFromFile", "From File...");
  Separator(load, "UntitledSeparator0");
  // The three submenus share one family name and differ only in their first index: 0, 4 and 8 give
  // banks 0..3, 4..7 and 8..11. One SetFamilyHandler call therefore reaches all twelve items.
  AddFamily(Submenu(load, "LoadFromProgramBank", "User Bank"), "UserBankBank", 0);
  AddFamily(Submenu(load, "LoadBanksFromFactoryBank", "Factory Bank"), "UserBankBank", 4);
  AddFamily(Submenu(load, "LoadBanksFromAddOnBank", "Add On Bank"), "UserBankBank", 8);
  Separator(load, "UntitledMenu1");
  Add(load, "LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Ctrl+G");
  QMenu* exports = Submenu(file, "FileExportBankasSysExFile", "Export Bank as SysEx File ");
  AddFamily(Submenu(exports, "ExportBankasSysExFileUserBank", "User Bank"), "ExportBankSyx", 0);
  AddFamily(Submenu(exports, "ExportBankasSysExFileFactoryBank", "Factory Bank"), "ExportBankSyx",
            4);
  AddFamily(Submenu(exports, "ExportBankasSysExFileAddOnBank", "Add On Bank"), "ExportBankSyx", 8);
  Separator(file, "UntitledSeparator");
  Add(file, "FileClose", "Close", "Ctrl+W");

  QMenu* edit = Submenu(nullptr, "EditMenu", "&Edit");
  Add(edit, "EditCopyX", "Copy Program", "Ctrl+C");
  Add(edit, "EditPaste", "Paste Program", "Ctrl+V");
  Add(edit, "EditAddCurrentProgram", "Add Current Program", "Ctrl+A");
  Add(edit, "EditInitialize", "Initialize", "Ctrl+I");
  Separator(edit, "UntitledSeparator1");
  // "Close" keeps Cmd+W, as in every other window.
  Add(edit, "EditWriteProgram", "Write Program");
  Separator(edit, "sepMenu1");
  Add(edit, "EditClearBank", "Remove Bank");
  Add(edit, "EditAddIntializedbank", "Add Initialized bank");

  QMenu* midi = Submenu(nullptr, "MIDIMenu", "&MIDI");
  AddFamily(Submenu(midi, "MIDIDumptoUser", "Dump to User"), "DumptoUserBank", 0);
  AddFamily(Submenu(midi, "MIDIDumptoFactory", "Dump to Factory"), "DumptoUserBank", 4);
  AddFamily(Submenu(midi, "MIDIDumptoAddOn", "Dump to Add On"), "DumptoUserBank", 8);
}

// Looks up with find, so asking for an unknown name adds no null entry to the map. Separators and
// submenus can be found here too.
QAction* PhantomMenuBar::Item(const QString& name, int index) const {
  const auto found = items_.find({name, index});
  return found == items_.end() ? nullptr : found->second;
}

// An unknown name is ignored without a message. Handlers add up: a second call for the same item
// makes both run.
void PhantomMenuBar::SetHandler(const QString& name, std::function<void()> handler) {
  if (QAction* action = Item(name))
    connect(action, &QAction::triggered, this, [handler] { handler(); });
}

void PhantomMenuBar::SetFamilyHandler(const QString& family,
                                      std::function<void(int bank)> handler) {
  for (int bank = 0; bank < kBanks; ++bank) {
    if (QAction* action = Item(family, bank)) {
      // Each connection holds its own copy of the handler and bank, so the item keeps its index
      // after the loop ends.
      connect(action, &QAction::triggered, this, [handler, bank] { handler(bank); });
    }
  }
}

QAction* PhantomMenuBar::Add(QMenu* menu, const char* name, const char* caption,
                           const char* shortcut) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (shortcut[0] != '\0') {
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    // The shortcut works only while this window is active, so other windows can use the same keys.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  items_[{QString::fromLatin1(name), -1}] = action;
  return action;
}

QAction* PhantomMenuBar::Separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  items_[{QString::fromLatin1(name), -1}] = action;
  return action;
}

QMenu* PhantomMenuBar::Submenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* sub = menu != nullptr ? menu->addMenu(QString::fromLatin1(caption))
                               : addMenu(QString::fromLatin1(caption));
  sub->setObjectName(QString::fromLatin1(name));
  // The submenu's action carries the name as well, and it is this action that Item returns, so
  // disabling it disables the submenu.
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  items_[{QString::fromLatin1(name), -1}] = sub->menuAction();
  return sub;
}

void PhantomMenuBar::AddFamily(QMenu* menu, const char* family, int first) {
  for (int bank = first; bank < first + 4; ++bank) {
    // Placeholders until the window names the banks.
    QAction* action = menu->addAction(QStringLiteral("Bank"));
    // All items of a family share one object name; only the index in the map key tells them apart.
    action->setObjectName(QString::fromLatin1(family));
    items_[{QString::fromLatin1(family), bank}] = action;
  }
}
