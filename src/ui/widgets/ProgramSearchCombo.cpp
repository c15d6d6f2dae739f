#include "ui/widgets/ProgramSearchCombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QSignalBlocker>

#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "services/LibraryStore.h"
#include "services/ProgramListViews.h"

namespace {

// The list of mode "4": the User and Factory banks.
constexpr QLatin1StringView kUserAndFactory("4");
constexpr int kSearchedBanks = 8;
constexpr int kAddressBank = 1000;  // address = bank * 1000 + slot

// Key codes that end the search: every control code below 20 (Return 13,
// Enter 3, Tab 9) but Backspace 8, which edits the typed name as forward
// delete 127 and the Control shortcuts do.
constexpr int kBackspace = 8;
constexpr int kForwardDelete = 127;
constexpr int kFirstTypedCode = 20;
// Room for the drop-down's frame and scroll bar beside its longest row.
constexpr int kPopupMargin = 40;

}  // namespace

ProgramSearchCombo::ProgramSearchCombo(carvelle::ProgramSelection& selection,
                                       const EditorMemory::ProgramBanks& banks,
                                       carvelle::BankListSignals& bank_lists,
                                       carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                                       QWidget* parent)
    : QComboBox(parent),
      selection_(selection),
      banks_(banks),
      bank_lists_(bank_lists),
      output_(output),
      edit_(edit) {
  setEditable(true);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(this);
  connect(this, &QComboBox::activated, this, &ProgramSearchCombo::EventChange);
  connect(this, &QComboBox::editTextChanged, this, &ProgramSearchCombo::EventTextChanged);
}

void ProgramSearchCombo::PrepareSearch(int, const QString& mode) {
  // Filling the list moves the current row and the text; that is no search.
  const QSignalBlocker quiet(this);
  hide();
  clear();
  addresses.clear();
  item_names.clear();
  search_mode.clear();
  if (mode == kUserAndFactory) {
    search_mode = mode;
    QStringList rows;
    for (int bank = 0; bank < kSearchedBanks; ++bank) {
      for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
        addresses.push_back(bank * kAddressBank + slot);
        item_names << banks_[static_cast<size_t>(bank)][static_cast<size_t>(slot)].TrimName();
        rows << RowText(bank, slot, item_names.back());
      }
    }
    addItems(rows);
    // The drop-down is as wide as its longest row, so no place or name is
    // cut; the box itself keeps its size.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + kPopupMargin);
    show();
  }
  list_last_index = count() - 1;
  setCurrentIndex(-1);
  clearEditText();
}

void ProgramSearchCombo::Search(int row) {
  if (row < 0 || row >= static_cast<int>(addresses.size())) return;
  const int bank = addresses[static_cast<size_t>(row)] / kAddressBank;
  const int slot = addresses[static_cast<size_t>(row)] - bank * kAddressBank;
  if (search_mode.isEmpty()) return;
  ProgramListViews::SelectBankProgram(banks_, edit_, output_, selection_, bank_lists_, bank, slot,
                                      true);
  emit Found(bank, slot, banks_[static_cast<size_t>(bank)][static_cast<size_t>(slot)].TrimName());
}

QString ProgramSearchCombo::RowText(int bank, int slot, const QString& name) {
  return carvelle::FormatPrg(bank, slot) + QStringLiteral("   ") + name;
}

int ProgramSearchCombo::FindSelected(const QString& text) const {
  return LibraryStore::FindWholeName(item_names.mid(0, list_last_index + 1), text);
}

void ProgramSearchCombo::EventChange(int row) {
  if (row < 0) return;
  emit Changing(row);
  if (search_mode.isEmpty()) return;
  Search(row);
  emit Changed();
}

void ProgramSearchCombo::EventTextChanged(const QString& text) {
  const int row = FindSelected(text);
  if (row < 0) return;
  emit Changing(row);
  if (search_mode.isEmpty()) return;
  Search(row);
  emit Changed();
}

bool ProgramSearchCombo::EventKeyDown(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A row picked from the list leaves its text, place and name, in the
  // field: that names a program too.
  if (enter && !currentText().isEmpty() && FindSelected(currentText()) < 0 &&
      findText(currentText()) < 0) {
    emit NothingMatched(currentText());
    return true;
  }
  const QString text = event->text();
  if (text.isEmpty()) return false;
  const int code = text.at(0).unicode();
  // Editing keys act on the typed name: Backspace, forward delete, and the
  // Control shortcuts (select all, copy, paste, undo), whose characters are
  // control codes too.
  const bool editing = code == kBackspace || code == kForwardDelete ||
                       event->modifiers().testFlag(Qt::ControlModifier);
  if (editing) return false;
  if (code < kFirstTypedCode) {
    emit CloseIt();
    return true;
  }
  if (currentIndex() >= 0) {
    emit Changing(code);
    emit Changing(currentIndex());
  }
  return false;
}

void ProgramSearchCombo::keyPressEvent(QKeyEvent* event) {
  if (EventKeyDown(event)) return;
  QComboBox::keyPressEvent(event);
}

bool ProgramSearchCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    return EventKeyDown(static_cast<QKeyEvent*>(event));
  }
  return QComboBox::eventFilter(watched, event);
}
