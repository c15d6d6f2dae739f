#pragma once

#include <QByteArray>
#include <QString>

#include "format/Status.h"

namespace carvelle {
class SavedContent;
}  // namespace carvelle

// The program's own files in the user's data folder.
namespace DataFiles {

// The data folder path ending with "/", or empty text when the user's
// folder cannot be found.
QString PathPreferences();

// Reads the whole data-folder file `name` into *data: an empty block when
// it is missing or empty (or no data folder exists). When reading fails,
// *data is left as it was and the reason is returned.
carvelle::Status PreferenceFileLoadBin(const QString& name, QByteArray* data);

// Writes `block` as the data-folder file `name`. On failure the old file
// is kept; most callers have nothing to do about it. With `saved`, a file
// that already holds `block` is not written again (SafeWrite::WriteChanged).
carvelle::Status PreferenceFileSaveBin(const QString& name, const QByteArray& block,
                                       carvelle::SavedContent* saved = nullptr);

}  // namespace DataFiles
