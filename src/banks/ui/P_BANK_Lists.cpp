// The bank manager's side of its two program lists and its category boxes:
// the answers to their events and the menu commands that act on them.
#include <QMimeData>

#include "banks/ui/Menu_Bank.h"
#include "banks/ui/ModPop.h"
#include "banks/ui/P_BANK.h"
#include "controls/ArrowButton.h"
#include "controls/ControlDrawing.h"
#include "controls/KvoBut.h"
#include "controls/LedCheckClass.h"
#include "library/NewLibrary_Module.h"
#include "library/ui/ManagerListsLink.h"
#include "model/Program_Module.h"

namespace {

// The window's own background, which the boxes' count strips take.
constexpr QRgb kBackground = 0x282828;

}  // namespace

// Fills in the callbacks of both grids and the category boxes and connects the buttons. All these
// widgets must exist before this runs, since their pointers are used right away. The grids reach
// each other only through these callbacks, by way of the window.
void P_BANK::WireLists() {
  // Maps the body's origin to the screen at each call, so the answer stays right after the window
  // is moved.
  const auto left = [this] { return body_->mapToGlobal(QPoint(0, 0)).x(); };
  const auto top = [this] { return body_->mapToGlobal(QPoint(0, 0)).y(); };

  prg_grid_->isAUTO = [this] { return PrgGrid_isAUTO(); };
  prg_grid_->getParentLeft = left;
  prg_grid_->getParentTop = top;
  // As an event filter, the window sees the grid's events before the grid handles them.
  prg_grid_->installEventFilter(this);

  lib_grid_->isAUTO = [this] { return LibGrid_isAUTO(); };
  lib_grid_->getParentHeight = [this] { return body_->height(); };
  lib_grid_->getParentLeft = left;
  lib_grid_->getParentTop = top;
  // Gives the library grid the bank grid's current row at the moment it asks, not a stored copy.
  lib_grid_->getCurProgram = [this] { return prg_grid_->ListIndex(); };
  lib_grid_->ChangeCategory = [this] { DISPLAY_CATS(); };
  lib_grid_->installEventFilter(this);

  for (int i = 0; i < kCategoryBoxes; ++i) {
    CatBox_Class* box = cat_box_[static_cast<size_t>(i)];
    // The index is captured by value, so each box reports its own number; a reference to i would
    // dangle once the loop ends.
    box->GetCaption = [this, i] { return CatBox_GetCaption(i); };
    box->getNumOfItems = [this, i] { return CatBox_getNumOfItems(i); };
    box->getBackColor = [] { return carvelle::Rgb(kBackground); };
    box->getCurCat = [this] { return CatBox_getCurCat(); };
    box->getParentLeft = left;
    box->getParentTop = top;
    box->MouseDown_Name = [this, i] { CatBox_MouseDown_Name(i); };
    box->MouseDown_NUM = [this, i] { CatBox_MouseDown_NUM(i); };
    box->PopUp_Name = [this, i](int x, int y) { CatBox_PopUp_Name(i, x, y); };
    box->Notify = [this, i](const QString& text) { CatBox_Notify(i, text); };
    box->DropObject = [this, i](const QString& kind) { CatBox_DropObject(i, kind); };
  }

  // With the window as context object, Qt drops these connections when the window is destroyed.
  connect(but_arrow_to_bank_, &ArrowButton::Action, this, [this] { lib_grid_->fun_WriteProgramsFromLib(); });
  connect(but_lib_load_, &KvoBut::Changed, this, [this] { lib_grid_->Load_LibraryPrg_As(QString()); });
  connect(but_lib_new_, &KvoBut::Changed, this, [this] { lib_grid_->fun_New_Library(); });
  connect(but_lib_import_, &KvoBut::Changed, this, [this] { lib_grid_->Load_LibraryPrg_Import_As(QString()); });

  // Stored-bank changes and view modes reach the lists while the window
  // lives.
  lists_link_ = std::make_unique<carvelle::ManagerListsLink>(prg_grid_, lib_grid_, [this] { DISPLAY_CATS(); });
}

void P_BANK::AddListMenuHandlers() {
  Menu_Bank* m = menu_;
  m->SetHandler("Bank_Copy", [this] { prg_grid_->EXE_CopyFromBank(); });
  m->SetHandler("Bank_Paste", [this] { prg_grid_->EXE_PasteToBank(); });
  m->SetHandler("Bank_Rename", [this] {
    // The rename goes on only if Assert answers true; ProgramListMenu then checks the current bank
    // and slot itself.
    if (prg_grid_->Assert()) ModPop::ProgramListMenu(9, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
  });

  m->SetHandler("Librarian_Copy", [this] { lib_grid_->fun_CopyProgramsFromLib(); });
  // Copies before deleting, because the programs must be on the clipboard before they leave the
  // library.
  m->SetHandler("Librarian_Cut", [this] {
    lib_grid_->fun_CopyProgramsFromLib();
    lib_grid_->fun_DeleteSelected();
  });
  // Current_Cat is read when the command runs, so the paste goes to the category current at that
  // time.
  m->SetHandler("Librarian_Paste",
                [this] { lib_grid_->fun_Add_FromCopyToLib(NewLibrary_Module::PLIB.Current_Cat); });
  m->SetHandler("Librarian_Delete", [this] { lib_grid_->fun_DeleteSelected(); });
  m->SetHandler("Librarian_EditProgramFromLib", [this] { PushEdL_Changed(); });
  m->SetHandler("Librarian_Rename", [this] { lib_grid_->RenameItem(); });
  m->SetHandler("Librarian_New", [this] { lib_grid_->fun_New_Library(); });
  m->SetHandler("Librarian_ClearCategory", [this] { lib_grid_->fun_DeleteCurrentCat(); });
  // Runs the same import as the import button, not the Load_LibraryPrg_As of the load button.
  m->SetHandler("Librarian_LoadFile", [this] { lib_grid_->Load_LibraryPrg_Import_As(QString()); });
  m->SetHandler("Librarian_LoadFromUserBank", [this] { (void)lib_grid_->fun_Add_BankToLib(); });
}
