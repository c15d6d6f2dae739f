/*
 * Drives the port list widget by itself, with no setup window around it. One test separates a
 * selection made by code, which stays quiet, from a mouse click, which raises Action; the other
 * samples pixels of the painted viewport.
 */
#include "ui/midi/MidiPortList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "support/SessionForTest.h"

namespace {

TEST(MidiPortList, OnlyTheUsersChoiceRaisesAction) {
  MidiPortList list(carvelle_test::SessionMidi());
  list.resize(270, 100);
  for (const char* name : {"A:A", "B:B", "C:C"}) list.AddRow(name);
  list.show();
  QSignalSpy action(&list, &MidiPortList::Action);
  list.SelectPort(2);
  EXPECT_EQ(list.SelectedRow(), 2);
  list.SelectPort(-1);
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(action.count(), 0);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(action.count(), 1);
  EXPECT_EQ(list.SelectedRow(), 1);
  // Rows are 22 pixels high, so three of them end at y 66, and y 95 hits no item although it is
  // still inside the list.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 95));  // below the last row
  EXPECT_EQ(action.count(), 1);
}

TEST(MidiPortList, SelectedRowIsDrawnOnGold) {
  MidiPortList list(carvelle_test::SessionMidi());
  list.resize(270, 100);
  list.AddRow("A:A");
  list.AddRow("B:B");
  list.show();
  list.SelectPort(1);
  const QImage image = list.viewport()->grab().toImage();
  const QRect selected = list.visualItemRect(list.item(1));
  const QRect other = list.visualItemRect(list.item(0));
  // The sample sits near the right edge, clear of the short port name, so it reads the row's
  // ground.
  EXPECT_EQ(QColor(image.pixel(selected.right() - 4, selected.top() + 3)), QColor(0xB3, 0xA4, 0x39));
  EXPECT_NE(QColor(image.pixel(other.right() - 4, other.top() + 3)), QColor(0xB3, 0xA4, 0x39));
  EXPECT_EQ(QColor(image.pixel(5, 90)), QColor(Qt::black));  // below the rows
  EXPECT_EQ(selected.height(), 22);
}

}  // namespace
