#pragma once

#include <QListWidget>
#include <QString>

#include <array>

// A list of MIDI ports drawn like the instrument's display: row r is port r
// of the last listing, its number (from 1) and its name. Selections made by
// the user raise Action; selections made from code (SELECT_PORT) do not.
class MidiListClass : public QListWidget {
  Q_OBJECT

 public:
  explicit MidiListClass(QWidget* parent = nullptr);

  // Refills the rows from the transport's input or output port names.
  void Set_Ports_In();
  void Set_Ports_Out();
  void add_Row(const QString& name);
  // Selects `row` (-1 clears) without raising Action.
  void SELECT_PORT(int row);
  // The selected row, or -1.
  int SelectedRow() const;

  std::array<QString, 130> PortName;
  bool BLOCKED = false;

 signals:
  // The user selected a row.
  void Action();
};
