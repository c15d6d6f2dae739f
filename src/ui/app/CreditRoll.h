#pragma once

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class CreditRoll;

// The credit roll on the splash: lines scroll up 3 pixels per frame over
// the part of the splash beneath the canvas, once, without wrapping.
class ScrollingCredits : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollingCredits(CreditRoll* panel);

  // The credit lines: a heading, an empty line, ten thanks, two empty lines.
  static QStringList CreditLines();
  // The lines' font, and where each line starts.
  QFont LineFont() const;
  static constexpr int kLineLeft = 10;

  // Takes the splash region beneath the canvas, whose top-left corner lies
  // at (left, top) of the splash.
  void TakeSplashRegion(int left, int top);
  // Draws the next frame and repaints.
  void DrawNextFrame();

  int scroll_offset = 0;  // scroll offset in pixels
  const QImage& Frame() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawCredits();

  CreditRoll* panel_;
  QImage picture_;
  QStringList credits_;
};

// The intro and about panel, laid over the whole main window. At start-up
// it shows the splash with version, copyright and a short credit roll, then
// shows the main window (2400 ms) and asks for the instrument's edit buffer
// (2550 ms). As the about box it adds the support caption, the help link
// (which opens the help window, the README the program ships) and an OK
// button, and stays until closed.
// Owned by the main window.
class CreditRoll : public QWidget {
  Q_OBJECT

 public:
  explicit CreditRoll(QWidget* host);

  // The splash and its mask (black opaque, white transparent); the
  // program's own pictures unless replaced. Both are let go once composed.
  void SetPictures(const QImage& splash, const QImage& mask);

  void ShowIntro(int width, int height);
  void ShowAbout(int width, int height);
  void HideMe();

  // Timer actions; the timers only call these.
  void IntroTickTimerAction();
  void RollTimerAction();
  void CloseTimerAction();
  void OkClicked();
  void UrlcapMouseDown();

  // The composed splash, made when the panel shows and let go when it is
  // hidden (a splash handed in through SetPictures stays), and where it
  // lies in the panel.
  QImage splash_image;
  int splash_left = 0;
  int splash_top = 0;
  bool about_on = false;
  int double_clicks = 0;
  int g3 = 0;

  // The splash beneath the credit roll: the composed one, which is opaque
  // and bare of text there.
  const QImage& Splash() const { return splash_image; }
  // The panel's parts, made when it first shows (or one of these is asked
  // for): a start that never shows the panel before its first frame does
  // not make them first.
  ScrollingCredits* CreditsLabel() { return MakeParts(), credits_label_; }
  QLabel* SupportLabel() { return MakeParts(), support_; }
  QLabel* UrlCaption() { return MakeParts(), url_; }
  QPushButton* OkButton() { return MakeParts(), ok_; }
  QTimer& IntroTickTimer() { return intro_tick_timer_; }
  QTimer& RollTimer() { return roll_timer_; }
  QTimer& CloseTimer() { return close_timer_; }

  // Offsets in the splash; tuned to the splash picture.
  static constexpr int kVersionLeft = 192, kVersionTop = 202;
  static constexpr int kCopyrightLeft = 320, kCopyrightTop = 576;
  static constexpr int kCreditsLeft = 468, kCreditsTop = 178;
  static constexpr int kSupportCaptionLeft = 255, kSupportCaptionTop = 320;
  static constexpr int kUrlCaptionLeft = 255, kUrlCaptionTop = 341;
  static constexpr int kOkButtonLeft = 615, kOkButtonTop = 430;

  // The caption of the help link: a press on it asks for the help window.
  static QString HelpLinkText();
  static QString CopyrightNotice();

 signals:
  // The intro's end: the main window is to come forward, then (once) its
  // edit buffer request timer is to start.
  void MainWindowDue();
  void FirstRequestDue();
  // The about box's help link was pressed.
  void HelpRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeParts();
  void InitSplash();
  void LayOut(int width, int height, bool about);
  // Lets go of the composed splash while the panel is hidden: megabytes
  // that the next show composes again.
  void LetSplashGo();

  QImage splash_;
  QImage splash_mask_;
  bool splash_handed_in_ = false;  // SetPictures was called
  QLabel* image_ = nullptr;  // SplImg
  QLabel* support_ = nullptr;
  QLabel* url_ = nullptr;
  ScrollingCredits* credits_label_ = nullptr;
  QPushButton* ok_ = nullptr;
  QTimer intro_tick_timer_;
  QTimer roll_timer_;
  QTimer close_timer_;
};
