/*
 * Shows program names from the stored banks as plain text that can be copied to the clipboard. The
 * caller's QPointer tracks the one window: it is filled on creation, and Qt clears it when closing
 * deletes the widget, so the next request builds a new one. A button click builds a listing from
 * the banks and the current check boxes and replaces the field's text. The four-bank listings are
 * made by joining single-bank ones.
 */
#include "ui/banks/BankPreview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kPrograms = 128;
constexpr int kTextPoints = 12;
// The bank buttons: three rows of four, 70 x 22.
constexpr int kButtonLefts[] = {38, 111, 184, 257};
constexpr int kButtonTops[] = {10, 34, 58};

QFont TextFont(bool courier) {
  // The plain variant is the system font; the other asks for Courier, and the Monospace hint
  // steers Qt to a fixed-pitch substitute where Courier is not installed.
  if (!courier) return carvelle::SystemFont(kTextPoints);
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(kTextPoints);
  return font;
}

}  // namespace

BankPreview& BankPreview::Get(QPointer<BankPreview>& open, const carvelle::CategoryNames& names,
                              const EditorMemory::ProgramBanks& banks, QWidget* parent) {
  // While a window is open, the names, banks and parent passed in are ignored and the existing
  // window is returned. A new one is not yet visible; Show does that.
  if (open.isNull()) open = new BankPreview(names, banks, parent);
  return *open;
}

BankPreview& BankPreview::Show(QPointer<BankPreview>& open, const carvelle::CategoryNames& names,
                               const EditorMemory::ProgramBanks& banks, QWidget* parent) {
  BankPreview& window = Get(open, names, banks, parent);
  window.show();
  window.raise();
  window.activateWindow();
  return window;
}

BankPreview::BankPreview(const carvelle::CategoryNames& names,
                         const EditorMemory::ProgramBanks& banks, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      user_banks_button(new QPushButton(QStringLiteral("All User Banks"), this)),
      factory_banks_button(new QPushButton(QStringLiteral("All Factory Banks"), this)),
      bank_number_check(new QCheckBox(QStringLiteral("Include numbers"), this)),
      bank_category_check(new QCheckBox(QStringLiteral("Include categories"), this)),
      text_field(new QPlainTextEdit(this)),
      cancel_button(new QPushButton(QStringLiteral("Copy to clipboard"), this)),
      ok_button(new QPushButton(QStringLiteral("OK"), this)),
      category_names_(names),
      banks_(banks) {
  // Closing deletes the window, so a reference from Get or Show must not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("BankPreview"));
  setWindowTitle(QStringLiteral("Program Bank Names"));
  setFixedSize(kWidth, kHeight);
  // Pixel sizes keep the captions inside the fixed control widths.
  QFont controls = font();
  controls.setPixelSize(kTextPoints - 1);
  setFont(controls);
  for (int i = 0; i < kBanks; ++i) {
    auto* button = new QPushButton(NameOfButton(i), this);
    // The remainder picks the column and the quotient the row: button 6 gets left 184 and top 34.
    // The tables have room for indices 0 to 11.
    button->setGeometry(kButtonLefts[i % 4], kButtonTops[i / 4], 70, 22);
    connect(button, &QPushButton::clicked, this,
            [this, i] { text_field->setPlainText(PrintBank(i)); });
    bank_buttons_[static_cast<size_t>(i)] = button;
  }
  user_banks_button->setGeometry(362, 10, 115, 22);
  factory_banks_button->setGeometry(362, 34, 115, 22);
  bank_number_check->setGeometry(362, 100, 117, 20);
  bank_number_check->setChecked(true);
  bank_category_check->setGeometry(362, 132, 125, 20);
  text_field->setGeometry(38, 85, 308, 288);
  // The field's own font overrides the family and size it would otherwise inherit from the
  // window's font set above.
  text_field->setFont(TextFont(true));
  text_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cancel_button->setGeometry(372, 285, 117, 22);
  ok_button->setGeometry(434, 343, 55, 22);
  ok_button->setDefault(true);
  connect(user_banks_button, &QPushButton::clicked, this,
          [this] { text_field->setPlainText(PrintGroup(0)); });
  connect(factory_banks_button, &QPushButton::clicked, this,
          [this] { text_field->setPlainText(PrintGroup(4)); });
  // The box switches the font only; the listing stays until the next one.
  connect(bank_category_check, &QCheckBox::toggled, this,
          [this](bool on) { text_field->setFont(TextFont(on)); });
  connect(cancel_button, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(text_field->toPlainText()); });
  connect(ok_button, &QPushButton::clicked, this, &QWidget::close);
}

BankPreview::~BankPreview() = default;

QString BankPreview::NameOfBank(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kName);
}

QString BankPreview::NameOfButton(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kLabel); }

QString BankPreview::PrintBank(int bank) const {
  QString text = NameOfBank(bank) + QStringLiteral("\n\n");
  // A bank out of range yields just its heading and a blank line, and the bank array is not
  // indexed.
  if (bank < 0 || bank >= kBanks) return text;
  const bool numbers = bank_number_check->isChecked();
  const bool categories = bank_category_check->isChecked();
  for (int slot = 0; slot < kPrograms; ++slot) {
    const ProgramRecord& program = banks_[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
    // Slots count from 0 but print from 1, padded to at least two digits: slot 0 gives "01 ", slot
    // 99 gives "100 ", so lines from there on start one character further right.
    if (numbers) text += QStringLiteral("%1 ").arg(slot + 1, 2, 10, QLatin1Char('0'));
    if (categories) {
      // The stored 20 characters keep the category names in one column.
      text += program.Name();
      // Category 0 prints no category, leaving the name alone on its line.
      if (program.Cat() > 0) text += QStringLiteral("    ") + program.Category(category_names_);
    } else {
      text += program.TrimName();
    }
    text += QLatin1Char('\n');
  }
  return text;
}

QString BankPreview::PrintGroup(int first) const {
  QString text;
  // Covers `first` and the three banks after it, so 4 lists banks 4 to 7. Each listing already
  // ends its last line, so the two extra newlines leave two blank lines before the next heading.
  for (int bank = first; bank < first + 4; ++bank) text += PrintBank(bank) + QStringLiteral("\n\n");
  return text;
}
