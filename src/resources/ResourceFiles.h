#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The four data files that ship inside the program, each reached through the
// accessor named after it. The first call reads the file from the program's
// compiled-in resources and checks its layout (ResourceLayouts.h); every
// later call returns the same bytes without reading again. A file that is
// missing or fails its check is reported once (ResourceFiles::Problems) and
// replaced by the built-in default, so start-up always goes on with usable
// data. All of this runs on the GUI thread.

// The default program banks: four banks of 128 programs between the markers
// "PX______Data>" and "<PX______Data" (2,097,178 bytes).
const QByteArray& zizirar_i_user();

// The basic program: one 4096-byte program record.
const QByteArray& BasicProgramA();

// The knob film's colour and mask pictures at offsets 4096 and 609,370
// (1,214,644 bytes).
const QByteArray& basicres();

// The default sample list: one sample-names message F0 01 30 69 ... F7.
const QByteArray& zizirar_i_smp();

namespace carvelle::ResourceFiles {

// Compiled-in resource paths of the data files, named once here.
inline constexpr char kUserBanksPath[] = ":/carvelle/data/zizirar_i_user.dat";
inline constexpr char kBasicProgramPath[] = ":/carvelle/data/BasicProgramA.dat";
inline constexpr char kBasicresPath[] = ":/carvelle/data/basicres.dat";
inline constexpr char kSampleListPath[] = ":/carvelle/data/zizirar_i_smp.dat";

// Records that a resource could not be used (each message once) and writes
// it to the log. Start-up shows Problems() to the user.
void Report(const QString& message);

// Every problem reported since start (or the last Reset), in order.
const QStringList& Problems();

// Lets go of the bytes of one file (by its file name, e.g. "basicres.dat")
// once its reader has made what it needs; the next call of its accessor
// reads and checks it again. Reports stay.
void Release(const QString& file_name);

// Forgets every loaded file and every report (for tests).
void Reset();

// Where the accessors read from; tests point it at a folder of their own.
// An empty folder means the compiled-in resources.
void SetSourceFolderForTesting(const QString& folder);

}  // namespace carvelle::ResourceFiles
