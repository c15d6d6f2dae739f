#include "ui/widgets/ProgramNameField.h"

#include <QLineEdit>

#include "format/ProgramFormat.h"
#include "model/ProgramRecord.h"

namespace carvelle {

namespace {

// `text` as stored, one character (code point) at a time: the characters
// of the stored name, not cut at 20.
QString StoredCharacters(QStringView text) {
  QString kept;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    kept += ProgramRecord::NameAsStored(text.mid(i, length).toString());
    i += length;
  }
  return kept;
}

}  // namespace

QValidator::State ProgramNameValidator::validate(QString& input, int& pos) const {
  const QString head = StoredCharacters(QStringView(input).left(pos));
  const QString tail = StoredCharacters(QStringView(input).mid(pos));
  if (head.size() + tail.size() > kNameLength) {
    // Characters typed or pasted in the middle would push the name's end
    // off: refused. At the end, what does not fit is not taken.
    if (!tail.isEmpty()) return Invalid;
    input = head.left(kNameLength);
    pos = static_cast<int>(input.size());
    return Acceptable;
  }
  if (head + tail != input) {
    input = head + tail;
    pos = static_cast<int>(head.size());
  }
  return Acceptable;
}

void MakeProgramNameField(QLineEdit& field) {
  field.setValidator(new ProgramNameValidator(&field));
}

QWidget* ProgramNameCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (index.column() == name_column_) {
    if (auto* field = qobject_cast<QLineEdit*>(editor)) MakeProgramNameField(*field);
  }
  return editor;
}

}  // namespace carvelle
