#pragma once

#include <vector>

#include "ui/widgets/TableMenuBar.h"

// The main window's menu bar: ten menus of commands for the whole
// program, built from one table; each title has an Alt letter of its own,
// and Quit's key answers from every window. Every command item is tied by
// its name to a handler of the main window; an item is enabled exactly
// while a handler is registered for its name, so an item whose subsystem
// has not registered one yet is shown and greyed.
class MainMenuBar : public carvelle::TableMenuBar {
  Q_OBJECT

 public:
  // The rows of the bar, built on each call.
  static std::vector<Row> Rows();

  // The names of the seven commands that the application menu bar also
  // has; their shortcuts reach the program from every window.
  static bool SharedWithApplication(const QString& name);

  explicit MainMenuBar(QWidget* parent = nullptr);
};
