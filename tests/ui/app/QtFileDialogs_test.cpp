#include "ui/app/QtFileDialogs.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTemporaryDir>

#include "format/FileTypes.h"
#include "services/FileChooser.h"

TEST(QtFileDialogs, StartsAtTheRememberedFileWithTheTypesOffered) {
  QTemporaryDir folder;
  QFileDialog dialog;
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
  emit dialog.filterSelected("Raw Sysex Data (*.syx)");
  EXPECT_EQ(dialog.defaultSuffix(), "syx");
}
