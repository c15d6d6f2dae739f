#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <future>
#include <map>

// The four data files that ship inside the program, each reached through the
// accessor named after it. The first call reads the file from the program's
// compiled-in resources and checks its layout (ResourceLayouts.h); every
// later call returns the same bytes without reading again. A file that is
// missing or fails its check is reported once (ResourceFiles::Problems) and
// replaced by the built-in default the program hands in at start
// (ResourceFiles::UseBuiltInData), so start-up always goes on with usable
// data. All of this runs on the GUI thread; only the reads of the knob
// pictures file and of the default banks may be begun early on a worker
// (BeginReadingKnobPictures, BeginReadingDefaultBanks).

namespace carvelle::ResourceFiles {

struct Files;

// How to make each data file's bytes when the compiled-in file cannot
// serve. The program fills it from its own builders and hands it in at
// start; a builder left out gives no bytes.
struct BuiltInData {
  using Builder = QByteArray (*)();
  Builder user_banks = nullptr;
  Builder basic_program = nullptr;
  Builder knob_film = nullptr;
  Builder sample_list = nullptr;
};

// The built-in data the accessors fall back to from now on. Reset keeps it.
void UseBuiltInData(Files& files, const BuiltInData& data);

// Compiled-in resource paths of the data files, named once here.
inline constexpr char kUserBanksPath[] = ":/carvelle/data/zizirar_i_user.dat";
inline constexpr char kBasicProgramPath[] = ":/carvelle/data/BasicProgramA.dat";
inline constexpr char kBasicresPath[] = ":/carvelle/data/basicres.dat";
inline constexpr char kSampleListPath[] = ":/carvelle/data/zizirar_i_smp.dat";
// The default banks' file name, as Release takes it.
inline constexpr char kDefaultBanksFile[] = "zizirar_i_user.dat";

// The knob pictures file's two pictures, decoded.
struct KnobPictures {
  QImage colour;
  QImage mask;
};

// What reading one file gave.
struct FileRead {
  QByteArray bytes;
  QString problem;        // why the bytes cannot serve; empty when they can
  KnobPictures pictures;  // what the knob pictures file's check decoded
};

// What the accessors have loaded and reported in one session (IoState).
struct Files {
  std::map<QString, QByteArray> loaded;  // node-based: references stay valid
  QStringList problems;
  QString source_folder;
  BuiltInData built_in;  // handed in at start; kept by Reset
  // The knob pictures file's pictures as its check decoded them, until they
  // are taken or the file is let go.
  KnobPictures knob_pictures;
  // The files being read on a worker (BeginReadingKnobPictures,
  // BeginReadingDefaultBanks), by file name.
  std::map<QString, std::future<FileRead>> reads;
};

// Decodes the colour and the mask picture where they stand in `file`
// (resource_layout); a picture that does not decode, or whose slot runs
// past the end of `file`, is a null image. Safe on any thread.
KnobPictures DecodeKnobPictures(const QByteArray& file);

// Has a worker thread read and check the knob pictures file (its check
// decodes both pictures) while the caller goes on. Whatever first asks for
// the file - KnobFilmData(), TakeKnobPictures, Problems(), Release - takes the
// read in, waiting for the worker when it has not finished, so a problem is
// reported and the default used exactly as if the file had been read there.
// Reads from the source folder set now. Does nothing when the file is
// loaded or a read is under way; without a thread to be had the file is
// read where it is first asked for.
void BeginReadingKnobPictures(Files& files);

// The same for the default banks (DefaultBanksData), which a first start
// fills the banks from.
void BeginReadingDefaultBanks(Files& files);

// The pictures the knob pictures file's check decoded, handed over once
// (null pictures when there are none: the file was not read, was handed
// over already, or failed its check and the default bytes are in use).
// Takes a read under way in first. The file's bytes stay until Release.
KnobPictures TakeKnobPictures(Files& files);

// Records that a resource could not be used (each message once) and writes
// it to the log. Start-up shows Problems() to the user.
void Report(Files& files, const QString& message);

// Every problem reported since start (or the last Reset), in order; the
// reads under way are taken in first.
const QStringList& Problems(Files& files);

// Lets go of the bytes of one file (by its file name, e.g. "basicres.dat"),
// and of the pictures of the knob pictures file, once its reader has made
// what it needs; the next call of its accessor reads and checks it again.
// Reports stay.
void Release(Files& files, const QString& file_name);

// Forgets every loaded file and every report, waiting for the reads under
// way (for tests).
void Reset(Files& files);

// Where the accessors read from; tests point it at a folder of their own.
// An empty folder means the compiled-in resources.
void SetSourceFolderForTesting(Files& files, const QString& folder);

}  // namespace carvelle::ResourceFiles

// The default program banks: four banks of 128 programs between the markers
// "PX______Data>" and "<PX______Data" (2,097,178 bytes).
const QByteArray& DefaultBanksData(carvelle::ResourceFiles::Files& files);

// The basic program: one 4096-byte program record.
const QByteArray& BasicProgramA(carvelle::ResourceFiles::Files& files);

// The knob film's colour and mask pictures at offsets 4096 and 609,370
// (1,214,644 bytes).
const QByteArray& KnobFilmData(carvelle::ResourceFiles::Files& files);

// The default sample list: one sample-names message F0 01 30 69 ... F7.
const QByteArray& DefaultSampleListData(carvelle::ResourceFiles::Files& files);
