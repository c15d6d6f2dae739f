#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
namespace carvelle {
class CategoryNames;
}
namespace EditorMemory {
class ProgramBanks;
}

// "Program Bank Names": the names of the editor's copy of a bank, or of
// the four User or four Factory banks, as plain text that can be edited
// and copied to the clipboard. Reads the stored banks and the category
// names, changes nothing. At most one exists, kept by the main window;
// closing destroys it.
class BankPreview : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 497;
  static constexpr int kHeight = 385;
  static constexpr int kBanks = 12;

  // The window `open` keeps, or (when it keeps none) a new one with
  // `parent` over the stored `banks` that lists categories by their
  // `names` (both must outlive it), kept in `open`; Show also brings it to
  // the front. The caller keeps `open`; it empties itself when the window
  // closes.
  static BankPreview& Get(QPointer<BankPreview>& open, const carvelle::CategoryNames& names,
                          const EditorMemory::ProgramBanks& banks, QWidget* parent = nullptr);
  static BankPreview& Show(QPointer<BankPreview>& open, const carvelle::CategoryNames& names,
                           const EditorMemory::ProgramBanks& banks, QWidget* parent = nullptr);

  // The listing's header, "Bank User 1" ... "Bank Add-on 4".
  static QString NameOfBank(int bank);
  // A bank button's caption, "U-1" ... "A-4".
  static QString NameOfButton(int bank);
  // The listing of one bank as the two check boxes ask for it: the header
  // and an empty line, then one line per slot 0..127.
  QString PrintBank(int bank) const;

  QPushButton* CommandButton(int i) const { return bank_buttons_[static_cast<size_t>(i)]; }
  QPushButton* user_banks_button;
  QPushButton* factory_banks_button;
  QCheckBox* bank_number_check;
  QCheckBox* bank_category_check;
  QPlainTextEdit* text_field;
  QPushButton* cancel_button;
  QPushButton* ok_button;

 private:
  BankPreview(const carvelle::CategoryNames& names, const EditorMemory::ProgramBanks& banks,
              QWidget* parent);
  ~BankPreview() override;
  // The four listings of banks first..first+3, each followed by two line
  // ends.
  QString PrintGroup(int first) const;

  std::array<QPushButton*, kBanks> bank_buttons_{};
  const carvelle::CategoryNames& category_names_;
  const EditorMemory::ProgramBanks& banks_;
};
