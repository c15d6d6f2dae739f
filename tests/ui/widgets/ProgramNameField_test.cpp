#include "ui/widgets/ProgramNameField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "model/ProgramRecord.h"
#include "support/SessionForTest.h"
#include "support/ui/WindowsForTest.h"
#include "ui/banks/WritePanels.h"
#include "ui/banks/WriteWindow.h"
#include "ui/generators/AddToLibraryWindow.h"
#include "ui/widgets/RenameDialog.h"

namespace {

struct Entry {
  const char* text;
  bool pasted;  // inserted at once, as a paste does; else typed key by key
  const char* shown;
};

// What the name entries are tried with: accents, a letter with no plain
// form (ß), more than 20 characters.
const Entry kEntries[] = {
    {"J\u00fcrgen B\u00e4\u00df", false, "Jurgen Ba"},
    {"Stra\u00dfe Pad", false, "Strae Pad"},
    {"Twenty five characters!!", false, "Twenty five characte"},
    {"J\u00fcrgen B\u00e4\u00df \u2013 cr\u00e8me br\u00fbl\u00e9e", true, "Jurgen Ba  creme bru"},
};

// Types `text` into `widget` a character at a time, as a keyboard with those
// letters would (QTest's own key clicks take plain ASCII only).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void Enter(QLineEdit& field, const Entry& entry) {
  field.clear();
  const QString text = QString::fromUtf8(entry.text);
  if (entry.pasted) {
    field.insert(text);
  } else {
    Type(&field, text);
  }
}

// The field shows what will be stored, and storing it changes nothing more:
// the stored name is the field's text, padded.
void ExpectShowsWhatIsStored(QLineEdit& field) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.text);
    Enter(field, entry);
    EXPECT_EQ(field.text(), QString::fromUtf8(entry.shown));
    ProgramRecord typed;
    typed.SetNameA(QString::fromUtf8(entry.text));
    ProgramRecord shown;
    shown.SetNameA(field.text());
    EXPECT_EQ(typed.Name(), field.text().leftJustified(20));
    EXPECT_EQ(shown.Name(), typed.Name());
  }
}

TEST(ProgramNameField, ShowsWhileTypingWhatIsStored) {
  QLineEdit field;
  carvelle::MakeProgramNameField(field);
  ExpectShowsWhatIsStored(field);

  // A character refused in the middle leaves the cursor where it was.
  field.setText("Pad");
  field.setCursorPosition(1);
  Type(&field, QString::fromUtf8("\u00dfx"));
  EXPECT_EQ(field.text(), "Pxad");

  // A full name takes nothing in the middle that would push its end off.
  field.setText("Twenty five characte");
  field.setCursorPosition(3);
  Type(&field, "x");
  EXPECT_EQ(field.text(), "Twenty five characte");
}

// Every dialog where a program name is typed keeps to the rule.
TEST(ProgramNameField, EveryNameDialogShowsWhatIsStored) {
  carvelle::Session& session = carvelle_test::CurrentSession();
  {
    SCOPED_TRACE("rename dialog");
    QPointer<RenameDialog> dialog =
        RenameDialog::Get(session.questions(), session.library().category_names);
    ExpectShowsWhatIsStored(*dialog->name_field);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
  }
  {
    SCOPED_TRACE("add to library");
    AddToLibraryWindow& window = AddToLibraryWindow::Get(
        carvelle_test::CurrentWindows(), session.library(), session.questions(),
        session.commands());
    ExpectShowsWhatIsStored(*window.NameField());
  }
  WriteWindow& write = WriteWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(), session.banks(),
      session.edit_buffer(), session.bank_signals(), session.output(), session.phantoms(),
      session.questions(), session.library().category_names);
  {
    SCOPED_TRACE("write dialog, instrument");
    ExpectShowsWhatIsStored(*write.InstrumentPanel()->SearchField());
  }
  {
    SCOPED_TRACE("write dialog, phantom banks");
    ExpectShowsWhatIsStored(*write.PhantomPanel()->SearchField());
  }
}

// In lists, the name column is edited in a program-name field; other
// columns keep the plain editor.
TEST(ProgramNameField, ListCellsEditTheNameColumnOnly) {
  QTableWidget list(1, 3);
  auto* cells = new carvelle::ProgramNameCells(1, &list);
  list.setItemDelegate(cells);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    list.setItem(0, column, new QTableWidgetItem("Pad"));
    const QModelIndex index = list.model()->index(0, column);
    std::unique_ptr<QWidget> editor(
        cells->createEditor(list.viewport(), QStyleOptionViewItem(), index));
    auto* field = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(field, nullptr);
    Type(field, QString::fromUtf8("B\u00e4\u00df"));
    EXPECT_EQ(field->text(), column == 1 ? "Ba" : QString::fromUtf8("B\u00e4\u00df"));
  }
}

}  // namespace
