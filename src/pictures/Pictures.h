#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>

#include "format/ResourceLayouts.h"
#include "pictures/PictureBook.h"

class QPainter;

// What is known of the pictures without drawing one: their names, sizes
// and file names, the knob film's layout, and the panel tile's colour. The
// pictures themselves are a PictureBook's (pictures/PictureBook.h).
namespace carvelle::Pictures {

// The size the picture called `name` is drawn at; an empty size for an
// unknown name.
QSize DesignSize(QStringView name);

// The file name the picture is known by ("MoLCD.bmp", "IledR0.png",
// "Zizirar I standalone Splash.bmp"), for messages and saved copies; empty
// for an unknown name.
QString FileName(QStringView name);

// The knob film (PictureBook::KnobFilm): 61 frames of 56 x 56 in one row,
// frame 0 for the lowest value and frame 60 for the highest.
inline constexpr int kKnobFrames = 61;
inline constexpr int kKnobFrameSize = carvelle::resource_layout::kFilmFrameSize;

// Left edge of frame `frame` in the knob film: 60 * frame minus the number
// of the values 6, 18, 30, 42, 54 below `frame` (frame 7 at 419, frame 60 at
// 3595). The film is KnobFrameX(60) + 56 = 3651 pixels wide.
// REQUIRES: 0 <= frame <= 60
int KnobFrameX(int frame);
inline constexpr int kKnobFilmWidth = carvelle::resource_layout::kFilmWidth;

// Until every painter is handed its book: the book of the current session
// and the calls that reach it.
PictureBook& Book();
inline const QImage& Get(QStringView name) { return Book().Get(name); }
inline const QStringList& Names() { return Book().Names(); }
inline const QImage& KnobFilm() { return Book().KnobFilm(); }
inline void SetKnobFilm(QImage film) { Book().SetKnobFilm(std::move(film)); }
inline void BeginDrawing(const QStringList& names) { Book().BeginDrawing(names); }
inline void FinishDrawing() { Book().FinishDrawing(); }
inline int DrawnCountForTesting() { return Book().DrawnCountForTesting(); }
inline void Reset() { Book().Reset(); }

}  // namespace carvelle::Pictures

// ParGBack() is one colour throughout: a brush of it paints what a brush of
// the picture paints, without making the picture.
QColor ParGBackColour();
// Draws the part `source` of ParGBack() at `at`, as QPainter::drawImage
// would, without making the picture: the part of `source` inside the
// picture is filled with its colour.
void DrawParGBack(QPainter& p, QPoint at, const QRect& source);

// The cross-hair pointer over an editor group's corner, the key picker and
// the intro panel's link.
QCursor MousePointerCross();

// Until every painter is handed its book: each picture of the current
// session's book.
inline const QImage& MoLCD() { return carvelle::Pictures::Book().MoLCD(); }
inline const QImage& MoLCDSm() { return carvelle::Pictures::Book().MoLCDSm(); }
inline const QImage& Plistrow() { return carvelle::Pictures::Book().Plistrow(); }
inline const QImage& LcdLogo() { return carvelle::Pictures::Book().LcdLogo(); }
inline const QImage& SendPhUp() { return carvelle::Pictures::Book().SendPhUp(); }
inline const QImage& ParGBack() { return carvelle::Pictures::Book().ParGBack(); }
inline const QImage& ImgGroupPx() { return carvelle::Pictures::Book().ImgGroupPx(); }
inline const QImage& PxLabelCnt() { return carvelle::Pictures::Book().PxLabelCnt(); }
inline const QImage& LabelBoxL() { return carvelle::Pictures::Book().LabelBoxL(); }
inline const QImage& LabelBoxR() { return carvelle::Pictures::Book().LabelBoxR(); }
inline const QImage& Kticks() { return carvelle::Pictures::Book().Kticks(); }
inline const QImage& KticksM() { return carvelle::Pictures::Book().KticksM(); }
inline const QImage& IledR01() { return carvelle::Pictures::Book().IledR01(); }
inline const QImage& IledR11() { return carvelle::Pictures::Book().IledR11(); }
inline const QImage& IledR21() { return carvelle::Pictures::Book().IledR21(); }
inline const QImage& LedLphp0() { return carvelle::Pictures::Book().LedLphp0(); }
inline const QImage& LedLphp1() { return carvelle::Pictures::Book().LedLphp1(); }
inline const QImage& LedRect0() { return carvelle::Pictures::Book().LedRect0(); }
inline const QImage& LedRect1() { return carvelle::Pictures::Book().LedRect1(); }
inline const QImage& LedPxSqr0() { return carvelle::Pictures::Book().LedPxSqr0(); }
inline const QImage& LedPxSqr1() { return carvelle::Pictures::Book().LedPxSqr1(); }
inline const QImage& LedPxRect0() { return carvelle::Pictures::Book().LedPxRect0(); }
inline const QImage& LedPxRect1() { return carvelle::Pictures::Book().LedPxRect1(); }
inline const QImage& LedPxRect2() { return carvelle::Pictures::Book().LedPxRect2(); }
inline const QImage& LedCh0() { return carvelle::Pictures::Book().LedCh0(); }
inline const QImage& LedCh1() { return carvelle::Pictures::Book().LedCh1(); }
inline const QImage& FiltLED0() { return carvelle::Pictures::Book().FiltLED0(); }
inline const QImage& FiltLED1() { return carvelle::Pictures::Book().FiltLED1(); }
inline const QImage& StripLedArpM() { return carvelle::Pictures::Book().StripLedArpM(); }
inline const QImage& StripLedArpO() { return carvelle::Pictures::Book().StripLedArpO(); }
inline const QImage& StripLedGlideM() { return carvelle::Pictures::Book().StripLedGlideM(); }
inline const QImage& StripLedLFOSh() { return carvelle::Pictures::Book().StripLedLFOSh(); }
inline const QImage& StripLedOShape() { return carvelle::Pictures::Book().StripLedOShape(); }
inline const QImage& StripLedTmSig() { return carvelle::Pictures::Book().StripLedTmSig(); }
inline const QImage& EnvBkNew() { return carvelle::Pictures::Book().EnvBkNew(); }
inline const QImage& EnvNew() { return carvelle::Pictures::Book().EnvNew(); }
inline const QImage& PxfAmp() { return carvelle::Pictures::Book().PxfAmp(); }
inline const QImage& PxfArp() { return carvelle::Pictures::Book().PxfArp(); }
inline const QImage& PxfClk() { return carvelle::Pictures::Book().PxfClk(); }
inline const QImage& PxfCntr() { return carvelle::Pictures::Book().PxfCntr(); }
inline const QImage& PxfEnv3() { return carvelle::Pictures::Book().PxfEnv3(); }
inline const QImage& PxfEnv4() { return carvelle::Pictures::Book().PxfEnv4(); }
inline const QImage& PxfFx1() { return carvelle::Pictures::Book().PxfFx1(); }
inline const QImage& PxfFx2() { return carvelle::Pictures::Book().PxfFx2(); }
inline const QImage& PxfGlide() { return carvelle::Pictures::Book().PxfGlide(); }
inline const QImage& PxfIns1() { return carvelle::Pictures::Book().PxfIns1(); }
inline const QImage& PxfIns2() { return carvelle::Pictures::Book().PxfIns2(); }
inline const QImage& PxfLfo1() { return carvelle::Pictures::Book().PxfLfo1(); }
inline const QImage& PxfLfo2() { return carvelle::Pictures::Book().PxfLfo2(); }
inline const QImage& PxfLfo3() { return carvelle::Pictures::Book().PxfLfo3(); }
inline const QImage& PxfLfo4() { return carvelle::Pictures::Book().PxfLfo4(); }
inline const QImage& PxfLpf() { return carvelle::Pictures::Book().PxfLpf(); }
inline const QImage& PxfMisc() { return carvelle::Pictures::Book().PxfMisc(); }
inline const QImage& PxfMix() { return carvelle::Pictures::Book().PxfMix(); }
inline const QImage& PxfOsc() { return carvelle::Pictures::Book().PxfOsc(); }
inline const QImage& PxfSeq() { return carvelle::Pictures::Book().PxfSeq(); }
inline const QImage& PxfUni() { return carvelle::Pictures::Book().PxfUni(); }
inline const QImage& ButtSlvL() { return carvelle::Pictures::Book().ButtSlvL(); }
inline const QImage& ButtSlvR() { return carvelle::Pictures::Book().ButtSlvR(); }
inline const QImage& ButtSlvL18() { return carvelle::Pictures::Book().ButtSlvL18(); }
inline const QImage& ButtSlvR18() { return carvelle::Pictures::Book().ButtSlvR18(); }
inline const QImage& ButtDjL() { return carvelle::Pictures::Book().ButtDjL(); }
inline const QImage& ButtDjR() { return carvelle::Pictures::Book().ButtDjR(); }
inline const QImage& MsButtSlvL() { return carvelle::Pictures::Book().MsButtSlvL(); }
inline const QImage& MsButtSlvR() { return carvelle::Pictures::Book().MsButtSlvR(); }
inline const QImage& MsButtSlvL18() { return carvelle::Pictures::Book().MsButtSlvL18(); }
inline const QImage& MsButtSlvR18() { return carvelle::Pictures::Book().MsButtSlvR18(); }
inline const QImage& Arrowleft() { return carvelle::Pictures::Book().Arrowleft(); }
inline const QImage& Arrowright() { return carvelle::Pictures::Book().Arrowright(); }
inline const QImage& SliderVBlue() { return carvelle::Pictures::Book().SliderVBlue(); }
inline const QImage& ThumbBlue() { return carvelle::Pictures::Book().ThumbBlue(); }
inline const QImage& TopVer() { return carvelle::Pictures::Book().TopVer(); }
inline const QImage& BottomVer() { return carvelle::Pictures::Book().BottomVer(); }
inline const QImage& LeftHor() { return carvelle::Pictures::Book().LeftHor(); }
inline const QImage& RightHor() { return carvelle::Pictures::Book().RightHor(); }
inline const QImage& ThumbVer() { return carvelle::Pictures::Book().ThumbVer(); }
inline const QImage& ThumbHor() { return carvelle::Pictures::Book().ThumbHor(); }
inline const QImage& ScrollSlvVt() { return carvelle::Pictures::Book().ScrollSlvVt(); }
inline const QImage& ScrollSlvVb() { return carvelle::Pictures::Book().ScrollSlvVb(); }
inline const QImage& ScrollSlvHl() { return carvelle::Pictures::Book().ScrollSlvHl(); }
inline const QImage& ScrollSlvHr() { return carvelle::Pictures::Book().ScrollSlvHr(); }
inline const QImage& ScrollSlvV() { return carvelle::Pictures::Book().ScrollSlvV(); }
inline const QImage& ScrollSlvH() { return carvelle::Pictures::Book().ScrollSlvH(); }
inline const QImage& SeqKeyImg() { return carvelle::Pictures::Book().SeqKeyImg(); }
inline const QImage& KeyAu() { return carvelle::Pictures::Book().KeyAu(); }
inline const QImage& KeyAd() { return carvelle::Pictures::Book().KeyAd(); }
inline const QImage& KeyBu() { return carvelle::Pictures::Book().KeyBu(); }
inline const QImage& KeyBd() { return carvelle::Pictures::Book().KeyBd(); }
inline const QImage& KeyCu() { return carvelle::Pictures::Book().KeyCu(); }
inline const QImage& KeyCd() { return carvelle::Pictures::Book().KeyCd(); }
inline const QImage& KeyDu() { return carvelle::Pictures::Book().KeyDu(); }
inline const QImage& KeyDd() { return carvelle::Pictures::Book().KeyDd(); }
inline const QImage& KeyEu() { return carvelle::Pictures::Book().KeyEu(); }
inline const QImage& KeyEd() { return carvelle::Pictures::Book().KeyEd(); }
inline const QImage& KeyFu() { return carvelle::Pictures::Book().KeyFu(); }
inline const QImage& KeyFd() { return carvelle::Pictures::Book().KeyFd(); }
inline const QImage& KeyGu() { return carvelle::Pictures::Book().KeyGu(); }
inline const QImage& KeyGd() { return carvelle::Pictures::Book().KeyGd(); }
inline const QImage& KeySu() { return carvelle::Pictures::Book().KeySu(); }
inline const QImage& KeySd() { return carvelle::Pictures::Book().KeySd(); }
inline const QImage& keyGB() { return carvelle::Pictures::Book().keyGB(); }
inline const QImage& keyGC() { return carvelle::Pictures::Book().keyGC(); }
inline const QImage& keyGD() { return carvelle::Pictures::Book().keyGD(); }
inline const QImage& keyGS() { return carvelle::Pictures::Book().keyGS(); }
inline const QImage& OctaveLG127() { return carvelle::Pictures::Book().OctaveLG127(); }
inline const QImage& UOct127() { return carvelle::Pictures::Book().UOct127(); }
inline const QImage& UOct127Drk() { return carvelle::Pictures::Book().UOct127Drk(); }
inline const QImage& SideWoodL() { return carvelle::Pictures::Book().SideWoodL(); }
inline const QImage& SideWoodR() { return carvelle::Pictures::Book().SideWoodR(); }
inline const QImage& MorphPic() { return carvelle::Pictures::Book().MorphPic(); }
inline const QImage& AppSplash() { return carvelle::Pictures::Book().AppSplash(); }
inline const QImage& AppSplashMask() { return carvelle::Pictures::Book().AppSplashMask(); }
