#pragma once

#include <QString>

#include <functional>

// The program commands that several windows share, so that a menu item, a
// button and a context menu that mean the same thing run the same code.
// No state of its own. Commands whose window or view does not exist yet
// do nothing until their owner registers it in Links.
namespace ModPop {

// Windows and views the commands open. Each is optional: unset, the
// command does nothing.
struct Links {
  std::function<void(int view)> organize_edit;  // editor view: 1 banks, 2 voice, 3..6
  std::function<void()> show_snapshots;         // the Snapshots window
  std::function<void()> show_bank_manager;      // 501
  std::function<void()> show_phantom_banks;     // 508
  std::function<void()> show_piano;             // the on-screen keyboard
  std::function<void()> show_pad;               // the XY pad
};
void SetLinks(Links links);

// Numbered program actions on a bank slot or the edit buffer. Built here:
// 1 (the stored program at bank, slot becomes the only clipboard program),
// 2 (the instrument's edit buffer is asked for; its answer becomes the only
// clipboard program), 12 (likewise for the single-program save dialog),
// 5 (two save dialogs: the raw program, then its edit-buffer dump),
// 6 (a single-program file into the slot), 15 (one into the edit buffer),
// 3 (the first clipboard program becomes the edit buffer and goes to the
// instrument), 8 (the basic program likewise) and 11 (the current bank
// program likewise). Other codes belong to the bank view, the transfers
// and the file side.
void ProgramListMenu(int action, int bank, int slot);

// A command by name ("Receive", "Send", "Snap", "Global", "MIDI", "Voice",
// ...); an unknown name does nothing.
void EditorsListMenu(const QString& name);

// A tool by number: 501 bank manager, 503 genetics view, 505 morpher view,
// 506 Snapshots window, 508 phantom banks, 800 the edit buffer added as a
// snapshot. Other codes do nothing; the two further numbers are not read.
void AccessPRO(int code, int second, int third);

// Pops up at the mouse the category names 0..29 and answers the chosen
// number, -1 when the menu was dismissed.
int SetCategory();

// Forgets the links (tests).
void Reset();

}  // namespace ModPop
