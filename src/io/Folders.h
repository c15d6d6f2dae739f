#pragma once

#include <QString>

// Where Carvelle keeps its files.
namespace Folders {

// The application's own folder: the three settings files
// (zezid.ini, kvoulmpx.ini, carvpf.ini). Created on first use.
QString SettingsFolder();

// The "Carvelle" folder inside the user's preferences folder: bank data
// files, library, snapshots, templates, phantom banks. Created on first use.
QString DataFolder();

// Full paths of a file in those folders.
QString SettingsFile(const QString& name);
QString DataFile(const QString& name);

}  // namespace Folders
