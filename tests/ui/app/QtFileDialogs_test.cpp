/*
 * Prepares Qt's own file dialog from a request and checks what the user would meet. The first test
 * covers title, name filters, start folder and the default suffix that follows the chosen filter.
 * The second shows the dialog over a temporary folder with three kinds of file and compares the
 * visible rows and column widths with what the filter and the texts call for.
 */
#include "ui/app/QtFileDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <string>

#include "format/FileTypes.h"
#include "services/FileChooser.h"

TEST(QtFileDialogs, StartsAtTheRememberedFileWithTheTypesOffered) {
  QTemporaryDir folder;
  QFileDialog dialog;
  // The platform's native dialog has no widgets to inspect, so both tests keep to Qt's own.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  FileChooser::DialogRequest request;
  request.title = "Save Zizirar I Program Bank";
  request.filter = FileTypes::Filter({&FileTypes::ProgramBank(), &FileTypes::RawSysex()});
  request.start_path = folder.path() + "/last.syx";
  request.suggested_name = "Zizirar I Bank U1";
  carvelle::QtFileDialogs::Prepare(dialog, request);

  EXPECT_EQ(dialog.windowTitle(), "Save Zizirar I Program Bank");
  EXPECT_EQ(dialog.nameFilters(),
            (QStringList{"Zizirar I Program Bank (*.phtx_b)", "Raw Sysex Data (*.syx)"}));
  EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
  // A name typed without an extension takes the first type's.
  EXPECT_EQ(dialog.defaultSuffix(), "phtx_b");
  dialog.selectNameFilter("Raw Sysex Data (*.syx)");
  // Selecting a filter in code does not emit this signal as a user's choice does, so the test
  // emits it to make the suffix change.
  emit dialog.filterSelected("Raw Sysex Data (*.syx)");
  EXPECT_EQ(dialog.defaultSuffix(), "syx");
}

// The dialog lists only the files its filter takes, even when it starts at
// a remembered file of another kind, and its size and date columns are as
// wide as their texts.
TEST(QtFileDialogs, ListsOnlyTheFilteredKindAndWholeSizesAndDates) {
  QTemporaryDir folder;
  for (const char* name : {"kept.phtx_p", "Strings.phtx_b", "dump.syx"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4688, '\x7F'));
  }
  struct Case {
    const char* start;  // the remembered file
    const char* suggested;
  } const cases[] = {{"kept.phtx_p", "Zizirar I Bank U1"}, {"kept.phtx_p", ""},
                     {"Strings.phtx_b", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.suggested);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileChooser::DialogRequest request;
    request.title = "Save Zizirar I Program Bank";
    request.filter = FileTypes::Filter({&FileTypes::ProgramBank(), &FileTypes::RawSysex()});
    request.start_path = folder.filePath(QString::fromLatin1(c.start));
    request.suggested_name = QString::fromLatin1(c.suggested);
    carvelle::QtFileDialogs::Prepare(dialog, request);
    auto* details = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QStringList listed;
    // Reads the rows under the current root afresh on each call and leaves out the hidden ones, so
    // it can be polled while the folder loads.
    const auto list = [&] {
      listed.clear();
      const QModelIndex root = details->rootIndex();
      for (int row = 0; row < details->model()->rowCount(root); ++row) {
        if (!details->isRowHidden(row, root))
          listed << details->model()->index(row, 0, root).data().toString();
      }
      return listed;
    };
    // The folder is read on a thread of the toolkit's: wait for its rows.
    for (int wait = 0; wait < 100 && !list().contains("Strings.phtx_b"); ++wait) QTest::qWait(20);
    // The wait above ends, after about 2 seconds at most, on the first sight of the bank file;
    // this pause gives unwanted rows time to turn up too.
    QTest::qWait(50);
    EXPECT_EQ(list(), QStringList{"Strings.phtx_b"});
    for (const int column : {1, 3}) {  // size, date
      // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, hence the
      // base pointer.
      const QAbstractItemView* view = details;
      EXPECT_GE(details->header()->sectionSize(column), view->sizeHintForColumn(column))
          << column << " at a dialog " << dialog.width() << " wide";
    }
    dialog.hide();
  }
}
