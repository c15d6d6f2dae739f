#pragma once

#include <QImage>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <memory>

namespace carvelle {

// The pictures every window paints its controls from, and the knob film.
//
// Each picture is drawn by our own code the first time it is asked for and
// kept while the book lives; every caller gets the same object. main() makes
// one book for the run, before anything that paints, and hands it to the
// painters; each test makes or is handed its own. Pictures are reached
// through the accessor named after them (MoLCD(), ParGBack() ...) or by
// name through Get. All of this runs on the thread that made the book; only
// the drawing of pictures named to BeginDrawing runs ahead on a worker.
class PictureBook {
 public:
  PictureBook();
  // Waits for a worker still drawing.
  ~PictureBook();
  PictureBook(const PictureBook&) = delete;
  PictureBook& operator=(const PictureBook&) = delete;

  // The picture called `name` (for example "MoLCD"), drawn on first use. An
  // unknown name gives a null picture. The reference stays valid while the
  // book lives; Reset() empties the picture until it is asked for again.
  const QImage& Get(QStringView name);

  // Every picture name, in a fixed order.
  const QStringList& Names() const;

  // The knob film: every knob position side by side, with transparency,
  // built at start-up from the basicres data file (KnobFilm::BuildKnobFilm):
  // Pictures::kKnobFrames frames of Pictures::kKnobFrameSize square in one
  // row, frame 0 for the lowest value. A null picture until it is built;
  // Reset() keeps it.
  const QImage& KnobFilm() const;
  void SetKnobFilm(QImage film);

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
  // was given and the caller did not claim; they stay to be taken in.
  // Called before the application object goes away.
  void FinishDrawing();

  // How many pictures the book has drawn so far, on either thread (tests).
  int DrawnCountForTesting() const;

  // Forgets every picture drawn, and every picture drawn ahead (tests).
  void Reset();

  // The accessors, one per picture, named after the picture.

  // Program lists and displays.
  const QImage& MoLCD();
  const QImage& MoLCDSm();
  const QImage& Plistrow();
  const QImage& LcdLogo();
  const QImage& SendPhUp();

  // Parameter controls.
  const QImage& ParGBack();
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

 private:
  struct Registry;

  // The picture in slot `index` of the table, drawn on first use.
  const QImage& At(std::size_t index);

  std::unique_ptr<Registry> registry_;
};

}  // namespace carvelle
