#pragma once

#include <QListWidget>
#include <QString>

#include <array>

#include "model/DrawnText.h"

namespace carvelle {
struct MidiState;
}

// A list of MIDI ports drawn like the instrument's display: row r is port r
// of the last listing, its number (from 1) and its name. Selections made by
// the user raise Action; selections made from code (SelectPort) do not.
// The rows and the empty list's text come from the MIDI state `midi` it is
// made with, which must outlive it.
class MidiPortList : public QListWidget {
  Q_OBJECT

 public:
  explicit MidiPortList(const carvelle::MidiState& midi, QWidget* parent = nullptr);

  // Refills the rows from the transport's input or output port names.
  void SetPortsIn();
  void SetPortsOut();
  void AddRow(const QString& name);
  // Selects `row` (-1 clears) without raising Action.
  void SelectPort(int row);
  // The selected row, or -1.
  int SelectedRow() const;

  // The texts row `row` draws in `cell` (number, name cut to its box with
  // an ellipsis), in the list's viewport coordinates.
  carvelle::DrawnTexts RowTexts(int row, bool selected, const QRect& cell) const;
  // What an empty list says: that no MIDI service was found, or no ports.
  QString EmptyText() const;
  // The texts in view and their boxes, in the list's coordinates.
  carvelle::DrawnTexts VisibleTexts() const;

  std::array<QString, 130> port_names;
  bool filling = false;

 signals:
  // The user selected a row.
  void Action();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kMessageFlags = Qt::AlignCenter | Qt::TextWordWrap;

  const carvelle::MidiState& midi_;
};
