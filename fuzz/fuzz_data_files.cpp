// The data files that ship inside the program, read through their
// accessors as a damaged build would deliver them. The first byte picks the
// file; the rest is its contents. Invariants: an accepted file is served
// byte for byte and reports nothing; a refused one is reported and replaced
// by the built-in default, byte for byte. The knob film is fed to its
// reader inside an otherwise sound file, so the picture decoding is reached;
// a picture that does not decode leaves a blank film of the full size.
#include <QDir>

#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "format/ResourceLayouts.h"
#include "io/ResourceFiles.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "resources/DefaultResources.h"
#include "services/KnobFilm.h"

namespace {

namespace resources = carvelle::ResourceFiles;

resources::Files& Files() { return carvelle_test::SessionIo().resource_files; }

struct DataFile {
  const char* name;
  const QByteArray& (*accessor)(resources::Files&);
  QByteArray fallback;
};

std::vector<DataFile> g_files;
QByteArray g_basicres;
QString g_folder;

}  // namespace

namespace carvelle_fuzz {

void Setup() {
  // The basic program's ranges come from the parameter table.
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  // A file that fails its check is replaced by the program's own data.
  resources::UseBuiltInData(Files(), carvelle::DefaultResources::BuiltIn());
  g_files = {
      {"BasicProgramA.dat", &BasicProgramA, carvelle::DefaultResources::BasicProgram()},
      {"zizirar_i_user.dat", &DefaultBanksData, carvelle::DefaultResources::UserBanks()},
      {"zizirar_i_smp.dat", &DefaultSampleListData, carvelle::DefaultResources::SampleList()},
  };
  g_basicres = carvelle::DefaultResources::Basicres();
  g_folder = QDir::tempPath() + "/carvelle-fuzz-data";
  const QString shm = qEnvironmentVariable("XDG_DATA_HOME");
  if (!shm.isEmpty()) g_folder = shm + "/compiled-in";
  QDir().mkpath(g_folder);
}

std::vector<QByteArray> Seeds() {
  namespace layout = carvelle::resource_layout;
  std::vector<QByteArray> seeds;
  seeds.push_back(QByteArray(1, '\0') + carvelle::DefaultResources::BasicProgram());
  // A bank file cut short after its first program keeps both markers' shapes.
  const QByteArray banks = carvelle::DefaultResources::UserBanks();
  seeds.push_back(QByteArray(1, '\1') + banks.left(layout::kBankMarkerLength + 4096) +
                  banks.right(layout::kBankMarkerLength));
  seeds.push_back(QByteArray(1, '\2') + carvelle::DefaultResources::SampleList());
  // The head of the colour picture of the knob film.
  seeds.push_back(QByteArray(1, '\3') +
                  g_basicres.mid(KnobFilm::kFilmColourOffset, 2048));
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray contents = carvelle_fuzz::Bytes(data + 1, size - 1);
  const int which = data[0] % 4;
  if (which == 3) {
    // The start of the colour picture's slot replaced by the input.
    QByteArray file = g_basicres;
    const qsizetype n = std::min<qsizetype>(contents.size(), KnobFilm::kFilmPictureSize);
    file.replace(KnobFilm::kFilmColourOffset, n, contents.left(n));
    carvelle::PictureBook pictures;
    const carvelle::Status built = KnobFilm::BuildKnobFilm(pictures, file);
    carvelle_fuzz::Check(built.ok() || built.reason_given(), "a refused knob film gave no reason");
    if (!built.ok()) {
      carvelle_fuzz::Check(
          pictures.KnobFilm().size() == QSize(KnobFilm::kFilmWidth, KnobFilm::kFilmHeight),
          "a refused knob film left no blank film");
    }
    return 0;
  }
  const DataFile& file = g_files[static_cast<size_t>(which)];
  resources::Reset(Files());
  resources::SetSourceFolderForTesting(Files(), g_folder);
  carvelle_fuzz::WriteRaw(g_folder + "/" + file.name, contents);
  const QByteArray& served = file.accessor(Files());
  if (resources::Problems(Files()).isEmpty()) {
    carvelle_fuzz::Check(served == contents, "an accepted data file was not served as it is");
  } else {
    carvelle_fuzz::Check(served == file.fallback, "a refused data file was not replaced by the default");
  }
  carvelle_fuzz::Check(&file.accessor(Files()) == &served, "a data file was read twice");
  return 0;
}
