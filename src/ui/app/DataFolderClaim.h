#pragma once

#include <QString>

namespace carvelle {

class DataFolderLock;

// One editor per data folder. Start-up claims the folder before anything
// reads or writes there; a second start on the same files tells the user
// and ends without opening them. It does not bring the running copy
// forward: Wayland lets no program raise a window of its own accord, so
// the message says where to carry on instead, on every window system.
namespace DataFolderClaim {

// Takes `lock` for the run. True when taken, or when no lock can be made
// in the folder (a read-only folder, where nothing can be overwritten
// either). False when another running Carvelle holds it: the user has then
// been told so in a message box (Ok) and on stderr, and the caller ends.
bool Claim(DataFolderLock& lock, const QString& folder);

// What a second start tells the user, after Take() answered kInUse.
QString InUseText(const DataFolderLock& lock, const QString& folder);

}  // namespace DataFolderClaim

}  // namespace carvelle
