#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "format/ResourceLayouts.h"

class QPainter;

// The pictures every window paints its controls from.
//
// Each picture is drawn by our own code the first time it is asked for and
// kept for the rest of the run; every caller gets the same object. Pictures
// are reached through the accessor named after them (MoLCD(), ParGBack() ...,
// declared below) or by that name through carvelle::Pictures::Get. All of
// this runs on the GUI thread; only the drawing of pictures named to
// BeginDrawing runs ahead on a worker.
namespace carvelle::Pictures {

// The picture called `name` (for example "MoLCD"), drawn on first use and
// kept by the session. An unknown name gives a null picture. The reference
// stays valid for the session; Reset() or a renewal of the session empties
// the picture until it is asked for again.
const QImage& Get(QStringView name);

// Every picture name, in a fixed order.
const QStringList& Names();

// The size the picture called `name` is drawn at; an empty size for an
// unknown name.
QSize DesignSize(QStringView name);

// The file name the picture is known by ("MoLCD.bmp", "IledR0.png",
// "Zizirar I standalone Splash.bmp"), for messages and saved copies; empty
// for an unknown name.
QString FileName(QStringView name);

// The knob film: every knob position side by side, with transparency, built
// at start-up from the basicres data file (KnobFilm::BuildKnobFilm): 61
// frames of 56 x 56 in one row, frame 0 for the lowest value and frame 60
// for the highest. A null picture until it is built; Reset() keeps it.
const QImage& KnobFilm();
void SetKnobFilm(QImage film);
inline constexpr int kKnobFrames = 61;
inline constexpr int kKnobFrameSize = carvelle::resource_layout::kFilmFrameSize;

// Left edge of frame `frame` in the knob film: 60 * frame minus the number
// of the values 6, 18, 30, 42, 54 below `frame` (frame 7 at 419, frame 60 at
// 3595). The film is KnobFrameX(60) + 56 = 3651 pixels wide.
// REQUIRES: 0 <= frame <= 60
int KnobFrameX(int frame);
inline constexpr int kKnobFilmWidth = carvelle::resource_layout::kFilmWidth;

// Has a worker thread draw the pictures called `names`, in that order,
// while the caller goes on. Whatever first asks for one of them takes the
// worker's picture in, waiting while the worker draws it; one the worker
// has not begun by then is drawn where it is asked for, as without this
// call, and the worker skips it. Either way each picture is drawn once and
// has the same pixels. Unknown names and pictures already drawn are passed
// over; does nothing while an earlier worker is still drawing, or without
// a thread to be had.
void BeginDrawing(const QStringList& names);

// Waits until the worker begun by BeginDrawing has drawn every picture it
// was given and the GUI thread did not claim; they stay to be taken in.
// Called before the application object goes away.
void FinishDrawing();

// How many pictures the registry has drawn so far in this process, on
// either thread (for tests).
int DrawnCountForTesting();

// Forgets every cached picture and every picture drawn ahead (for tests).
void Reset();

}  // namespace carvelle::Pictures

// The accessors, one per picture, named after the picture.

// Program lists and displays.
const QImage& MoLCD();
const QImage& MoLCDSm();
const QImage& Plistrow();
const QImage& LcdLogo();
const QImage& SendPhUp();

// Parameter controls.
const QImage& ParGBack();
// ParGBack() is one colour throughout: a brush of it paints what a brush of
// the picture paints, without making the picture.
QColor ParGBackColour();
// Draws the part `source` of ParGBack() at `at`, as QPainter::drawImage
// would, without making the picture: the part of `source` inside the
// picture is filled with its colour.
void DrawParGBack(QPainter& p, QPoint at, const QRect& source);
const QImage& ImgGroupPx();
const QImage& PxLabelCnt();
const QImage& LabelBoxL();
const QImage& LabelBoxR();
const QImage& Kticks();
const QImage& KticksM();
const QImage& IledR01();
const QImage& IledR11();
const QImage& IledR21();
const QImage& LedLphp0();
const QImage& LedLphp1();
const QImage& LedRect0();
const QImage& LedRect1();
const QImage& LedPxSqr0();
const QImage& LedPxSqr1();
const QImage& LedPxRect0();
const QImage& LedPxRect1();
const QImage& LedPxRect2();
const QImage& LedCh0();
const QImage& LedCh1();
const QImage& FiltLED0();
const QImage& FiltLED1();
const QImage& StripLedArpM();
const QImage& StripLedArpO();
const QImage& StripLedGlideM();
const QImage& StripLedLFOSh();
const QImage& StripLedOShape();
const QImage& StripLedTmSig();
const QImage& EnvBkNew();
const QImage& EnvNew();

// Group titles.
const QImage& PxfAmp();
const QImage& PxfArp();
const QImage& PxfClk();
const QImage& PxfCntr();
const QImage& PxfEnv3();
const QImage& PxfEnv4();
const QImage& PxfFx1();
const QImage& PxfFx2();
const QImage& PxfGlide();
const QImage& PxfIns1();
const QImage& PxfIns2();
const QImage& PxfLfo1();
const QImage& PxfLfo2();
const QImage& PxfLfo3();
const QImage& PxfLfo4();
const QImage& PxfLpf();
const QImage& PxfMisc();
const QImage& PxfMix();
const QImage& PxfOsc();
const QImage& PxfSeq();
const QImage& PxfUni();

// Buttons, arrows, sliders and scroll bars.
const QImage& ButtSlvL();
const QImage& ButtSlvR();
const QImage& ButtSlvL18();
const QImage& ButtSlvR18();
const QImage& ButtDjL();
const QImage& ButtDjR();
const QImage& MsButtSlvL();
const QImage& MsButtSlvR();
const QImage& MsButtSlvL18();
const QImage& MsButtSlvR18();
const QImage& Arrowleft();
const QImage& Arrowright();
const QImage& SliderVBlue();
const QImage& ThumbBlue();
const QImage& TopVer();
const QImage& BottomVer();
const QImage& LeftHor();
const QImage& RightHor();
const QImage& ThumbVer();
const QImage& ThumbHor();
const QImage& ScrollSlvVt();
const QImage& ScrollSlvVb();
const QImage& ScrollSlvHl();
const QImage& ScrollSlvHr();
const QImage& ScrollSlvV();
const QImage& ScrollSlvH();

// Keyboards.
const QImage& SeqKeyImg();
const QImage& KeyAu();
const QImage& KeyAd();
const QImage& KeyBu();
const QImage& KeyBd();
const QImage& KeyCu();
const QImage& KeyCd();
const QImage& KeyDu();
const QImage& KeyDd();
const QImage& KeyEu();
const QImage& KeyEd();
const QImage& KeyFu();
const QImage& KeyFd();
const QImage& KeyGu();
const QImage& KeyGd();
const QImage& KeySu();
const QImage& KeySd();
const QImage& keyGB();
const QImage& keyGC();
const QImage& keyGD();
const QImage& keyGS();
const QImage& OctaveLG127();
const QImage& UOct127();
const QImage& UOct127Drk();

// Main window, pad, splash.
const QImage& SideWoodL();
const QImage& SideWoodR();
const QImage& MorphPic();
const QImage& AppSplash();
const QImage& AppSplashMask();

// The cross-hair pointer over an editor group's corner, the key picker and
// the intro panel's link.
QCursor MousePointerCross();
