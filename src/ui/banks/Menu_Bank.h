#pragma once

#include <vector>

#include "ui/widgets/TableMenuBar.h"

// The bank manager window's menu bar: eight menus, 45 commands and 12
// separators, built from one table. Every command item runs the bank
// manager's command of the same name; an item without a registered
// command is greyed. Owned by the bank manager window.
class Menu_Bank : public carvelle::TableMenuBar {
  Q_OBJECT

 public:
  // The rows of the bar, built on each call.
  static std::vector<Row> Rows();

  explicit Menu_Bank(QWidget* parent = nullptr);
};
