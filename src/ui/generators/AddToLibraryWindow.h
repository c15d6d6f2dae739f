#pragma once

#include <QWidget>

#include "model/ProgramRecord.h"

class ProgramLibrary;
class QLabel;
class QLineEdit;
class QPushButton;
namespace carvelle {
class Commands;
class KeptWindows;
class Questions;
}

// The small floating window that names a copy of a program and picks its
// library category before the copy is added to the library. It does not
// block: the edit buffer may change while it is open without reaching the
// copy. One at a time (AddToLibraryWindow::Get); OK adds and closes, Cancel closes.
// Return presses OK; no button answers Escape.
class AddToLibraryWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 291;
  static constexpr int kHeight = 110;

  // The window, created (hidden) on first use over `library`, which its OK
  // adds to, `questions`, which its category pop-up asks through, and
  // `commands`, on which its OK shows the bank manager; all must outlive it.
  static AddToLibraryWindow& Get(carvelle::KeptWindows& windows, ProgramLibrary& library,
                                 carvelle::Questions& questions, carvelle::Commands& commands);

  // Prepares the window for a copy of `program` (name without surrounding
  // blanks, its category) and shows it. A second call
  // while it is open starts over from the new program.
  void AddToLib(const ProgramRecord& program);
  // The category menu (categories 0..29 by their library names).
  void PopCatAP();

  const ProgramRecord& Program() const { return atl_; }
  int Category() const { return categ_x_; }
  QLineEdit* NameField() const { return e_text_; }
  QLabel* CategoryLabel() const { return category_label_; }
  QLabel* CategoryCaption() const { return categ1_; }
  QPushButton* CancelButton() const { return cancel_button_; }  // Cancel
  QPushButton* OkButton() const { return ok_button_; }          // OK

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AddToLibraryWindow(ProgramLibrary& library, carvelle::Questions& questions,
                     carvelle::Commands& commands, QWidget* parent = nullptr);
  void SetCategory(int category);
  void OK();

  ProgramLibrary& library_;
  carvelle::Questions& questions_;
  carvelle::Commands& commands_;
  ProgramRecord atl_;
  int categ_x_ = 0;
  QLabel* s_text_;
  QLineEdit* e_text_;
  QLabel* categ1_;
  QLabel* category_label_;
  QPushButton* cancel_button_;
  QPushButton* ok_button_;
};
