/*
 * Builds the bank manager's menu bar from one flat table of rows and hands that table to the
 * table-driven base class. Three small makers fill in the fields of title, command and separator
 * rows, and BuildRows appends them in the order in which they are listed, with items tied to their
 * menu by the menu's name. The table is rebuilt for every caller, so the bar and the bank manager
 * window each work on a vector of their own. The command names are the keys by which the window
 * later attaches handlers and changes captions, so a renamed row needs the same change there.
 */
#include "ui/banks/BankManagerMenuBar.h"

namespace {

using Kind = BankManagerMenuBar::Kind;
using Role = BankManagerMenuBar::Role;
using Row = BankManagerMenuBar::Row;

// A title row has an empty parent. Its own name is what the command and separator rows give as
// their parent, so the two strings must match exactly.
Row Title(const char* name, const char* caption) {
  return {Kind::kTitle, "", name, caption, "", -1, 0, Role::kPlain};
}
// A row that leaves out the trailing arguments gets no shortcut, the plain role and subsystem 0. A
// subsystem other than 0 makes the window's AddMenuHandlers set a null handler for the item.
Row Cmd(const char* parent, const char* name, const char* caption, const char* shortcut = "",
        Role role = Role::kPlain, int subsystem = 0) {
  return {Kind::kItem, parent, name, caption, shortcut, -1, subsystem, role};
}

// The kind is what marks a separator, but it still carries a name of its own beside the "-"
// caption.
Row Sep(const char* parent, const char* name) {
  return {Kind::kSeparator, parent, name, "-", "", -1, 0, Role::kPlain};
}

// The names and captions are string literals, which live as long as the program, so the rows stay
// good after the locals that hold the menu names are gone.
std::vector<Row> BuildRows() {
  std::vector<Row> r;
  // The menus' names are the bar's own: the Bank menu is "FileMenu" and the
  // File menu "UntitledMenu8".
  const char* f = "UntitledMenu8";
  // In Qt menu text the ampersand marks the letter that opens the menu from the keyboard, here F.
  r.push_back(Title(f, "&File"));
  // This caption and the next are only starting texts: the window puts the instrument's name into
  // them when it first opens.
  r.push_back(Cmd(f, "File_LoadAll", "Load All Data", "Cmd+O"));
  r.push_back(Cmd(f, "File_SaveAll", "Save All Data", "Cmd+S"));
  r.push_back(Sep(f, "UntitledSeparator"));
  r.push_back(Cmd(f, "File_LoadSysexFile", "Load Sysex File"));
  r.push_back(Cmd(f, "File_SaveAllBanksasSysexFile", "Save All Banks as Sysex File"));
  r.push_back(Sep(f, "UntitledSeparator3"));
  r.push_back(Cmd(f, "File_LoadFactoryPresets", "Load Factory Presets"));
  r.push_back(Cmd(f, "FileReplaceFactoryF1F4banks", "Replace Factory F1...F4 banks"));
  r.push_back(Sep(f, "UntitledSeparator0"));
  r.push_back(Cmd(f, "File_ProgramBanks", "Program Banks", "Cmd+B"));
  r.push_back(Cmd(f, "File_PhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L"));
  r.push_back(Sep(f, "UntitledSeparator1"));
  // Hides the window only, so it is no application quit item.
  r.push_back(Cmd(f, "File_Quit", "Quit"));

  const char* b = "FileMenu";
  r.push_back(Title(b, "&Bank"));
  r.push_back(Cmd(b, "Bank_Copy", "Copy", "Cmd+C"));
  r.push_back(Cmd(b, "Bank_Paste", "Paste", "Cmd+V"));
  r.push_back(Cmd(b, "Bank_Rename", "Rename", "Cmd+N"));
  r.push_back(Cmd(b, "Bank_Initialize", "Initialize", "Cmd+I"));
  r.push_back(Cmd(b, "Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E"));
  r.push_back(Sep(b, "UntitledMenu6"));
  r.push_back(Cmd(b, "Bank_NewBank", "New Bank"));
  r.push_back(Sep(b, "UntitledMenu5"));
  // The window's DisplayBank rewrites this caption and the next one with the name of the current
  // bank, so the texts given here last only until the first display.
  r.push_back(Cmd(b, "Bank_LoadUserBank", "Load User Bank Data", "Cmd+Shift+O"));
  r.push_back(Cmd(b, "Bank_SaveUserBank", "Save User Bank Data As", "Cmd+Shift+S"));
  r.push_back(Sep(b, "UntitledSeparator4"));
  r.push_back(Cmd(b, "Bank_Search", "Search", "Cmd+F"));

  const char* l = "LibrarianMenu";
  r.push_back(Title(l, "&Librarian"));
  // The library's editing keys add Shift and Option to the keys of the Bank menu. Both menus'
  // commands live in the same window, so Cmd+C has to stay the bank's Copy alone.
  r.push_back(Cmd(l, "Librarian_Copy", "Copy", "Cmd+Shift+Option+C"));
  r.push_back(Cmd(l, "Librarian_Paste", "Paste", "Cmd+Shift+Option+V"));
  r.push_back(Cmd(l, "Librarian_Cut", "Cut", "Cmd+Shift+Option+X"));
  r.push_back(Cmd(l, "Librarian_Delete", "Delete", "Cmd+Shift+Option+D"));
  r.push_back(Cmd(l, "Librarian_EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E"));
  r.push_back(Cmd(l, "Librarian_Rename", "Rename Program", "Cmd+Shift+Option+N"));
  r.push_back(Sep(l, "UntitledMenu3"));
  r.push_back(Cmd(l, "Librarian_New", "New Library"));
  r.push_back(Sep(l, "UntitledMenu2"));
  r.push_back(Cmd(l, "Librarian_ClearCategory", "Clear Category"));
  r.push_back(Sep(l, "UntitledMenu1"));
  r.push_back(Cmd(l, "Librarian_LoadFile", "Load File"));
  r.push_back(Cmd(l, "Librarian_Save", "Save Library As"));
  r.push_back(Cmd(l, "Librarian_LoadSingleProgram", "Load Single Program"));
  r.push_back(Sep(l, "UntitledMenu0"));
  r.push_back(Cmd(l, "Librarian_LoadFromUserBank", "Load From User Bank Data"));
  r.push_back(Cmd(l, "Librarian_AddTopOffspring", "Add From Top Offspring"));

  const char* m = "MIDIMenu";
  r.push_back(Title(m, "&MIDI"));
  r.push_back(Cmd(m, "MIDI_MidiSetup", "MIDI Setup", "Cmd+M"));
  r.push_back(Cmd(m, "MIDI_GlobalSettings", "Global Settings", "Cmd+G"));
  r.push_back(Sep(m, "UntitledSeparator2"));
  r.push_back(Cmd(m, "MIDI_ReceiveUserBank", "Receive User Bank", "Cmd+R"));
  r.push_back(Cmd(m, "MIDI_TransmitUserBank", "Transmit User Bank", "Cmd+T"));

  const char* g = "SoundGeneratorsMenu";
  // The marked letter is G and not S, and the bar's eight titles answer to eight different
  // letters: F, B, L, M, G, O, V and H.
  r.push_back(Title(g, "Sound &Generators"));
  r.push_back(Cmd(g, "Generator_Genetics", "Program Genetics", "Cmd+Shift+G", Role::kPlain));
  r.push_back(Cmd(g, "Generator_Morpher", "Morpher", "Cmd+Shift+M", Role::kPlain));

  r.push_back(Title("Options", "&Options"));
  r.push_back(Cmd("Options", "Options_Piano", "V-Piano", "Cmd+P"));
  r.push_back(Cmd("Options", "Options_XYPad", "X-Y Pad", "Cmd+Shift+P"));

  r.push_back(Title("ViewMenu", "&View"));
  // The window gives these three items the list view modes 0, 1 and 2, in this order.
  r.push_back(Cmd("ViewMenu", "ViewExpanded", "Expanded"));
  r.push_back(Cmd("ViewMenu", "ViewNameOnly", "Name Only"));
  r.push_back(Cmd("ViewMenu", "ViewNamesandCategory", "Names and Category"));

  r.push_back(Title("HelpMenu", "&Help"));
  r.push_back(Cmd("HelpMenu", "Help_About", "About", "", Role::kAbout));
  r.push_back(Cmd("HelpMenu", "Help_HelpOnLine", "On-Line  Help"));
  r.push_back(Cmd("HelpMenu", "Help_OSUpdate", "OS Updater"));
  return r;
}

}  // namespace

// Public so that the window can walk the same table when it sets its handlers, without asking the
// finished bar.
std::vector<Row> BankManagerMenuBar::Rows() { return BuildRows(); }

// Rows() is static, so it can be called here, before the base class and this object have been
// constructed.
BankManagerMenuBar::BankManagerMenuBar(QWidget* parent) : carvelle::TableMenuBar(Rows(), parent) {
  setObjectName(QStringLiteral("Menu_Bank"));
}
