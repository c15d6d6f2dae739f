#include "io/ResourceFiles.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"
#include "model/BasicProgramA.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "resources/DefaultResources.h"
#include "services/KnobFilm.h"
#include "support/SessionForTest.h"

namespace {

namespace layout = carvelle::resource_layout;
using carvelle::ResourceFiles::Problems;

class ResourceFilesTest : public ::testing::Test {
 protected:
  // Waits for a knob-picture read still running in the test's folder
  // before the folder goes.
  void TearDown() override { carvelle::ResourceFiles::Reset(files_); }

  // Serves the files from a folder of the test's own.
  void UseFolder() { carvelle::ResourceFiles::SetSourceFolderForTesting(files_, folder_.path()); }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // The session's data files, which KnobFilm reads from too.
  carvelle::ResourceFiles::Files& files_ = carvelle_test::SessionIo().resource_files;
  QTemporaryDir folder_;
};

QString NameAt(const QByteArray& program) {
  return QString::fromLatin1(program.mid(carvelle::kNameOffset, carvelle::kNameLength));
}

TEST_F(ResourceFilesTest, CompiledInFilesHaveTheLayoutsTheirReadersCheck) {
  const QByteArray& banks = DefaultBanksData(files_);
  ASSERT_EQ(banks.size(), 13 + 2097152 + 13);
  EXPECT_TRUE(banks.startsWith("PX______Data>"));
  EXPECT_TRUE(banks.endsWith("<PX______Data"));
  const QByteArray& basic = BasicProgramA(files_);
  ASSERT_EQ(basic.size(), 4096);
  EXPECT_EQ(NameAt(basic), QStringLiteral("Basic Program       "));
  EXPECT_EQ(basic[carvelle::kCategoryByte], 0);
  EXPECT_EQ(KnobFilmData(files_).size(), 1214644);
  const QByteArray& samples = DefaultSampleListData(files_);
  EXPECT_TRUE(samples.startsWith(QByteArray::fromHex("F0013069")));
  EXPECT_EQ(uint8_t(samples.back()), 0xF7);
  // A stored list must be this long to be used; the default must be too, so
  // that a copy saved from it serves the next start.
  EXPECT_GE(samples.size(), layout::kSampleListMinimumSize);
  EXPECT_TRUE(Problems(files_).isEmpty()) << Problems(files_).join('\n').toStdString();
}

TEST_F(ResourceFilesTest, CompiledInFilesAreTheBuildersBytes) {
  // The build writes the files with the parameter table loaded.
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  EXPECT_EQ(DefaultBanksData(files_), carvelle::DefaultResources::UserBanks());
  EXPECT_EQ(BasicProgramA(files_), carvelle::DefaultResources::BasicProgram());
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  EXPECT_EQ(KnobFilmData(files_), carvelle::DefaultResources::Basicres());
  EXPECT_EQ(DefaultSampleListData(files_), carvelle::DefaultResources::SampleList());
}

TEST_F(ResourceFilesTest, DefaultBanksHoldNamedProgramsInBankOrder) {
  const QByteArray payload = DefaultBanksData(files_).mid(13, layout::kBankPayloadSize);
  struct Case {
    int bank, slot;
    const char* name;
    int category;
  } const cases[] = {{0, 0, "F1 001 Piano", 1},
                     {0, 127, "F1 128 Winds", 12},
                     {1, 0, "F2 001 Bowed", 8},
                     {3, 127, "F4 128 Pads", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray program = payload.mid(c.bank * 0x80000 + c.slot * 4096, 4096);
    EXPECT_EQ(NameAt(program).trimmed(), QString::fromLatin1(c.name));
    EXPECT_EQ(NameAt(program.mid(carvelle::kLayerSize)).trimmed(), QString::fromLatin1(c.name));
    EXPECT_EQ(program[carvelle::kCategoryByte], c.category);
  }
}

// The default banks are the ones a newcomer judges the editor by: every
// program its own sound, every value one the instrument takes, no sequence.
TEST_F(ResourceFilesTest, DefaultProgramsAreDistinctSoundsWithinTheirRanges) {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  const QByteArray file = carvelle::DefaultResources::UserBanks();
  const QByteArray basic = carvelle::DefaultResources::BasicProgram();
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  // The same bytes on every run and platform: a change here changes the
  // banks every new user starts with.
  EXPECT_EQ(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex().left(16), "cc6e6204dcc10e20");

  constexpr int kPrograms = layout::kBanksInFile * layout::kProgramsInBank;
  std::vector<QByteArray> programs;
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  for (int k = 0; k < kPrograms; ++k) {
    SCOPED_TRACE(k);
    const QByteArray program = file.mid(13 + k * 4096, 4096);
    for (int n = 0; n < 4096; ++n) {
      const carvelle::ParamDef& def =
          carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(n)];
      if (def.max_value <= def.min_value || def.max_value > 255) continue;
      ASSERT_GE(uint8_t(program[n]), def.min_value) << "parameter " << n;
      ASSERT_LE(uint8_t(program[n]), def.max_value) << "parameter " << n;
    }
    // The sequencer stays as the basic program has it: empty and off.
    for (const int layer : {0, carvelle::kLayerSize}) {
      ASSERT_EQ(program.mid(layer + 439, 6 * 128), basic.mid(layer + 439, 6 * 128));
      ASSERT_EQ(program[layer + 398], 0);
    }
    programs.push_back(program);
  }
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  // Any two programs differ in several of the sound's parameters (the
  // oscillators to the effects), so the morpher and the genetics have
  // something to work with.
  constexpr int kFirst = 135;
  constexpr int kLast = 260;
  int fewest = kLast - kFirst;
  for (int a = 0; a < kPrograms; ++a) {
    for (int b = a + 1; b < kPrograms; ++b) {
      int differing = 0;
      const char* pa = programs[size_t(a)].constData();
      const char* pb = programs[size_t(b)].constData();
      for (int n = kFirst; n < kLast; ++n) differing += pa[n] != pb[n];
      fewest = std::min(fewest, differing);
    }
  }
  EXPECT_GE(fewest, 8);
}

TEST_F(ResourceFilesTest, DefaultSampleListCountsMatchItsRecords) {
  const QByteArray& samples = DefaultSampleListData(files_);
  int records = 0;
  for (int g = 0; g < layout::kSampleGroups; ++g) {
    for (int c = 0; c < layout::kSampleCategories; ++c) {
      const int at = 4 + 34 * g + 2 * c;
      ASSERT_LT(uint8_t(samples[at + 1]), 128);
      records += samples[at] * 128 + samples[at + 1];
    }
  }
  ASSERT_GT(records, 0);
  EXPECT_EQ(samples.size(), 1398 + 64 * records + 1);
  // Every byte between the header and F7 is a MIDI data byte.
  for (qsizetype i = 4; i < samples.size() - 1; ++i) ASSERT_LT(uint8_t(samples[i]), 0x80) << i;
  EXPECT_EQ(samples.mid(1398, 21), QByteArray("Ambience 1           "));
}

TEST_F(ResourceFilesTest, KnobFilmFromTheDataFileLinesUpWithItsMaskFrameByFrame) {
  carvelle::PictureBook pictures;
  ASSERT_TRUE(KnobFilm::BuildKnobFilm(pictures, KnobFilmData(files_)));
  const QImage& film = pictures.KnobFilm();
  ASSERT_EQ(film.size(), QSize(3651, 56));
  QImage previous;
  for (int k = 0; k < carvelle::Pictures::kKnobFrames; ++k) {
    SCOPED_TRACE(k);
    const int x = carvelle::Pictures::KnobFrameX(k);
    // Opaque in the middle of its own frame, transparent in the frame's
    // corners and in the gap after it.
    EXPECT_EQ(qAlpha(film.pixel(x + 28, 28)), 255);
    EXPECT_EQ(qAlpha(film.pixel(x + 28, 6)), 255);
    EXPECT_EQ(qAlpha(film.pixel(x, 0)), 0);
    EXPECT_EQ(qAlpha(film.pixel(x + 55, 55)), 0);
    if (x + 57 < film.width()) {
      EXPECT_EQ(qAlpha(film.pixel(x + 57, 28)), 0);
    }
    // Each frame turns the knob further: no two neighbours are alike.
    const QImage frame = film.copy(x, 0, 56, 56);
    if (!previous.isNull()) {
      EXPECT_NE(frame, previous);
    }
    previous = frame;
  }
}

TEST_F(ResourceFilesTest, MissingOrDamagedFilesAreReportedOnceAndReplacedByDefaults) {
  carvelle::PictureBook pictures;
  QByteArray short_banks = carvelle::DefaultResources::UserBanks();
  short_banks.chop(1);
  QByteArray unmarked_banks = carvelle::DefaultResources::UserBanks();
  unmarked_banks[0] = 'Q';
  QByteArray bad_film = carvelle::DefaultResources::Basicres();
  bad_film[qsizetype(KnobFilm::kFilmMaskOffset) + 1] = 'X';  // breaks the mask's PNG signature
  QByteArray cut_film = carvelle::DefaultResources::Basicres();  // the colour picture's data cut short
  cut_film.replace(KnobFilm::kFilmColourOffset + 100, 2000, QByteArray(2000, '\0'));
  QByteArray sample_counts_too_big = carvelle::DefaultResources::SampleList();
  sample_counts_too_big[5] = 0x7F;
  QByteArray not_samples = carvelle::DefaultResources::SampleList();
  not_samples[3] = 0x0F;

  struct Case {
    const char* label;
    const char* file;       // nullptr: the file is missing
    QByteArray bytes;
    const QByteArray& (*accessor)(carvelle::ResourceFiles::Files&);
    std::function<QByteArray()> fallback;
    const char* report;
  };
  const Case cases[] = {
      {"missing banks",
       nullptr,
       {},
       DefaultBanksData,
       carvelle::DefaultResources::UserBanks,
       "zizirar_i_user.dat: missing from the program; using the built-in default"},
      {"short banks", "zizirar_i_user.dat", short_banks, DefaultBanksData,
       carvelle::DefaultResources::UserBanks,
       "zizirar_i_user.dat: 2097177 bytes, need 2097178; using the built-in default"},
      {"unmarked banks", "zizirar_i_user.dat", unmarked_banks, DefaultBanksData,
       carvelle::DefaultResources::UserBanks,
       "zizirar_i_user.dat: bank markers missing; using the built-in default"},
      {"long program", "BasicProgramA.dat", QByteArray(4097, 0), BasicProgramA,
       carvelle::DefaultResources::BasicProgram,
       "BasicProgramA.dat: 4097 bytes, need 4096; using the built-in default"},
      {"missing film",
       nullptr,
       {},
       KnobFilmData,
       carvelle::DefaultResources::Basicres,
       "basicres.dat: missing from the program; using the built-in default"},
      {"film mask broken", "basicres.dat", bad_film, KnobFilmData,
       carvelle::DefaultResources::Basicres,
       "basicres.dat: the knob picture at offset 609370 does not decode to a full film; using the "
       "built-in default"},
      {"film colour cut", "basicres.dat", cut_film, KnobFilmData,
       carvelle::DefaultResources::Basicres,
       "basicres.dat: the knob picture at offset 4096 does not decode to a full film; using the "
       "built-in default"},
      {"film short", "basicres.dat", cut_film.left(1214643), KnobFilmData,
       carvelle::DefaultResources::Basicres,
       "basicres.dat: 1214643 bytes, need 1214644; using the built-in default"},
      {"counts beyond the records", "zizirar_i_smp.dat", sample_counts_too_big,
       DefaultSampleListData, carvelle::DefaultResources::SampleList,
       "zizirar_i_smp.dat: 5751 bytes, its counts need 13623; using the built-in default"},
      {"not a sample message", "zizirar_i_smp.dat", not_samples, DefaultSampleListData,
       carvelle::DefaultResources::SampleList,
       "zizirar_i_smp.dat: not a sample-names message; using the built-in default"},
  };
  ASSERT_TRUE(KnobFilm::BuildKnobFilm(pictures, carvelle::DefaultResources::Basicres()));
  const QImage default_film = pictures.KnobFilm();
  for (const Case& c : cases) {
    // The knob pictures file and the default banks are also read on a
    // worker begun early; the first thing that asks takes the read in, the
    // problems list first.
    const bool knobs = c.accessor == KnobFilmData;
    const bool read_ahead = knobs || c.accessor == DefaultBanksData;
    for (const bool early : {false, true}) {
      if (early && !read_ahead) continue;
      SCOPED_TRACE(std::string(c.label) + (early ? ", begun early" : ""));
      carvelle::ResourceFiles::Reset(files_);
      QDir(folder_.path()).removeRecursively();
      QDir().mkpath(folder_.path());
      UseFolder();
      if (c.file != nullptr) Write(QString::fromLatin1(c.file), c.bytes);
      if (early) {
        if (knobs) {
          carvelle::ResourceFiles::BeginReadingKnobPictures(files_);
        } else {
          carvelle::ResourceFiles::BeginReadingDefaultBanks(files_);
        }
        EXPECT_EQ(Problems(files_).join(QLatin1Char('|')).toStdString(), std::string(c.report));
      }
      EXPECT_EQ(c.accessor(files_), c.fallback());
      EXPECT_EQ(c.accessor(files_), c.fallback());
      // Let go and read again: the same bytes, the problem still told once.
      if (c.file != nullptr) carvelle::ResourceFiles::Release(files_, QString::fromLatin1(c.file));
      EXPECT_EQ(c.accessor(files_), c.fallback());
      EXPECT_EQ(Problems(files_).join(QLatin1Char('|')).toStdString(), std::string(c.report));
      if (knobs) {
        // The knobs get the default film.
        EXPECT_TRUE(KnobFilm::BuildKnobFilmFromResource(pictures, carvelle_test::SessionIo()));
        EXPECT_EQ(pictures.KnobFilm(), default_film);
      }
    }
  }
}

TEST_F(ResourceFilesTest, KnobFilmBegunEarlyIsTheFilmMadeAtOnceFromPicturesDecodedOnce) {
  carvelle::PictureBook pictures;
  ASSERT_TRUE(KnobFilm::BuildKnobFilm(pictures, KnobFilmData(files_)));
  const QImage from_bytes = pictures.KnobFilm();
  carvelle::ResourceFiles::Reset(files_);
  ASSERT_TRUE(KnobFilm::BuildKnobFilmFromResource(pictures, carvelle_test::SessionIo()));
  const QImage at_once = pictures.KnobFilm();
  carvelle::ResourceFiles::Reset(files_);
  carvelle::ResourceFiles::BeginReadingKnobPictures(files_);
  ASSERT_TRUE(KnobFilm::BuildKnobFilmFromResource(pictures, carvelle_test::SessionIo()));
  const QImage& early = pictures.KnobFilm();
  EXPECT_EQ(early.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(at_once.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(early, at_once);
  EXPECT_EQ(early, from_bytes);
  // The checked pictures went into the film and the file was let go.
  EXPECT_TRUE(carvelle::ResourceFiles::TakeKnobPictures(files_).colour.isNull());
  EXPECT_TRUE(Problems(files_).isEmpty()) << Problems(files_).join('\n').toStdString();
}

TEST_F(ResourceFilesTest, AFileIsReadOnceEvenWhenItChangesLater) {
  UseFolder();
  const QByteArray first = BasicProgramA(files_);  // missing: the built-in default
  QByteArray other(4096, 0x11);
  Write("BasicProgramA.dat", other);
  EXPECT_EQ(BasicProgramA(files_), first);
  EXPECT_EQ(&BasicProgramA(files_), &BasicProgramA(files_));
  EXPECT_EQ(Problems(files_).size(), 1);
}

TEST_F(ResourceFilesTest, BytesBeforeTheKnobPicturesAreNeverRead) {
  QByteArray film = carvelle::DefaultResources::Basicres();
  film.replace(0, 4096, QByteArray(4096, '\xAB'));
  UseFolder();
  Write("basicres.dat", film);
  EXPECT_EQ(KnobFilmData(files_), film);
  EXPECT_TRUE(Problems(files_).isEmpty());
}

}  // namespace

namespace {

TEST(BasicProgram, EveryParameterLiesInsideItsRange) {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  const QByteArray& basic = BasicProgramA(carvelle_test::SessionIo().resource_files);
  int checked = 0;
  QStringList outside;
  for (int n = 0; n < carvelle::kParameterCount; ++n) {
    const carvelle::ParamDef* control = &carvelle_test::CurrentSession().parameters().param_defs[n];
    if (control->max_value <= control->min_value) continue;
    ++checked;
    // Ranges beyond a byte are 16-bit pairs, high byte first.
    const int value = control->max_value > 255 ? uint8_t(basic[n]) * 256 + uint8_t(basic[n + 1])
                                               : uint8_t(basic[n]);
    if (value < control->min_value || value > control->max_value) {
      outside << QStringLiteral("%1 %2 = %3 (%4..%5)")
                     .arg(n)
                     .arg(control->caption_text)
                     .arg(value)
                     .arg(control->min_value)
                     .arg(control->max_value);
    }
  }
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  EXPECT_GT(checked, 1000);
  // It sounds: oscillator 1 through an open filter and the amplifier.
  for (const int layer : {0, carvelle::kLayerSize}) {
    EXPECT_GT(uint8_t(basic[layer + 137]), 0);  // OSC 1 LEVEL
    EXPECT_GT(uint8_t(basic[layer + 138]), 0);  // OSC 1 SHAPE
    EXPECT_GT(uint8_t(basic[layer + 181]), 0);  // VCA LEVEL
    EXPECT_GT(uint8_t(basic[layer + 219]), 0);  // AMPLIFIER SUSTAIN
  }
  EXPECT_EQ(uint8_t(basic[398]), 0);  // sequencer off
  EXPECT_EQ(uint8_t(basic[388]), 0);  // arpeggiator off
  EXPECT_TRUE(outside.isEmpty()) << outside.size() << " outside:\n" << outside.join('\n').toStdString();
}

}  // namespace
