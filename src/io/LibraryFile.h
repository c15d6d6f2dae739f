#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <vector>

#include "io/SavedContent.h"
#include "format/LibraryFormat.h"
#include "format/Status.h"

// The library file (LibraryFormat.h) as bytes: reading a text into checked
// contents, the parts of a file from records and names, and the automatic
// copy proxlib.ini in the data folder. Nothing here touches a library: the
// caller takes the contents in.
namespace carvelle {

using LibraryNames = std::array<QString, LibraryFormat::kCategories>;
using LibraryRecords = std::array<std::vector<QByteArray>, LibraryFormat::kCategories>;

// A library file checked whole, ready to be taken in.
struct LibraryContents {
  LibraryRecords blocks;     // the records of each category, in file order
  LibraryNames names;        // empty: the default name
  QByteArray name_section;   // as the file holds it; empty when it has none
  int records = 0;
  int refiled = 0;  // records whose category byte was above 30 (now 0)
};

// Checks the whole text: on success *contents holds every record, filed by
// its byte 413 (a byte above 30 is set to 0 and the record filed under
// category 0), and the names. Fails with the problem otherwise.
Status ReadLibraryFile(const QByteArray& text, LibraryContents* contents);

// The names of a name section: all 31 tags in order, or nothing at all (a
// success that leaves *names as it was). A name runs to the next tag; the
// last one to the end of the section.
Status ReadLibraryNames(const QByteArray& section, LibraryNames* names);

// What to tell the user about `refiled` records put under category 0;
// empty for none.
QString LibraryRefiledNote(int refiled);

// The parts of a library file: the start marker, each record as it is
// stored (category by category), the end marker and `name_section`.
QList<QByteArray> LibraryFileParts(const LibraryRecords& records, const QByteArray& name_section);

// The name of the automatic copy in the data folder.
QString LibraryAutoCopyName();

// What reading the automatic copy in a folder found. Reading touches
// nothing but its own data, so it runs on any thread.
struct LibraryAutoCopy {
  bool nothing = false;  // no file or an empty one: a first start
  bool read = true;      // false: the file could not be read
  Status checked;
  LibraryContents contents;
  SavedContent saved;  // the file as read, when it can be loaded
};

// Reads and checks the automatic copy in `folder` (empty: none), telling
// how far it came in *percent (0..100) when given.
LibraryAutoCopy ReadLibraryAutoCopy(const QString& folder, std::atomic<int>* percent);

// Writes `parts` as the automatic copy in `folder`, atomically. The
// previous copy becomes proxlib.ini.bak: the same file under a second name
// where the file system makes them, a copy with the old file's time where
// it does not. A proxlib.ini that is a link stays one: the new library is
// written in place of the file it names (beside that file), and
// proxlib.ini.bak keeps that file's previous bytes. *written tells whether the new file is in
// place; the result fails with the reason when it is not, or when it is but
// the previous copy could not be kept.
Status WriteLibraryAutoCopy(const QString& folder, const QList<QByteArray>& parts, bool* written);

}  // namespace carvelle
