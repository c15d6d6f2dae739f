#include "services/Additions_Module.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <utility>

#include "format/SessionState.h"
#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "services/Declaration_Module_Shell.h"

namespace Additions_Module {

namespace {

Step BuiltInStep(QuitStep step) {
  switch (step) {
    case QuitStep::kCloseMidi:
      return [] { return Declaration_Module::ReadWriteMIDI("W"); };
    case QuitStep::kWriteIni:
      return [] { return Declaration_Module::ReadWriteIni("W"); };
    case QuitStep::kWritePreferences:
      return [] { return EditorPreferences::ReadWritePref(false); };
    case QuitStep::kSaveUserBanks:
    case QuitStep::kSaveFactoryBanks:
    case QuitStep::kSaveAddOnBanks:
    case QuitStep::kSaveSnapshots:
    case QuitStep::kWindowBounds:
    case QuitStep::kSaveLibrary:
    case QuitStep::kSavePhantomBanks:
    case QuitStep::kSaveTemplates:
    case QuitStep::kSaveGeneratorSettings:
    case QuitStep::kSavePad:
      return nullptr;
  }
  return nullptr;
}

std::array<Step, kQuitStepCount> BuiltInSteps() {
  std::array<Step, kQuitStepCount> built_in;
  for (int i = 0; i < kQuitStepCount; ++i) built_in[i] = BuiltInStep(static_cast<QuitStep>(i));
  return built_in;
}


bool DarkAppearance() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightness() < 128;
}

void SetTextColour(QPainter& g, QRgb rgb) {
  QPen pen = g.pen();
  pen.setColor(QColor(rgb));
  g.setPen(pen);
}

// Shared by the two offspring lists; only column 0 of the light appearance
// differs between them.
void CellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column,
              QRgb light_first_column) {
  if (DarkAppearance()) {
    if (column == 0) SetTextColour(g, 0xB58B0F);
    if (column == 3) SetTextColour(g, 0x6098D7);
    return;
  }
  if (row == selected_row) {
    SetTextColour(g, 0x000000);
  } else if (column == 0) {
    SetTextColour(g, light_first_column);
  } else if (column == 1) {
    SetTextColour(g, 0xFFFFFF);
  } else if (column == 2) {
    SetTextColour(g, 0x6098D7);
  }
}

// A blank, fully transparent film of the expected size, so that the knobs
// still have something to cut frames from; fails with `why`.
carvelle::Status BlankFilm(const QString& why) {
  QImage& film = State().KnobFilmImage;
  film = QImage(kFilmWidth, kFilmHeight, QImage::Format_ARGB32_Premultiplied);
  film.fill(Qt::transparent);
  return carvelle::Status::Error(why);
}

// The film from the colour picture, with the mask picture drawn unscaled
// from the top-left corner into its alpha (black opaque, white transparent).
carvelle::Status FilmFromPictures(carvelle::ResourceFiles::KnobPictures pictures) {
  if (pictures.colour.isNull() || pictures.mask.isNull()) {
    return BlankFilm("knob pictures: a picture does not decode");
  }
  // The knobs take their 61 frames from one row of the colour picture.
  if (pictures.colour.width() < kFilmWidth || pictures.colour.height() < kFilmHeight) {
    return BlankFilm(QString("knob pictures: the film is %1 x %2, need %3 x %4")
                         .arg(pictures.colour.width())
                         .arg(pictures.colour.height())
                         .arg(kFilmWidth)
                         .arg(kFilmHeight));
  }
  // The colour picture becomes the film in place. An opaque one (as
  // shipped) is premultiplied pixel by pixel as it gets its alpha; one with
  // an alpha of its own keeps that alpha outside the mask, so it is
  // premultiplied as a whole afterwards.
  const bool opaque = !pictures.colour.hasAlphaChannel();
  QImage film = std::move(pictures.colour)
                    .convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
  const QImage grey = std::move(pictures.mask).convertToFormat(QImage::Format_Grayscale8);
  // Outside the mask picture the film stays as the colour picture has it.
  const int rows = std::min(film.height(), grey.height());
  const int columns = std::min(film.width(), grey.width());
  for (int y = 0; y < rows; ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(film.scanLine(y));
    const uchar* shades = grey.constScanLine(y);
    for (int x = 0; x < columns; ++x) {
      const QRgb pixel = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), 255 - shades[x]);
      pixels[x] = opaque ? qPremultiply(pixel) : pixel;
    }
  }
  if (!opaque) film = std::move(film).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  State().KnobFilmImage = std::move(film);
  return carvelle::Status::Ok();
}

}  // namespace

carvelle::Status BuildKnobFilm(const QByteArray& resource) {
  if (resource.size() < kFilmMaskOffset + kFilmPictureSize) {
    return BlankFilm(QString("knob pictures: %1 bytes, need %2")
                         .arg(resource.size())
                         .arg(kFilmMaskOffset + kFilmPictureSize));
  }
  return FilmFromPictures(carvelle::ResourceFiles::DecodeKnobPictures(resource));
}

carvelle::Status BuildKnobFilmFromResource() {
  const QByteArray& file = basicres();
  // The pictures the file's check decoded; none when its default is in use.
  carvelle::ResourceFiles::KnobPictures checked = carvelle::ResourceFiles::TakeKnobPictures();
  const carvelle::Status built =
      checked.colour.isNull() ? BuildKnobFilm(file) : FilmFromPictures(std::move(checked));
  carvelle::ResourceFiles::Release(QStringLiteral("basicres.dat"));
  return built;
}

const char* QuitStepName(QuitStep step) {
  switch (step) {
    case QuitStep::kCloseMidi: return "MIDI settings";
    case QuitStep::kSaveUserBanks: return "User banks";
    case QuitStep::kSaveFactoryBanks: return "Factory banks";
    case QuitStep::kSaveAddOnBanks: return "Add-on banks";
    case QuitStep::kSaveSnapshots: return "snapshots";
    case QuitStep::kWriteIni: return "settings";
    case QuitStep::kWindowBounds: return "window position";
    case QuitStep::kWritePreferences: return "preferences";
    case QuitStep::kSaveLibrary: return "library";
    case QuitStep::kSavePhantomBanks: return "phantom banks";
    case QuitStep::kSaveTemplates: return "template lists";
    case QuitStep::kSaveGeneratorSettings: return "sound generator settings";
    case QuitStep::kSavePad: return "X-Y pad preset";
  }
  return "";
}

void SetQuitStep(QuitStep step, Step action) { State().steps[static_cast<int>(step)] = std::move(action); }

void SetQuitLinks(QuitLinks new_links) { State().links = std::move(new_links); }

bool QuitApp() {
  Additions& s = State();
  if (s.QUITED) return false;
  if (s.links.confirm && !s.links.confirm()) return true;
  s.QUITED = true;

  QStringList failures;
  for (int i = 0; i < kQuitStepCount; ++i) {
    if (!s.steps[i]) continue;
    carvelle::Status status;
    try {
      status = s.steps[i]();
    } catch (...) {
      status = carvelle::Status::Error(QStringLiteral("unexpected error"));
    }
    if (!status.ok()) {
      const QString what = QuitStepName(static_cast<QuitStep>(i));
      failures.append(status.reason_given() ? QString("%1: %2").arg(what, status.reason())
                                            : QString("Could not save the %1.").arg(what));
    }
  }
  if (failures.isEmpty()) return false;
  if (!s.links.quit_despite || s.links.quit_despite(failures)) return false;

  // The user stays to rescue what could not be saved: the next quit asks
  // and saves again.
  s.QUITED = false;
  if (s.links.reopen_midi) s.links.reopen_midi();
  return true;
}

void LibCellBack(QPainter& g, const QRect& cell) {
  if (DarkAppearance()) return;
  g.fillRect(cell, QColor(Qt::black));
}

void KidCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column) {
  CellText(g, row, selected_row, column, 0x8BBEF1);
}

void TopCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column) {
  CellText(g, row, selected_row, column, 0xFCD381);
}

Additions::Additions() : steps(BuiltInSteps()) {}

Additions& State() { return carvelle::SessionState::Of<Additions>(); }

}  // namespace Additions_Module
