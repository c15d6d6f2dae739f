/*
 * Describes the whole menu bar as a flat list of rows and leaves it to the base class to turn them
 * into menus. Small helpers fill in one row each, and the rows form a tree through strings: a row
 * gives the name of the title or sub-menu it belongs to. Once the base class has its actions, the
 * constructor looks some of them up by name and widens the reach of their shortcuts. The names
 * therefore link the table, the shared list and the command handlers, and a change to one has to
 * be made in all of them.
 */
#include "ui/app/MainMenuBar.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>

namespace {

using Kind = MainMenuBar::Kind;
using Role = MainMenuBar::Role;
using Row = MainMenuBar::Row;

constexpr Role kPlain = Role::kPlain;

// A title takes no parent. Its name is what the rows below it repeat as theirs, so renaming a
// title means changing that string in each of them.
Row Title(const char* name, const char* caption) {
  return {Kind::kTitle, "", name, caption, "", -1, 0, kPlain};
}
// A single command. Its index is -1, which tells it from the numbered items of AddArray. The
// optional arguments go by position: a row that needs a subsystem or a role must also pass the
// shortcut before it.
Row Cmd(const char* parent, const char* name, const char* caption, const char* shortcut = "",
        int subsystem = 0, Role role = kPlain) {
  return {Kind::kItem, parent, name, caption, shortcut, -1, subsystem, role};
}
// A sub-menu is both child and parent: it hangs under `parent`, and its own name serves as the
// parent of the rows inside it.
Row Sub(const char* parent, const char* name, const char* caption) {
  return {Kind::kSubmenu, parent, name, caption, "", -1, 0, kPlain};
}
// Separators carry names too, and no two in the table are alike, so a new one needs a name that is
// not yet taken.
Row Sep(const char* parent, const char* name) {
  return {Kind::kSeparator, parent, name, "-", "", -1, 0, kPlain};
}

// The eight banks of the Load Program Bank to and Save Program Bank
// sub-menus.
constexpr std::array<const char*, 8> kBankCaptions = {
    "Program Bank U-1", "Program Bank U-2", "Program Bank U-3", "Program Bank U-4",
    "Program Bank F-1", "Program Bank F-2", "Program Bank F-3", "Program Bank F-4"};

// Adds the eight bank items under one shared name, so that one handler name covers them all and
// the index tells which bank was chosen. With i = 0 the item reads "Program Bank U-1", with i = 4
// "Program Bank F-1" and with i = 7 "Program Bank F-4". Reordering the captions would therefore
// change which index a bank has.
void AddArray(std::vector<Row>& rows, const char* parent, const char* name, int subsystem) {
  for (int i = 0; i < static_cast<int>(kBankCaptions.size()); ++i) {
    rows.push_back({Kind::kItem, parent, name, kBankCaptions[static_cast<size_t>(i)], "", i,
                    subsystem, kPlain});
  }
}

// The subsystem the Debug NRPN item belongs to.
constexpr int kDiagnostics = 23;

// Lists the rows menu by menu, each title or sub-menu ahead of the rows that name it as parent. No
// shortcut occurs twice in the table, and a new row must keep it so: when two enabled actions
// share a key in the same context, Qt reports the key as ambiguous and triggers neither. The
// parent strings are not checked here, so a misspelt one goes unnoticed at this point.
std::vector<Row> BuildRows() {
  std::vector<Row> r;
  r.push_back(Title("FileMenu", "&File"));
  r.push_back(Cmd("FileMenu", "FileLoadAllSynthData", "Load All Zizirar I Data"));
  r.push_back(Cmd("FileMenu", "FileSaveAllSynthData", "Save All Zizirar I Data"));
  r.push_back(Sep("FileMenu", "UntitledSeparator5"));
  r.push_back(Cmd("FileMenu", "FileLoadSysexFile", "Load Sysex File"));
  r.push_back(Cmd("FileMenu", "FileSaveAllDataasSysexfile", "Save All Data as Sysex file"));
  r.push_back(Sep("FileMenu", "UntitledSeparator8"));
  r.push_back(Cmd("FileMenu", "ProgramLoadSingleProgram", "Load Single Program", "Cmd+O"));
  r.push_back(Cmd("FileMenu", "ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"));
  r.push_back(Sep("FileMenu", "UntitledSeparator"));
  r.push_back(Sub("FileMenu", "FileLoadProgramBankTo", "Load Program Bank to"));
  // The parent is the sub-menu pushed just before, while the items' own name is a different one,
  // shared by all eight.
  AddArray(r, "FileLoadProgramBankTo", "LoadProgramBanks", 0);
  r.push_back(Sub("FileMenu", "FileSaveProgramBank", "Save Program Bank"));
  AddArray(r, "FileSaveProgramBank", "SaveProgramBanks", 0);
  r.push_back(Sep("FileMenu", "UntitledSeparator3"));
  r.push_back(Cmd("FileMenu", "FileProgramBanks", "Program Banks", "Cmd+0"));
  r.push_back(Cmd("FileMenu", "FileProgramBankNames", "Program Bank Names"));
  r.push_back(Cmd("FileMenu", "FileBankManagerLibrarian", "Zizirar I Bank Manager/Librarian", "Cmd+L"));
  r.push_back(Cmd("FileMenu", "FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L"));
  r.push_back(Sep("FileMenu", "UntitledSeparator12"));
  // Preferences, Quit and About are the three rows with a role of their own. The 0 before the role
  // is the subsystem, given only to reach the last argument.
  r.push_back(Cmd("FileMenu", "FilePreferences", "Preferences", "Cmd+'", 0, Role::kPreferences));
  r.push_back(Sep("FileMenu", "UntitledSeparator4"));
  r.push_back(Cmd("FileMenu", "FileQuit", "Quit", "Cmd+Q", 0, Role::kQuit));

  r.push_back(Title("EditMenu", "&Edit"));
  r.push_back(Cmd("EditMenu", "EditPasteProgram", "Paste Program", "Cmd+V"));
  r.push_back(Cmd("EditMenu", "EditCopyProgram", "Copy Program", "Cmd+C"));
  r.push_back(Cmd("EditMenu", "EditWriteProgram", "Write Program", "Cmd+W"));
  r.push_back(Sep("EditMenu", "UntitledSeparator6"));
  // Undo and Redo are the two commands outside the Sequencer menu that SharedWithApplication
  // lists, so their names must stay equal to the ones there.
  r.push_back(Cmd("EditMenu", "EditUndo", "Undo", "Cmd+Z"));
  r.push_back(Cmd("EditMenu", "EditRedo", "Redo", "Cmd+Y"));
  r.push_back(Sep("EditMenu", "UntitledSeparator7"));
  r.push_back(Sub("EditMenu", "EditCopyLayer", "Copy Layer"));
  r.push_back(Cmd("EditCopyLayer", "CopyLayerLayerA", "From Layer A"));
  r.push_back(Cmd("EditCopyLayer", "CopyLayerLayerB", "From Layer B"));
  r.push_back(Sub("EditMenu", "EditPasteLayer", "Paste Layer"));
  r.push_back(Cmd("EditPasteLayer", "PasteLayerToLayerA", "To Layer A"));
  r.push_back(Cmd("EditPasteLayer", "PasteLayerToLayerB", "To Layer B"));
  r.push_back(Sep("EditMenu", "UntitledSeparator15"));
  r.push_back(Cmd("EditMenu", "TemplatesLayerTemplates", "Copy Layer from other Programs"));
  r.push_back(Sep("EditMenu", "UntitledSeparator10"));
  r.push_back(Cmd("EditMenu", "EditRenameProgram", "Rename Program", "Cmd+N"));
  r.push_back(Cmd("EditMenu", "EditInitializeProgram", "Initialize Program", "Cmd+I"));
  r.push_back(Sep("EditMenu", "UntitledSeparator24"));
  r.push_back(Cmd("EditMenu", "EditSearch", "Search", "Cmd+F"));

  r.push_back(Title("MIDImnu", "&MIDI"));
  r.push_back(Cmd("MIDImnu", "meuMIDISet", "MIDI Setup", "Cmd+M"));
  r.push_back(Cmd("MIDImnu", "mueMainSet", "Global Settings", "Cmd+G"));
  r.push_back(Sep("MIDImnu", "UntitledMenu14"));
  r.push_back(Cmd("MIDImnu", "MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"));
  r.push_back(Cmd("MIDImnu", "MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"));
  r.push_back(Sep("MIDImnu", "UntitledMenu13"));
  r.push_back(Sub("MIDImnu", "MIDIReceiveBank", "Receive Bank"));
  // Unlike the items of AddArray, these banks each have a name of their own and no index. The same
  // captions occur in the Load, Save and Transmit lists as well, so a bank item can be told apart
  // by its name but not by its text.
  const char* rb = "MIDIReceiveBank";
  r.push_back(Cmd(rb, "ReceiveBankProgramBankU1", "Program Bank U-1", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankU2", "Program Bank U-2", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankU3", "Program Bank U-3", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankU4", "Program Bank U-4", ""));
  r.push_back(Sep(rb, "UntitledSeparator0"));
  r.push_back(Cmd(rb, "ReceiveBankAllBanks", "All User Banks", ""));
  r.push_back(Sep(rb, "UntitledSeparator9"));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankF1", "Program Bank F-1", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankF2", "Program Bank F-2", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankF3", "Program Bank F-3", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankF4", "Program Bank F-4", ""));
  r.push_back(Sep(rb, "UntitledSeparator16"));
  r.push_back(Cmd(rb, "ReceiveBankAllFactoryBanks", "All Factory Banks", ""));
  r.push_back(Sep(rb, "UntitledSeparator20"));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankA1", "Program Bank A-1", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankA2", "Program Bank A-2", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankA3", "Program Bank A-3", ""));
  r.push_back(Cmd(rb, "ReceiveBankProgramBankA4", "Program Bank A-4", ""));
  r.push_back(Sep(rb, "UntitledSeparator22"));
  r.push_back(Cmd(rb, "ReceiveBankAllAddonBanks", "All Add-on Banks ", ""));
  r.push_back(Sub("MIDImnu", "MIDITransmitBank", "Transmit Bank"));
  const char* tb = "MIDITransmitBank";
  r.push_back(Cmd(tb, "TransmitBankProgramBankU1", "Program Bank U-1", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankU2", "Program Bank U-2", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankU3", "Program Bank U-3", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankU4", "Program Bank U-4", ""));
  r.push_back(Sep(tb, "UntitledSeparator1"));
  r.push_back(Cmd(tb, "TransmitBankAllBanks", "All User Banks", ""));
  r.push_back(Sep(tb, "UntitledSeparator13"));
  // The names count from F5 to F8 while the captions read F-1 to F-4. Commands are tied by name,
  // so a handler for "Program Bank F-1" in this list goes by TransmitBankProgramBankF5.
  r.push_back(Cmd(tb, "TransmitBankProgramBankF5", "Program Bank F-1", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankF6", "Program Bank F-2", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankF7", "Program Bank F-3", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankF8", "Program Bank F-4", ""));
  r.push_back(Sep(tb, "UntitledSeparator14"));
  r.push_back(Cmd(tb, "TransmitBankAllFactoryBanksCategorized", "All Factory Presets", ""));
  r.push_back(Sep(tb, "UntitledSeparator23"));
  r.push_back(Cmd(tb, "TransmitBankProgramBankA1", "Program Bank A-1", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankA2", "Program Bank A-2", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankA3", "Program Bank A-3", ""));
  r.push_back(Cmd(tb, "TransmitBankProgramBankA4", "Program Bank A-4", ""));

  // The internal names do not follow the captions: ParametersMenu is shown as Voice, and
  // VoicesMenu further down is shown as Sequencer.
  r.push_back(Title("ParametersMenu", "&Voice"));
  const char* pm = "ParametersMenu";
  r.push_back(Cmd(pm, "ParametersInstrument", "INSTRUMENT", "Cmd+1"));
  r.push_back(Cmd(pm, "ParametersOscillator", "OSCILLATOR", "Cmd+2"));
  r.push_back(Cmd(pm, "ParametersAMPLPF", "AMP/LPF", "Cmd+3"));
  r.push_back(Cmd(pm, "ParametersENV3ENV4", "ENV3 / ENV4", "Cmd+4"));
  r.push_back(Cmd(pm, "ParametersEFFECT", "EFFECT", "Cmd+5"));
  r.push_back(Cmd(pm, "ParametersAROSEQ", "ARP / SEQ", "Cmd+6"));
  r.push_back(Cmd(pm, "ParametersLFO", "LFO", "Cmd+7"));
  r.push_back(Cmd(pm, "ParametersMODULATION", "MODULATION", "Cmd+8"));
  r.push_back(Cmd(pm, "ParametersCONTROLS", "CONTROLS", "Cmd+9"));

  r.push_back(Title("VoicesMenu", "&Sequencer"));
  const char* vm = "VoicesMenu";
  // These rows begin with "Parameters" but belong to VoicesMenu, because the parent string decides
  // the menu and not the prefix. All five commands here are on the shared list, so F7, F8 and F9,
  // which need no modifier, work from the program's other windows too.
  r.push_back(Cmd(vm, "ParametersSequencerA", "Show Sequencer A", "Cmd+-"));
  r.push_back(Cmd(vm, "ParametersSequencerB", "Show Sequencer B", "Cmd+="));
  r.push_back(Sep(vm, "UntitledSeparator25"));
  r.push_back(Cmd(vm, "ParametersSequencerOnOff", "Sequencer On/Off  [9]", "F9"));
  r.push_back(Cmd(vm, "ParametersArpAOnOff", "Arp A On/Off         [7]", "F7"));
  r.push_back(Cmd(vm, "ParametersArpBOnOff", "Arp B On/Off         [8]", "F8"));

  // The Alt letter is the n, since S already opens Sequencer; Sound Generators uses its G for the
  // same reason.
  r.push_back(Title("SnapShotMenu", "S&nap Shots"));
  r.push_back(Cmd("SnapShotMenu", "SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"));
  r.push_back(Cmd("SnapShotMenu", "SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"));

  r.push_back(Title("SoundGeneratorsMenu", "Sound &Generators"));
  const char* sg = "SoundGeneratorsMenu";
  r.push_back(Cmd(sg, "OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"));
  r.push_back(Cmd(sg, "OptionsMorpher", "Morpher", "Cmd+Shift+M"));
  r.push_back(Sep(sg, "UntitledSeparator11"));
  r.push_back(Cmd(sg, "SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+Shift+Control+P"));

  r.push_back(Title("TemplatesMenu", "&Templates"));
  const char* tm = "TemplatesMenu";
  r.push_back(Cmd(tm, "TemplatesInstrumentTemplates", "Instruments Templates"));
  r.push_back(Cmd(tm, "TemplatesLayerTempl", "Layer Templates"));
  r.push_back(Sep(tm, "UntitledSeparator21"));
  r.push_back(Cmd(tm, "TemplatesPolySequencerTemplates", "Poly Sequencer Templates"));
  r.push_back(Sep(tm, "UntitledSeparator18"));
  r.push_back(Cmd(tm, "FileArpTemplates", "Arp Templates"));
  r.push_back(Cmd(tm, "FileFilterTemplates", "Filter Templates"));
  r.push_back(Sep(tm, "UntitledSeparator19"));
  r.push_back(Cmd(tm, "TemplatesEffectTemplates", "Effect System Templates"));

  r.push_back(Title("OptionMenu", "&Options"));
  r.push_back(Cmd("OptionMenu", "DisplayFullScreen", "Full Screen (Esc Key to exit)"));
  r.push_back(Sep("OptionMenu", "UntitledSeparator2"));
  r.push_back(Cmd("OptionMenu", "OptionsVPiano", "V-Piano", "Cmd+P"));
  r.push_back(Cmd("OptionMenu", "OptionsMousePad", "X-Y Pad", "Cmd+Shift+P"));

  r.push_back(Title("HelpMenu", "&Help"));
  r.push_back(Cmd("HelpMenu", "HelpHelpOnLine", "Help On Line"));
  r.push_back(Cmd("HelpMenu", "AppleAbout", "About", "", 0, Role::kAbout));
  r.push_back(Sep("HelpMenu", "UntitledSeparator17"));
  // The only row with a subsystem other than 0. The shortcut argument has to be written out to
  // reach it.
  r.push_back(Cmd("HelpMenu", "HelpDebugNRPN", "Debug NRPN", "", kDiagnostics));
  return r;
}

}  // namespace

// Every caller gets a list of its own, with the same content each time, so changing one copy
// affects neither the bar nor a later call.
std::vector<Row> MainMenuBar::Rows() { return BuildRows(); }

bool MainMenuBar::SharedWithApplication(const QString& name) {
  // These strings must match the names in the table letter for letter. A name that no row has
  // would raise no error: its command would merely keep the narrower reach of its shortcut. The
  // array's size is written out, so adding a name means raising the 7.
  static constexpr std::array<const char*, 7> kShared = {
      "EditUndo", "EditRedo", "ParametersSequencerA", "ParametersSequencerB",
      "ParametersSequencerOnOff", "ParametersArpAOnOff", "ParametersArpBOnOff"};
  // The comparison is exact and case-sensitive, so "editundo" is not found.
  return std::any_of(kShared.begin(), kShared.end(),
                     [&name](const char* shared) { return name == QLatin1StringView(shared); });
}

// The base class is constructed first and receives the rows, which is why the actions can already
// be looked up by name in the body. The lookup of Quit at the end uses its result without a check,
// so the table must keep a row named FileQuit.
MainMenuBar::MainMenuBar(QWidget* parent) : carvelle::TableMenuBar(Rows(), parent) {
  setObjectName(QStringLiteral("MenuEdit"));
  // The shared commands answer from every window, as the application menu
  // bar's do; the others while the main window is in front.
  for (const Row& row : Rows()) {
    // Only items are considered; titles, sub-menus and separators are passed over before their
    // names are compared.
    if (row.kind != Kind::kItem || !SharedWithApplication(QString::fromLatin1(row.name))) continue;
    // A name can stand for several actions, as the bank lists show, so the lookup returns a list,
    // even though each shared name has just one row.
    for (QAction* action : Items(QString::fromLatin1(row.name))) {
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
  }
  // Quit's key quits the program from every window, through the main
  // window's close and its question; a modal dialog in front blocks it.
  Item(QStringLiteral("FileQuit"))->setShortcutContext(Qt::ApplicationShortcut);
}
