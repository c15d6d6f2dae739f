#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "model/Question.h"

class ArrowButton;
class CategoryBox;
class CommandButton;
class TextLabel;
class LabelledLedCheck;
class LibraryProgramList;
class BankProgramList;
class BankManagerMenuBar;
class QLineEdit;

namespace carvelle {
class KeptWindows;
class ManagerListsLink;
class PictureBook;
class Session;
}

// The bank manager and librarian window, "Program Bank Manager": one
// stored bank on the left, the program library on the right, the library's
// category boxes between them and the bank and library commands above,
// with a menu bar of its own.
//
// At most one exists. It is created on first request and shows itself; a
// close by the user only hides it, so its lists, bank, selection and
// switches survive until the program quits (the session's
// list_views().bank_manager_made stays true meanwhile). Positions are those of the window's body
// below the menu bar, and its height is the body's.
class BankManagerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The link of the window's two lists to the list updates; nullptr before
  // the lists are made.
  carvelle::ManagerListsLink* ListsLink() const { return lists_link_.get(); }
  static constexpr int kBankButtons = 12;
  static constexpr int kCategoryBoxes = 30;

  // The body's size at creation, high enough for the whole column of
  // category boxes above the bottom gap the lists keep, and the least it
  // gets: a window too small for it scrolls it. The minimum is the least
  // room the window keeps for the body below its menu bar.
  static constexpr int kWidth = 1025;
  static constexpr int kHeight = 794;
  static constexpr int kMinWidth = 400;
  static constexpr int kMinHeight = 200;

  // The window, or nullptr when it was never asked for.
  static BankManagerWindow* Get(carvelle::KeptWindows& windows);
  // The window; a missing one is created over `session` (which must
  // outlive it) and so opens visible. A hidden window stays hidden.
  static BankManagerWindow* Access(carvelle::KeptWindows& windows, carvelle::Session& session);
  // The window shown in front, created when missing (tool 501).
  static BankManagerWindow* AccessAndShow(carvelle::KeptWindows& windows,
                                          carvelle::Session& session);
  // Destroys the window (tests and quit); bank_manager_made becomes false.
  static void Destroy(carvelle::KeptWindows& windows);

  ~BankManagerWindow() override;

  // Shows the current bank (the MIDI state's selection.current_bank): the bank list
  // repaints and five menu items take the bank's long name. Changes
  // neither the current program nor the selection.
  void DisplayBank();
  // Shows the library's current category: the library list, the label
  // above it and the 30 boxes.
  void DisplayCategories();
  // The library changed, in this window or another
  // (LibrarySignals::ContentsChanged): the 30 boxes show their names,
  // counts and the current category again, the label its name; the library
  // list takes the rows of a current category whose size changed (nothing
  // selected then), else repaints. Nothing before the window first opens.
  void LibraryChanged();
  // Fits the two lists to the window's height.
  void ResizeMe();
  // The genetics panel's top offspring into the library's current
  // category, then the window in front; "Nothing to paste!" when there are
  // none.
  void CopyFromTopToLib();
  // The selected bank programs into the library: one into its own
  // category without a question, several after "Sort programs into
  // corresponding library categories?" (OK their own, NO category 0,
  // Cancel nothing).
  void AddFromBankToLib();
  // Acts on the answer to the New Bank question: Cancel gives false; NO
  // true; OK opens the save dialog for the current bank and gives true
  // only when a file was written, so a cancelled or failed save keeps the
  // bank.
  bool BankWarning(carvelle::Answer answer);
  void ShowMe();

  // The inline rename of category category_to_rename: opens the field over its
  // box (nothing for category 0), or applies the field's text and closes
  // it (nothing while it is closed).
  void OpenCategoryNameField();
  void ApplyCategoryNameField();
  // Gives category `category` the name `name` (ignored under 2 bytes, cut
  // to 20 bytes at a character boundary) and shows it in the box, the
  // bank list, the label and the main window's category button.
  void RenameCategory(const QString& name, int category);

  // The answers and actions of category box `i` (0..29).
  QString CategoryCaption(int i) const;
  QString CategoryCountText(int i) const;
  void PressCategoryName(int i);
  void PressCategoryCount(int i);
  // The category menu of box i; (x, y) in the box's pixels.
  void PopUpCategoryMenu(int i, int x, int y);
  void ShowCategoryHint(int i, const QString& text);
  // A drop of a drag item whose text is `kind` on box i: bank programs
  // ("Obj_Program") are added to category i, which becomes current;
  // library entries ("Obj_Library") move there from the current category,
  // which stays shown. Other kinds change nothing.
  void DropOnCategory(int i, const QString& kind);

  // The switches' values, as the lists ask them.
  bool UsesLoadedData() const;
  bool AutoAuditions() const;

  // Runs the menu command `name` as its item would (tests).
  void RunCommand(const QString& name);

  BankManagerMenuBar* Menu() const { return menu_; }
  QWidget* Body() const { return body_; }
  CommandButton* BankButton(int i) const { return bank_buttons_[static_cast<size_t>(i)]; }
  CategoryBox* CatBox(int i) const { return cat_box_[static_cast<size_t>(i)]; }
  BankProgramList* BankList() const { return bank_list_; }
  LibraryProgramList* LibraryList() const { return library_list_; }
  LabelledLedCheck* UseLoadedDataCheck() const { return use_loaded_data_check_; }
  LabelledLedCheck* AutoAuditionCheck() const { return auto_audition_check_; }
  TextLabel* CategoryLabel() const { return category_label_; }
  TextLabel* HintLabel() const { return hint_label_; }
  QLineEdit* CategoryNameField() const { return category_name_field_; }

  int category_to_rename = 0;
  // Set around the factory-bank replacement's questions: the activation
  // that follows a question only clears it.
  bool blocked = false;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class BodyWidget;

  // Its controls paint from `pictures`.
  BankManagerWindow(carvelle::PictureBook& pictures, carvelle::KeptWindows& windows,
                    carvelle::Session& session);

  // The label above the library list and the 30 boxes: names, counts and
  // the current category, from the library.
  void ShowCategoryNames();

  // Builders, in creation order: the tab order follows them.
  void CreateControls();
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();
  CommandButton* Button(const char* name, const char* caption, int left, int width);
  void AddMenuHandlers();

  void EventOpen();
  void EventActivate();
  void EventDeactivate();
  void BankClicked(int i);
  void AutoAuditionClicked();
  void EditBankProgram();
  void EditLibraryProgram();
  void ShowMainWindow();
  void WireLists();
  void WireCategoryBox(CategoryBox* box, int i);
  // Sends the library list's selected entry to the edit buffer and hides
  // the window; false (and nothing done) without a valid selected row.
  bool EditFromLibrary();

  // Commands with steps of their own.
  void BankNewBank();
  void BankInitialize();
  void BankRename();
  void LibrarianCut();
  void FileReplaceFactoryF1F4banks();
  void SetMenuText(const char* name, const QString& text);

  carvelle::PictureBook& pictures_;
  // Keeps it and the windows it opens (the program search, the OS update).
  carvelle::KeptWindows& windows_;
  carvelle::Session& session_;
  QWidget* body_;
  BankManagerMenuBar* menu_;
  BankProgramList* bank_list_ = nullptr;
  LibraryProgramList* library_list_ = nullptr;
  std::array<CommandButton*, kBankButtons> bank_buttons_{};
  std::array<CategoryBox*, kCategoryBoxes> cat_box_{};
  // Keeps the hidden window's lists current while it lives.
  std::unique_ptr<carvelle::ManagerListsLink> lists_link_;
  CommandButton* bank_load_button_ = nullptr;
  CommandButton* bank_save_button_ = nullptr;
  CommandButton* bank_receive_button_ = nullptr;
  CommandButton* bank_transmit_button_ = nullptr;
  CommandButton* bank_edit_button_ = nullptr;
  CommandButton* add_current_button_ = nullptr;
  CommandButton* library_new_button_ = nullptr;
  CommandButton* library_load_button_ = nullptr;
  CommandButton* library_save_button_ = nullptr;
  CommandButton* library_import_button_ = nullptr;
  CommandButton* library_edit_button_ = nullptr;
  LabelledLedCheck* use_loaded_data_check_ = nullptr;
  LabelledLedCheck* auto_audition_check_ = nullptr;
  ArrowButton* to_library_arrow_ = nullptr;
  ArrowButton* to_bank_arrow_ = nullptr;
  TextLabel* category_label_ = nullptr;
  TextLabel* hint_label_ = nullptr;
  TextLabel* status_label_ = nullptr;
  QLineEdit* category_name_field_ = nullptr;
  bool opened_ = false;
  bool quitting_ = false;
};
