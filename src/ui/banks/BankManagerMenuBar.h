#pragma once

#include <vector>

#include "ui/widgets/TableMenuBar.h"

// The bank manager window's menu bar: eight menus, 45 commands and 12
// separators, built from one table. Every command item runs the bank
// manager's command of the same name; an item without a registered
// command is greyed. Owned by the bank manager window.
class BankManagerMenuBar : public carvelle::TableMenuBar {
  Q_OBJECT

 public:
  // The rows of the bar, built on each call.
  static std::vector<Row> Rows();

  explicit BankManagerMenuBar(QWidget* parent = nullptr);
};
