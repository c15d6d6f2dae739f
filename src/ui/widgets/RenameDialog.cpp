#include "ui/widgets/RenameDialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "format/SessionState.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/EditorMemory.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "model/SnapshotStore.h"
#include "services/CategoryPopUp.h"
#include "services/InstrumentCheck.h"
#include "services/LibrarySignals.h"
#include "services/LibraryStore.h"
#include "services/PhantomFiles.h"
#include "services/ProgramExchange.h"
#include "services/ProgramMessages.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

// The rename window while it lives.
struct OpenWindow {
  RenameDialog* g_open = nullptr;
};
OpenWindow& S() { return carvelle::SessionState::Of<OpenWindow>(); }

// The undo text of a rename of the edit buffer.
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
  return widget->palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

RenameDialog* RenameDialog::Get() {
  RenameDialog*& g_open = S().g_open;
  if (g_open == nullptr) g_open = new RenameDialog(nullptr);
  return g_open;
}

RenameDialog* RenameDialog::Current() { return S().g_open; }

RenameDialog::RenameDialog(QWidget* parent)
    : QDialog(parent),
      EText(new QLineEdit(this)),
      Categ1(new QLabel(QStringLiteral("Program Category:"), this)),
      Categ(new QLabel(QStringLiteral("Category"), this)),
      PushButton1(new QPushButton(QStringLiteral("Cancel"), this)),
      PushButton2(new QPushButton(QStringLiteral("OK"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("renwin"));
  setWindowTitle(QStringLiteral("Rename "));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(kWidth, kHeight);
  EText->setGeometry(42, 14, 209, 23);
  EText->setFont(LabelFont(false));
  Categ1->setGeometry(40, 40, 111, 20);
  Categ1->setFont(LabelFont(false));
  Categ->setGeometry(163, 40, 108, 20);
  Categ->setFont(LabelFont(true));
  QPalette text = Categ->palette();
  // On a dark ground the palette's own text colour reads; dark blue would not.
  if (!DarkAppearance(this)) text.setColor(QPalette::WindowText, QColor(0, 0, 64));
  Categ->setPalette(text);
  Categ->installEventFilter(this);
  PushButton1->setGeometry(71, 68, 69, 22);
  PushButton1->setFont(ButtonFont());
  PushButton1->setAutoDefault(false);
  PushButton2->setGeometry(152, 68, 69, 22);
  PushButton2->setFont(ButtonFont());
  PushButton2->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, &RenameDialog::PushButton1Action);
  connect(PushButton2, &QPushButton::clicked, this, &RenameDialog::PushButton2Action);
}

RenameDialog::~RenameDialog() {
  if (S().g_open == this) S().g_open = nullptr;
}

void RenameDialog::SetRename(const ProgramRecord& program, int bank, int slot,
                             const QString& code) {
  if (code == QLatin1String("BN") && ProgramExchange::IsAddOnBank(bank)) {
    carvelle::Tell(ProgramExchange::AddOnRefusal(QStringLiteral("renamed")));
    if (S().g_open == this) S().g_open = nullptr;
    deleteLater();
    return;
  }
  Typex = code;
  BankX = bank;
  ProgX = slot;
  categX = program.Cat();
  EText->setText(program.trimName());
  Categ->setText(program.Category());
  if (code == QLatin1String("LR")) {
    EText->setText(program.LayerNameB().trimmed());
    Categ->hide();
    Categ1->hide();
  } else if (code == QLatin1String("BN") || code == QLatin1String("SN") || code == QLatin1String("ED")) {
    Categ->show();
  }
  ShowModal();
}

void RenameDialog::SetRenameLib(int category, int index, const QString& code) {
  Typex = code;
  BankX = category;
  ProgX = index;
  categX = category;
  EText->setText(LibraryStore::State().library.GetName(category, index).trimmed());
  Categ1->hide();
  Categ->hide();
  ShowModal();
}

void RenameDialog::SetRenamePhan(int slot) {
  Typex = QStringLiteral("PHAN");
  ProgX = slot;
  const auto& programs = PhantomFiles::Phantoms().slots_on_show;
  if (slot >= 0 && static_cast<size_t>(slot) < programs.size()) {
    categX = programs[static_cast<size_t>(slot)].Cat();
    EText->setText(programs[static_cast<size_t>(slot)].trimName());
  }
  Categ1->hide();
  Categ->hide();
  ShowModal();
}

void RenameDialog::ShowModal() {
  EText->setFocus();
  EText->selectAll();
  exec();
}

void RenameDialog::PushButton1Action() { close(); }

void RenameDialog::PushButton2Action() {
  // The name exactly as typed: the program stores it padded and cut.
  const QString name = EText->text();
  ProgramRecord& edit = EditorMemory::State().edit_buffer;
  if (Typex == QLatin1String("BN")) {
    if (BankX >= 0 && BankX < EditorMemory::kBankRows && ProgX >= 0 &&
        ProgX < EditorMemory::kBankColumns) {
      ProgramRecord& stored =
          EditorMemory::State()
              .stored_banks[static_cast<size_t>(BankX)][static_cast<size_t>(ProgX)];
      stored.SetNameA(name);
      stored.SetCat(categX);
      ProgramMessages::WriteOrStoreProgram(stored, BankX, ProgX);
      carvelle::TellIfNotWritten(carvelle::FormatPrg(BankX, ProgX), QStringLiteral("the new name"));
    }
  } else if (Typex == QLatin1String("LL")) {
    LibraryStore::State().library.SetName(BankX, ProgX, name);
    carvelle::LibrarySignals::Current().CategoriesChanged();
  } else if (Typex == QLatin1String("SN")) {
    SnapshotStore::Rename(ProgX, name);
    SnapshotStore::SetCategory(ProgX, categX);
  } else if (Typex == QLatin1String("ED")) {
    edit.BulkEdit(carvelle::EditCommand::kRename, QString(), [&] {
      edit.SetNameA(name);
      edit.SetCat(categX);
    });
  } else if (Typex == QLatin1String("LR")) {
    edit.BulkEdit(carvelle::EditCommand::kRename, QString(), [&] { edit.SetNameB(name); });
  } else if (Typex == QLatin1String("PHAN")) {
    // The phantom store writes the renamed program into its bank.
    auto& programs = PhantomFiles::Phantoms().slots_on_show;
    if (ProgX >= 0 && static_cast<size_t>(ProgX) < programs.size()) {
      programs[static_cast<size_t>(ProgX)].SetNameA(
          QString::fromUtf8(PhantomRows::NameBytes(name)));
    }
  }
  close();
}

void RenameDialog::CategMouseDown() {
  const std::optional<int> category = CategoryPopUp::PopCatMenu(QStringLiteral("RN"), 0, 0);
  if (!category) return;
  categX = *category;
  Categ->setText(carvelle::CategoryName(*category));
}

bool RenameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Categ && event->type() == QEvent::MouseButtonPress) {
    CategMouseDown();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
