#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

#include "format/ResourceLayouts.h"
#include "format/Status.h"

class QPainter;

// The knob film, the quit sequence and the cell colours of the offspring
// lists.
namespace Additions_Module {

// Byte layout of the resource file that carries the knob film, and the
// film's size (format/ResourceLayouts.h).
using carvelle::resource_layout::kFilmColourOffset;
using carvelle::resource_layout::kFilmHeight;
using carvelle::resource_layout::kFilmMaskOffset;
using carvelle::resource_layout::kFilmPictureSize;
using carvelle::resource_layout::kFilmWidth;

// Builds KnobFilmImage from the resource bytes: the colour picture, and the
// mask picture drawn unscaled from the top-left corner into its alpha
// (black opaque, white transparent, greys partly). Fails with the reason
// when the bytes are short or do not decode; KnobFilmImage then becomes a
// blank, fully transparent film of the expected size, so the knobs still
// have something to cut frames from.
carvelle::Status BuildKnobFilm(const QByteArray& resource);
// The same from the program's knob pictures file (basicres), from the
// pictures its check decoded (ResourceFiles::TakeKnobPictures), so that a
// good file is decoded once; a read of it begun early
// (ResourceFiles::BeginReadingKnobPictures) is taken in here. The file's
// bytes and pictures are then let go: nothing else reads them.
carvelle::Status BuildKnobFilmFromResource();

// Every way out of the program asks here. Returns true to keep running.
// Asks once ("Are you sure you want to exit?"); on yes closes MIDI and
// writes every data and settings file. Each save runs on its own and a
// failure never skips the later ones; when any failed, the user is told
// which and may stay in the program (the answer is then true and a later
// quit asks again).
bool QuitApp();

// DO NOT REORDER: the MIDI port file is written first, the preferences
// after the window bounds were taken.
enum class QuitStep : int {
  kCloseMidi,         // writes kvoulmpx.ini, closes the ports
  kSaveUserBanks,     // zizirar_i_user.dat
  kSaveFactoryBanks,  // zizirar_i_factory.dat
  kSaveAddOnBanks,    // rozovur__x_add_on.dat
  kSaveSnapshots,     // pxsnap.ini, only when the snapshots changed
  kWriteIni,          // zezid.ini
  kWindowBounds,      // main window bounds into EditorPreferences
  kWritePreferences,  // carvpf.ini
  kSaveLibrary,       // proxlib.ini
  kSavePhantomBanks,  // pxphantombanks.dat
  kSaveTemplates,     // the template lists of the windows opened this run
  kSaveGeneratorSettings,  // soundMorph.prfn and soundGen.prfn, once shown
  kSavePad,           // soundPad.prfn, when the X-Y Pad window was opened this run
};
inline constexpr int kQuitStepCount = static_cast<int>(QuitStep::kSavePad) + 1;
const char* QuitStepName(QuitStep step);

// A failed step is listed as "<step name>: <reason>", or as "Could not save
// the <step name>." when it gave no reason of its own
// (carvelle::Status::reason_given).
using Step = std::function<carvelle::Status()>;
// Replaces one quit step. The MIDI port file, INI and preferences steps have
// built-in actions; the others do nothing until set.
void SetQuitStep(QuitStep step, Step action);

struct QuitLinks {
  // Asks whether to quit; true means yes. Unset: yes.
  std::function<bool()> confirm;
  // Shows what could not be saved; true means quit anyway. Unset: quit.
  std::function<bool(const QStringList& failures)> quit_despite;
  // Reopens MIDI when the user stays after a failed save. Unset: nothing.
  std::function<void()> reopen_midi;
};
void SetQuitLinks(QuitLinks links);

// Cell painters of the two offspring lists of the genetics panel. The dark
// test is the palette in use at the time of painting.
void LibCellBack(QPainter& g, const QRect& cell);
void KidCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column);
void TopCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column);

struct Additions {
  // The built-in steps, empty links, no film, no quit.
  Additions();
  // Every knob position side by side, with transparency. Built at start-up.
  QImage KnobFilmImage;
  // True once the user has confirmed the quit; never cleared by a quit that
  // went through.
  bool QUITED = false;
  // The quit steps, by QuitStep, and the links of the quit sequence.
  std::array<Step, kQuitStepCount> steps;
  QuitLinks links;
};

// This session's film and quit sequence.
Additions& State();

}  // namespace Additions_Module
