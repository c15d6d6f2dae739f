#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

class QLineEdit;

// The one rule of every place where a program name is typed: the field
// shows, while it is typed, the name exactly as the program will store it
// (ProgramRecord::NameAsStored), so nothing changes after OK.
namespace carvelle {

// Turns each edit of a field into the stored form at once: letters lose
// their marks ("ü" becomes "u") and other characters outside printable
// ASCII are not taken. The name holds 20 characters: what is typed or
// pasted at the end beyond them is not taken, and an edit in the middle that
// would push characters off the end is refused (Invalid).
class ProgramNameValidator : public QValidator {
  Q_OBJECT

 public:
  explicit ProgramNameValidator(QObject* parent = nullptr) : QValidator(parent) {}

  State validate(QString& input, int& pos) const override;
};

// Makes `field` a program-name field, with a ProgramNameValidator it owns.
void MakeProgramNameField(QLineEdit& field);

// Paints as QStyledItemDelegate does and edits column `name_column` in a
// program-name field.
class ProgramNameCells : public QStyledItemDelegate {
  Q_OBJECT

 public:
  ProgramNameCells(int name_column, QObject* parent)
      : QStyledItemDelegate(parent), name_column_(name_column) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  const int name_column_;
};

}  // namespace carvelle
