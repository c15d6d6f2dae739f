// Quit's writes of the user data, each against a plain write + fsync of the
// same bytes ("x_plain"; the goal: at most 2). With nothing changed since
// the files were read, quit writes no file ("files_written" 0). With one
// program of a 10,000-program library changed, the library is written
// through the atomic writer and its previous copy kept.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "model/ProgramParameters.h"
#include "services/FileLoading.h"
#include "services/PhantomRows.h"
#include "services/ProgramLibrary.h"
#include "services/SettingsStore.h"
#include "support/DataApplication.h"

namespace {

// Measures saves on the one application that EnsureDataApplication returns, so state left by one
// step is what the next one finds. Both benchmarks first run every write once untimed, then time
// only the saves by hand and report the summed save time over the summed time of plain writes. The
// first benchmark repeats the whole list of saves and compares file stamps around it; the second
// fills the library beforehand, renames one program per pass and times the library's save alone.
constexpr int kLibraryPrograms = 10000;

// The data files quit writes, in quit's order.
const std::vector<std::function<carvelle::Status()>>& QuitWrites() {
  // Built once, at the first call. The lambdas capture nothing and ask for the session each time
  // they run, so the table holds no reference into it.
  static const std::vector<std::function<carvelle::Status()>> writes = {
      [] {
        carvelle::Session& session = carvelle_bench::EnsureDataApplication();
        return session.settings().ReadWriteMIDI("W", session.midi());
      },
      [] {
        carvelle::Session& session = carvelle_bench::EnsureDataApplication();
        return session.stored_files().PreSaveUser(session.banks());
      },
      [] {
        carvelle::Session& session = carvelle_bench::EnsureDataApplication();
        return session.stored_files().PreSaveFactory(session.banks());
      },
      [] {
        carvelle::Session& session = carvelle_bench::EnsureDataApplication();
        return session.stored_files().PreSaveAddOn(session.banks());
      },
      [] {
        carvelle::Session& session = carvelle_bench::EnsureDataApplication();
        return session.settings().ReadWriteIni("W", session.midi());
      },
      [] {
        return EditorPreferences::ReadWritePref(
            carvelle_bench::EnsureDataApplication().io().preferences, false);
      },
      [] { return carvelle_bench::EnsureDataApplication().library().SaveDataFile(); },
      [] { return carvelle_bench::EnsureDataApplication().phantoms().SaveAtQuit(); },
  };
  return writes;
}

QStringList DataFiles() {
  QStringList paths;
  for (const QString& folder : {FolderFiles::AppAppPath(), FolderFiles::PreferFolder()}) {
    // Takes the files directly in each folder; subfolders are not entered.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) paths << file.absoluteFilePath();
  }
  return paths;
}

// Identity and time of change of each file: a write changes both.
std::vector<timespec> Stamps(const QStringList& paths) {
  std::vector<timespec> stamps;
  for (const QString& path : paths) {
    // Zeroed first, so a path that stat cannot read gets the stamp {0, 0} and the stamps stay
    // index for index with the paths.
    struct stat st {};
    (void)::stat(QFile::encodeName(path).constData(), &st);
    // The timespec is only a pair to compare, not a time: the inode number sits in tv_sec, and
    // both halves of the modification time are folded into tv_nsec.
    stamps.push_back({static_cast<time_t>(st.st_ino), st.st_mtim.tv_nsec ^ st.st_mtim.tv_sec});
  }
  return stamps;
}

// A plain write of `bytes` to `path` and an fsync; the seconds it took.
double PlainWrite(const QString& path, const QByteArray& bytes) {
  QElapsedTimer timer;
  timer.start();
  QFile file(path);
  // Unbuffered hands the bytes to the system at once; with QFile's own buffer, fsync on the handle
  // could run before they got there.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    (void)file.write(bytes);
    (void)::fsync(file.handle());
  }
  // Read before `file` is destroyed, so closing it is not counted.
  return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
}

double PlainWriteOfAll(const QStringList& paths, const QString& folder) {
  double seconds = 0;
  int n = 0;
  for (const QString& path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    // readAll finishes before PlainWrite starts its timer, so reading is not timed. n advances
    // only for files that opened, giving plain0, plain1 and so on, and later passes overwrite the
    // same names.
    seconds += PlainWrite(QString("%1/plain%2").arg(folder).arg(n++), file.readAll());
  }
  return seconds;
}

void FillLibrary() {
  ProgramLibrary& lib = carvelle_bench::EnsureDataApplication().library();
  lib.ClearAll();
  for (int k = 0; k < kLibraryPrograms; ++k) {
    // The fill byte wraps every 256 programs, so record 256 has the same bytes as record 0.
    QByteArray record(ProgramLibrary::kItemSize, static_cast<char>(k));
    (void)lib.AddItem(record, k % ProgramLibrary::kCategories);
  }
}

// Every data file written once, as a first quit does; from then on the
// program knows what each holds.
void WriteEveryFile() {
  (void)carvelle_bench::EnsureDataApplication().phantoms().StartUp();
  for (const auto& write : QuitWrites()) (void)write();
}

void BmQuitWithNothingChanged(benchmark::State& state) {
  carvelle_bench::EnsureDataApplication();
  WriteEveryFile();
  // Listed after the first writes, so files those create are included.
  const QStringList paths = DataFiles();
  QTemporaryDir plain;
  double quit = 0;
  double reference = 0;
  int written = 0;
  for (auto _ : state) {
    const std::vector<timespec> before = Stamps(paths);
    QElapsedTimer timer;
    timer.start();
    for (const auto& write : QuitWrites()) benchmark::DoNotOptimize(write());
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    // Only this span is reported; taking stamps and writing the reference copies fall outside it.
    state.SetIterationTime(seconds);
    quit += seconds;
    const std::vector<timespec> after = Stamps(paths);
    for (size_t i = 0; i < after.size(); ++i) {
      // Adds 1 per file whose inode or time differs, even if both do. One file rewritten in each
      // of 3 passes gives 3, reported as 3 / 3 = 1.
      written += after[i].tv_sec != before[i].tv_sec || after[i].tv_nsec != before[i].tv_nsec;
    }
    reference += PlainWriteOfAll(paths, plain.path());
  }
  state.counters["x_plain"] = quit / reference;
  state.counters["files_written"] = static_cast<double>(written) / static_cast<double>(state.iterations());
}
BENCHMARK(BmQuitWithNothingChanged)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BmQuitWithTheLibraryChanged(benchmark::State& state) {
  carvelle_bench::EnsureDataApplication();
  // Must come before WriteEveryFile, so that the full library is already on disk when the timed
  // saves begin.
  FillLibrary();
  WriteEveryFile();
  ProgramLibrary& lib = carvelle_bench::EnsureDataApplication().library();
  const QString path = FolderFiles::PreferFolder() + "proxlib.ini";
  QTemporaryDir plain;
  double quit = 0;
  double reference = 0;
  int name = 0;
  for (auto _ : state) {
    // The number makes each name new ("Changed 0", "Changed 1"); a repeated name would leave later
    // passes with no change to save.
    lib.SetName(5, 7, QString("Changed %1").arg(name++));
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(lib.SaveDataFile());
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    state.SetIterationTime(seconds);
    quit += seconds;
    QFile file(path);
    (void)file.open(QIODevice::ReadOnly);
    // Reads back the file just saved, so the reference writes exactly as many bytes.
    reference += PlainWrite(plain.filePath("plain"), file.readAll());
  }
  state.counters["x_plain"] = quit / reference;
  // The library belongs to the shared application and would otherwise stay full after this
  // benchmark.
  lib.ClearAll();
}
BENCHMARK(BmQuitWithTheLibraryChanged)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
