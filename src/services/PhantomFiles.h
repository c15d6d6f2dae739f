#pragma once

#include <QByteArray>
#include <QString>

namespace FileChooser {
class Chooser;
}

// File services of the phantom banks that other subsystems share.
namespace PhantomFiles {

// A copy of `name` fit to be offered as a file name: each of "/", "\",
// "|", ".", ",", ":" and ";" becomes one blank (two neighbours give two
// blanks), then white space at both ends is removed. Everything else,
// letters beyond ASCII included, stays as it is; "" gives "".
QString CheckFileName(const QString& name);

// The open dialog of `chooser`: the chosen file's path, or "" when
// cancelled. `suggested` is passed on as it is.
QString DialogLoad(FileChooser::Chooser& chooser, const QString& title, const QString& filter,
                   const QString& suggested);
// The save dialog, suggesting CheckFileName(suggested): the chosen path, or
// "" when cancelled. Nothing is written here.
QString DialogSave(FileChooser::Chooser& chooser, const QString& title, const QString& filter,
                   const QString& suggested);

// The whole file at `path`; empty when there is none, it is empty or it
// cannot be read.
QByteArray LoadBinaryFile(const QString& path);

}  // namespace PhantomFiles
