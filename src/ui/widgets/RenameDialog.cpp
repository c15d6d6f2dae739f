/*
 * Lets the user edit a program's name, and in some modes its category, and writes the result to
 * the place the name came from. Each preparing method records its target and a mode code in
 * `kind`, fills the widgets and calls ShowModal; PushButton2Action later branches on `kind` to
 * store the input. Targets must be set before ShowModal, which returns only after the dialog has
 * closed. Closing also destroys the dialog, so callers must fetch it through Get for each rename.
 */
#include "ui/widgets/RenameDialog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "model/SnapshotStore.h"
#include "services/CategoryPopUp.h"
#include "services/InstrumentCheck.h"
#include "services/LibrarySignals.h"
#include "services/PhantomRows.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/ProgramNameField.h"

namespace {

// The fonts: the system font for the field and labels, Liberation Sans
// (Arial's metrics) for the buttons.
constexpr int kFieldPoints = 12;
constexpr int kButtonPoints = 11;

QFont ButtonFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(kButtonPoints + 1);
  return font;
}

// Pixel sizes keep the captions inside the fixed label widths on every
// platform's UI font.
QFont LabelFont(bool bold) {
  QFont font = carvelle::SystemFont(kFieldPoints, bold);
  font.setPixelSize(kFieldPoints);
  return font;
}

bool DarkAppearance(const QWidget* widget) {
  // lightness() runs from 0 to 255, so 128 splits it in the middle: a window grey of 32 counts as
  // dark, one of 240 as light.
  return widget->palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

RenameDialog* RenameDialog::Get(carvelle::Questions& questions,
                                const carvelle::CategoryNames& names) {
  // With a dialog already open, both arguments are ignored and it keeps the references it was
  // built with.
  if (RenameDialog* open = Current()) return open;
  return new RenameDialog(questions, names, nullptr);
}

RenameDialog* RenameDialog::Current() {
  // The dialog has no parent, so it is one of the application's top-level
  // widgets until it is destroyed.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    auto* dialog = qobject_cast<RenameDialog*>(window);
    // A refused dialog stays among the top-level widgets until its deferred deletion runs;
    // skipping it keeps Get from handing out one that is about to vanish.
    if (dialog != nullptr && !dialog->refused_) return dialog;
  }
  return nullptr;
}

RenameDialog::RenameDialog(carvelle::Questions& questions, const carvelle::CategoryNames& names,
                           QWidget* parent)
    : QDialog(parent),
      name_field(new QLineEdit(this)),
      category_caption(new QLabel(QStringLiteral("Program Category:"), this)),
      category_label(new QLabel(QStringLiteral("Category"), this)),
      ok_button(new QPushButton(QStringLiteral("Cancel"), this)),
      cancel_button(new QPushButton(QStringLiteral("OK"), this)),
      questions_(questions),
      category_names_(names) {
  // Without this the closed dialog would remain as a hidden top-level widget, and Current would go
  // on returning it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("renwin"));
  setWindowTitle(QStringLiteral("Rename"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(kWidth, kHeight);
  name_field->setGeometry(42, 14, 209, 23);
  name_field->setFont(LabelFont(false));
  carvelle::MakeProgramNameField(*name_field);
  category_caption->setGeometry(40, 40, 111, 20);
  category_caption->setFont(LabelFont(false));
  category_label->setGeometry(163, 40, 108, 20);
  category_label->setFont(LabelFont(true));
  QPalette text = category_label->palette();
  // On a dark ground the palette's own text colour reads; dark blue would not.
  if (!DarkAppearance(this)) text.setColor(QPalette::WindowText, QColor(0, 0, 64));
  category_label->setPalette(text);
  // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
  category_label->installEventFilter(this);
  // ok_button is captioned Cancel and cancel_button OK; the slots connected below follow the
  // captions, not the member names. The pair spans x 71 to 221 in a window 291 wide, leaving about
  // 70 on either side.
  ok_button->setGeometry(71, 68, 69, 22);
  ok_button->setFont(ButtonFont());
  // Buttons in a QDialog are auto-default unless told otherwise and would take Enter when focused;
  // switching that off leaves Enter to the default button, captioned OK.
  ok_button->setAutoDefault(false);
  cancel_button->setGeometry(152, 68, 69, 22);
  cancel_button->setFont(ButtonFont());
  cancel_button->setDefault(true);
  connect(ok_button, &QPushButton::clicked, this, &RenameDialog::PushButton1Action);
  connect(cancel_button, &QPushButton::clicked, this, &RenameDialog::PushButton2Action);
}

RenameDialog::~RenameDialog() = default;

void RenameDialog::SetRename(const ProgramRecord& program, int bank, int slot,
                             const QString& code) {
  if (code == QLatin1String("BN") && ProgramExchange::IsAddOnBank(bank)) {
    questions_.Tell(ProgramExchange::AddOnRefusal(QStringLiteral("renamed")));
    // A refused dialog is never shown or closed, so WA_DeleteOnClose cannot free it. deleteLater
    // does so once control is back in the event loop, which keeps the caller's pointer valid until
    // then.
    refused_ = true;
    deleteLater();
    return;
  }
  kind = code;
  bank_number = bank;
  program_number = slot;
  // Used by OK for "ED" and "LR" only; if it is null, those modes close without storing anything.
  edit_ = program.Changes();
  // Starting from the program's own category means that OK without a new choice writes the same
  // one back.
  category_index = program.Cat();
  name_field->setText(program.TrimName());
  category_label->setText(program.Category(category_names_));
  if (code == QLatin1String("LR")) {
    name_field->setText(program.LayerNameB().trimmed());
    category_label->hide();
    category_caption->hide();
  } else if (code == QLatin1String("BN") || code == QLatin1String("SN") || code == QLatin1String("ED")) {
    category_label->show();
  }
  ShowModal();
}

void RenameDialog::SetRenameStored(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                                   carvelle::BankListSignals& bank_lists,
                                   carvelle::MidiOutput& output, const ProgramRecord& program,
                                   int bank, int slot) {
  // Set before SetRename, because that call runs the modal loop and OK, handled inside it, needs
  // all four.
  banks_ = &banks;
  undo_ = &undo;
  bank_lists_ = &bank_lists;
  output_ = &output;
  SetRename(program, bank, slot, QStringLiteral("BN"));
}

void RenameDialog::SetRenameLib(ProgramLibrary& library, carvelle::LibrarySignals& library_signals,
                                int category, int index, const QString& code) {
  library_ = &library;
  library_signals_ = &library_signals;
  kind = code;
  // In this mode bank_number holds the library category and program_number the entry index, the
  // order in which OK passes them to SetName.
  bank_number = category;
  program_number = index;
  category_index = category;
  name_field->setText(library.GetName(category, index).trimmed());
  category_caption->hide();
  category_label->hide();
  ShowModal();
}

void RenameDialog::SetRenameSnapshot(SnapshotStore::Snapshots& snapshots, int slot) {
  snapshots_ = &snapshots;
  SetRename(snapshots.list.snapshot_programs[static_cast<size_t>(slot)], 0, slot,
            QStringLiteral("SN"));
}

void RenameDialog::SetRenamePhan(PhantomRows& phantoms, int slot) {
  phantoms_ = &phantoms;
  kind = QStringLiteral("PHAN");
  program_number = slot;
  const auto& programs = phantoms.slots_on_show;
  // A slot out of range still opens the dialog, with no name filled in; OK repeats the check and
  // then changes nothing.
  if (slot >= 0 && static_cast<size_t>(slot) < programs.size()) {
    category_index = programs[static_cast<size_t>(slot)].Cat();
    name_field->setText(programs[static_cast<size_t>(slot)].TrimName());
  }
  category_caption->hide();
  category_label->hide();
  ShowModal();
}

void RenameDialog::ShowModal() {
  name_field->setFocus();
  name_field->selectAll();
  // Because of WA_DeleteOnClose, exec deletes the dialog before it returns, so no member may be
  // touched after this call, here or in the methods that end with ShowModal.
  exec();
}

// Closes without reading the fields, so a category picked in the meantime is dropped too.
void RenameDialog::PushButton1Action() { close(); }

void RenameDialog::PushButton2Action() {
  // The name exactly as typed: the program stores it padded and cut.
  const QString name = name_field->text();
  if (kind == QLatin1String("BN")) {
    if (bank_number >= 0 && bank_number < EditorMemory::kBankRows && program_number >= 0 &&
        program_number < EditorMemory::kBankColumns) {
      Q_ASSERT(banks_ != nullptr && undo_ != nullptr && bank_lists_ != nullptr &&
               output_ != nullptr);
      // A reference into the banks, so the record changes in place. Name and category must both be
      // set before WriteOrStoreProgram receives it, and TellIfNotWritten has to follow that
      // attempt.
      ProgramRecord& stored =
          (*banks_)[static_cast<size_t>(bank_number)][static_cast<size_t>(program_number)];
      stored.SetNameA(name);
      stored.SetCat(category_index);
      ProgramMessages::WriteOrStoreProgram(*banks_, *undo_, *bank_lists_, *output_, stored,
                                           bank_number, program_number);
      carvelle::TellIfNotWritten(questions_, *output_,
                                 carvelle::FormatPrg(bank_number, program_number),
                                 QStringLiteral("the new name"));
    }
  } else if (kind == QLatin1String("LL")) {
    if (library_ != nullptr) library_->SetName(bank_number, program_number, name);
    // Emitted after SetName, so listeners that read the library find the new name.
    if (library_signals_ != nullptr) emit library_signals_->CategoriesChanged();
  } else if (kind == QLatin1String("SN")) {
    if (snapshots_ != nullptr) {
      SnapshotStore::Rename(*snapshots_, program_number, name);
      SnapshotStore::SetCategory(*snapshots_, program_number, category_index);
    }
  } else if (kind == QLatin1String("ED") && edit_ != nullptr) {
    ProgramRecord& edit = edit_->program();
    // Both setters run inside one BulkEdit, so a single undo takes back name and category
    // together.
    edit.BulkEdit(carvelle::EditCommand::kRename, QString(), [&] {
      edit.SetNameA(name);
      edit.SetCat(category_index);
    });
  } else if (kind == QLatin1String("LR") && edit_ != nullptr) {
    ProgramRecord& edit = edit_->program();
    edit.BulkEdit(carvelle::EditCommand::kRename, QString(), [&] { edit.SetNameB(name); });
  } else if (kind == QLatin1String("PHAN") && phantoms_ != nullptr) {
    // The phantom store writes the renamed program into its bank.
    auto& programs = phantoms_->slots_on_show;
    if (program_number >= 0 && static_cast<size_t>(program_number) < programs.size()) {
      programs[static_cast<size_t>(program_number)].SetNameA(
          QString::fromUtf8(PhantomRows::NameBytes(name)));
    }
  }
  close();
}

void RenameDialog::CategMouseDown() {
  const std::optional<int> category = CategoryPopUp::PopCatMenu(questions_, category_names_, 0);
  // An empty result leaves category and label as they were. A choice is only held in
  // category_index until OK stores it.
  if (!category) return;
  category_index = *category;
  category_label->setText(category_names_.Name(*category));
}

bool RenameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == category_label && event->type() == QEvent::MouseButtonPress) {
    CategMouseDown();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
