#pragma once

#include <QMenuBar>
#include <QString>
#include <functional>
#include <map>
#include <utility>

class QAction;
class QMenu;

// The phantom banks window's menu bar: File, Edit and MIDI. Every item is
// found by its name (and, for the three per-bank families UserBankBank,
// ExportBankSyx and DumptoUserBank, its bank index 0..11).
class PhantomMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  static constexpr int kBanks = 12;
  // The three families, each spread over User, Factory and Add On
  // submenus of four banks.
  static constexpr const char* kFamilies[3] = {"UserBankBank", "DumptoUserBank", "ExportBankSyx"};

  explicit PhantomMenuBar(QWidget* parent = nullptr);

  // The item called `name` (index -1), or item `index` of a family;
  // nullptr when there is none.
  QAction* Item(const QString& name, int index = -1) const;
  // Runs `handler` when the item (every item of a family, with its index)
  // is chosen.
  void SetHandler(const QString& name, std::function<void()> handler);
  void SetFamilyHandler(const QString& family, std::function<void(int bank)> handler);

 private:
  QAction* Add(QMenu* menu, const char* name, const char* caption, const char* shortcut = "");
  QAction* Separator(QMenu* menu, const char* name);
  QMenu* Submenu(QMenu* menu, const char* name, const char* caption);
  void AddFamily(QMenu* menu, const char* family, int first);
  std::map<std::pair<QString, int>, QAction*> items_;
};
