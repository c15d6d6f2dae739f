#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "model/PX_program.h"

namespace carvelle {

// A list that the phantom store fills and reads the selection of: the
// phantom bank list and the phantom program list of a window. Rows hold
// cells (column 0 first). Setting the selection from here must not call
// back into the store.
class PhantomListView {
 public:
  virtual ~PhantomListView() = default;
  virtual void ClearRows() = 0;
  virtual void AddRow(const QStringList& cells) = 0;
  virtual void SetRow(int row, const QStringList& cells) = 0;
  virtual int RowCount() const = 0;
  // The selected row (the first one when several are), or -1.
  virtual int SelectedRow() const = 0;
  // Selects `row` alone; -1 clears the selection.
  virtual void SelectRow(int row) = 0;
};

}  // namespace carvelle

// The editor-side program banks ("phantom" banks) kept on the computer: the
// banks with their names and data, the bank on show, the selection that the
// phantom banks window and the write dialog share, and storing the edit
// buffer into a phantom slot. One object, FileH::PhC, alive until quit.
class PhantomClass {
 public:
  static constexpr int kPrograms = 128;
  static constexpr int kBankBytes = kPrograms * 4096;  // 0x80000

  // One phantom bank: its name and its programs, slot s at s * 4096. A bank
  // whose data is not kBankBytes long shows no programs.
  struct PhantomBank {
    QString name;
    QByteArray data;
  };

  PhantomClass();

  std::vector<PhantomBank> BANKS;
  // The programs of the bank on show (Select_Bank), kPrograms entries.
  std::vector<PX_program> PHAN_P;
  bool WRITE_TYPE = false;  // the write dialog shows its phantom panel
  bool ACTIVE = false;      // the store takes programs (EXE_AddCurrentProg)
  int phan_BANK = -1;       // selected phantom bank, -1 for none
  int phan_PROG = -1;       // selected slot, -1 for none
  carvelle::PhantomListView* LIST_BANK = nullptr;
  carvelle::PhantomListView* LIST_PROG = nullptr;

  // Binds the two lists (they must stay alive while bound, or be unbound
  // with Unbind), lists the banks ("1.", name), restores the remembered bank
  // and slot and stores the lists' selections back; with no bank selected
  // and at least one bank, selects the first.
  void populate(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list);
  // Forgets the lists if they are these.
  void Unbind(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list);

  // phan_BANK = the bank list's selection; loads that bank's programs into
  // PHAN_P and lists its slots ("001", name, category), selecting phan_PROG.
  void Select_Bank();

  // Stores the edit buffer, named `name` with category `category`, into the
  // selected slot (phan_BANK, phan_PROG). Refuses (false) while not ACTIVE,
  // or with no bank or slot selected: with `ask` the user is told why ("No
  // banks avaiable!", "Select program destination."). The name and category
  // go into the edit buffer's own bytes. A slot that holds a program other
  // than an initialised one is replaced only after "Replace " + the slot's
  // label and name + "?" was answered Yes. Returns true when stored.
  bool EXE_AddCurrentProg(const QString& name, int category, bool ask);

  // The name an initialised program carries.
  static QString InitialisedName();

  // Restores the start-up state (tests).
  void Reset();

 private:
  void ListPrograms();
};

namespace FileH {

// The phantom store.
extern PhantomClass PhC;

}  // namespace FileH
