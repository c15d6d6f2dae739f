# Precompiled headers: the standard library, Qt and test framework headers
# that most sources of a target include, parsed once per target instead of
# once per source. Each kind adds to the one before it and names only
# headers of the modules that kind of target may use, so a layer without Qt
# Widgets never sees a Widgets header through its precompiled header.
# CARVELLE_PCH=OFF builds without them (every source must still compile
# alone: the sources include what they use).
option(CARVELLE_PCH "Precompile the common standard library, Qt and test headers" ON)

set(carvelle_pch_core
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory>
  <optional> <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString>
  <QStringList> <QTimer>)
set(carvelle_pch_gui ${carvelle_pch_core}
  <QColor> <QFont> <QFontMetrics> <QGuiApplication> <QImage> <QPainter>)
set(carvelle_pch_widgets ${carvelle_pch_gui}
  <QAction> <QApplication> <QKeyEvent> <QLabel> <QMenu> <QMouseEvent>
  <QPushButton> <QWidget>)
set(carvelle_pch_core_tests ${carvelle_pch_core} <gtest/gtest.h> <gmock/gmock.h>)
set(carvelle_pch_gui_tests ${carvelle_pch_gui} <gtest/gtest.h> <gmock/gmock.h>)
set(carvelle_pch_widgets_tests ${carvelle_pch_widgets} <gtest/gtest.h> <gmock/gmock.h> <QTest>)
set(carvelle_pch_bench ${carvelle_pch_widgets} <benchmark/benchmark.h>)

# carvelle_precompile(<target> <kind>): kind is one of core, gui, widgets,
# core_tests, gui_tests, widgets_tests, bench, the widest set of modules the
# target links. The first target of a kind makes its precompiled header and
# every later one reads that same file: the targets of one kind are built
# with the same flags and Qt modules, and a header of some 200 MB made once
# a kind instead of once a target keeps the build a few gigabytes smaller
# (g++ warns, -Winvalid-pch, and parses the headers itself should a target's
# flags ever stop matching).
function(carvelle_precompile target kind)
  if(NOT CARVELLE_PCH)
    return()
  endif()
  if(NOT DEFINED carvelle_pch_${kind})
    message(FATAL_ERROR "carvelle_precompile: unknown kind '${kind}' for ${target}")
  endif()
  get_property(first GLOBAL PROPERTY carvelle_pch_first_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${carvelle_pch_${kind}})
    set_property(GLOBAL PROPERTY carvelle_pch_first_${kind} ${target})
  endif()
endfunction()
