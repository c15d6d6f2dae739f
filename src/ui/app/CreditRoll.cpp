/*
 * Composes the splash picture, lays it out as intro or about box, and rolls credits over it.
 * LayOut serves both: it has InitSplash build splash_image, places the parts around it and starts
 * the timers. Each roll tick has the canvas copy its piece of splash_image and write the shifted
 * lines on top, so the two classes share that image and the splash_left and splash_top beside it.
 * The intro ends by a chain of timers, whereas the about box ends by HideMe, through the OK button
 * or a second press.
 */
#include "ui/app/CreditRoll.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "pictures/PictureArt.h"
#include "pictures/Pictures.h"

namespace {

// One of the program's pictures drawn for the caller alone, not kept by
// the picture cache.
QImage DrawnOnce(QStringView name) {
  return carvelle::PictureArt::Draw(name, carvelle::Pictures::DesignSize(name));
}

constexpr QSize kCreditSize(166, 61);
// Periods in milliseconds.
constexpr int kStartPeriod = 400;
// At 3 pixels a frame, 80 ms gives 37.5 pixels a second and the about box's 120 ms gives 25. The
// intro has time for about 30 frames, a shift of 90 pixels, which is only part of the list.
constexpr int kIntroCreditPeriod = 80;
constexpr int kAboutCreditPeriod = 120;
constexpr int kClosePeriod = 150;
// The tick of the start timer that ends the intro (at 2400 ms).
constexpr int kIntroTicks = 6;

}  // namespace

ScrollingCredits::ScrollingCredits(CreditRoll* panel)
    : QWidget(panel),
      panel_(panel),
      picture_(kCreditSize, QImage::Format_ARGB32_Premultiplied),
      credits_(CreditLines()) {
  setObjectName("Credlab");
  resize(kCreditSize);
  picture_.fill(Qt::black);
  // Qt may skip erasing the background, because picture_ has the widget's size and covers it all
  // in paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QStringList ScrollingCredits::CreditLines() {
  return {"Special thanks to:",
          "",
          "The Qt Project",
          "The RtMidi developers",
          "The GoogleTest team",
          "The Debian community",
          "The Liberation team",
          "Our beta testers",
          "Every bug reporter",
          "Sound designers",
          "Synth user groups",
          "Our families and friends",
          "",
          ""};
}

void ScrollingCredits::TakeSplashRegion(int left, int top) {
  // A fresh image drops the last frame of an earlier show, so the canvas starts as bare splash
  // until the first roll tick. The splash must be composed by now.
  picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  picture_.fill(Qt::black);
  QPainter painter(&picture_);
  painter.drawImage(QPoint(0, 0), panel_->Splash(), QRect(QPoint(left, top), size()));
}

void ScrollingCredits::DrawNextFrame() {
  DrawCredits();
  update();
}

void ScrollingCredits::DrawCredits() {
  QPainter painter(&picture_);
  picture_.fill(Qt::black);
  // Turns the canvas's place in the panel back into splash coordinates: LayOut puts it at
  // splash_left + 468, so this gives 468 again. splash_left and splash_top must match where image_
  // lies, or the copied piece would not join up with the splash around it.
  const QPoint source(x() - panel_->splash_left, y() - panel_->splash_top);
  painter.drawImage(QPoint(0, 0), panel_->Splash(), QRect(source, size()));
  painter.setFont(LineFont());
  painter.setPen(Qt::white);
  for (int i = 0; i < credits_.size(); ++i)
    painter.drawText(kLineLeft, 16 * i - scroll_offset + 25, credits_[i]);
  // 3.5 truncated: the text moves up 3 pixels per frame, as intended.
  scroll_offset = static_cast<int>(scroll_offset + 3.5);
}

QFont ScrollingCredits::LineFont() const {
  QFont italic = font();
  // A size in pixels keeps the text within the 16-pixel line step whatever the screen's DPI.
  italic.setPixelSize(13);
  italic.setItalic(true);
  return italic;
}

void ScrollingCredits::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}

CreditRoll::CreditRoll(QWidget* host) : QWidget(host) {
  setObjectName("IntroPanel");
  setGeometry(0, 0, 300, 300);
  setVisible(false);

  intro_tick_timer_.setInterval(kStartPeriod);
  // A first value only: LayOut sets the period of the intro or the about box before it starts this
  // timer.
  roll_timer_.setInterval(30);
  close_timer_.setInterval(kClosePeriod);
  close_timer_.setSingleShot(true);
  connect(&intro_tick_timer_, &QTimer::timeout, this, &CreditRoll::IntroTickTimerAction);
  connect(&roll_timer_, &QTimer::timeout, this, &CreditRoll::RollTimerAction);
  connect(&close_timer_, &QTimer::timeout, this, &CreditRoll::CloseTimerAction);
}

void CreditRoll::MakeParts() {
  // image_ stands for all the parts, so repeated calls make no duplicates. The parts are children
  // of the panel, which deletes them.
  if (image_ != nullptr) return;
  image_ = new QLabel(this);
  support_ = new QLabel("For software support and updates visit:", this);
  url_ = new QLabel(this);
  credits_label_ = new ScrollingCredits(this);
  ok_ = new QPushButton("OK", this);

  image_->setObjectName("SplImg");
  image_->setGeometry(135, 130, 313, 140);

  QFont arial("Arial");
  arial.setPixelSize(12);
  support_->setObjectName("SoftSupCap");
  support_->setFont(arial);
  support_->setAlignment(Qt::AlignCenter);
  support_->setGeometry(137, 172, 299, 21);
  support_->hide();

  QFont address = arial;
  address.setPixelSize(14);
  address.setBold(true);
  address.setUnderline(true);
  url_->setObjectName("URLCAP");
  url_->setFont(address);
  url_->setAlignment(Qt::AlignCenter);
  url_->setGeometry(137, 193, 299, 21);
  url_->setCursor(MousePointerCross());
  // QLabel has no signal for a mouse press, so the panel's eventFilter looks for it.
  url_->installEventFilter(this);
  url_->hide();

  credits_label_->move(468, 178);

  ok_->setObjectName("KvoButOK");
  ok_->setGeometry(428, 296, 80, 22);
  ok_->setAutoDefault(false);
  ok_->hide();
  connect(ok_, &QPushButton::clicked, this, &CreditRoll::OkClicked);
}

void CreditRoll::SetPictures(const QImage& splash, const QImage& mask) {
  splash_ = splash;
  splash_mask_ = mask;
  // Dropping the composed splash makes the next InitSplash build it from the new pictures.
  splash_image = QImage();
  splash_handed_in_ = true;
}

void CreditRoll::LetSplashGo() {
  // InitSplash frees the handed-in sources once they are composed, so their result could not be
  // built a second time.
  if (splash_handed_in_) return;
  // The label's pixmap shares the pixels, so both holders must let go before the memory is freed.
  if (image_ != nullptr) image_->clear();
  splash_image = QImage();
}

QString CreditRoll::HelpLinkText() { return QStringLiteral("Carvelle Help, inside the program"); }

QString CreditRoll::CopyrightNotice() {
  return QStringLiteral("\u00A9 2026 the Carvelle authors");
}

void CreditRoll::InitSplash() {
  MakeParts();
  url_->setText(HelpLinkText());
  if (!splash_image.isNull()) return;
  // Composed once, in the splash's own pixels: the splash is opaque.
  splash_image = (splash_.isNull() ? DrawnOnce(u"appSplash") : std::move(splash_))
            .convertToFormat(QImage::Format_ARGB32);
  // A moved-from image is only sure to be valid, so it is made null for the isNull test of the
  // next composing.
  splash_ = QImage();
  {
    // The mask sets the splash's shape: black opaque, white transparent.
    const QImage grey = (splash_mask_.isNull() ? DrawnOnce(u"appSplash_mask") : splash_mask_)
                            .convertToFormat(QImage::Format_Grayscale8);
    splash_mask_ = QImage();
    // Rows and columns stop at the smaller picture; beyond the mask the splash keeps its own
    // alpha. The shade is inverted into alpha: 0 gives 255, 64 gives 191 and 255 gives 0. This
    // needs plain ARGB32, where the colours are not scaled by alpha.
    for (int y = 0; y < std::min(splash_image.height(), grey.height()); ++y) {
      auto* pixels = reinterpret_cast<QRgb*>(splash_image.scanLine(y));
      const uchar* shades = grey.constScanLine(y);
      for (int x = 0; x < std::min(splash_image.width(), grey.width()); ++x) {
        pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), 255 - shades[x]);
      }
    }
  }
  {
    // The text comes after the mask, which would otherwise overwrite the alpha of its pixels. The
    // y passed to drawText is the baseline.
    QPainter painter(&splash_image);
    QFont text_font = font();
    text_font.setPixelSize(12);
    text_font.setBold(true);
    painter.setFont(text_font);
    painter.setPen(QColor(224, 224, 224));
    painter.drawText(kVersionLeft, kVersionTop,
                     "Version. " + QCoreApplication::applicationVersion());
    painter.drawText(kCopyrightLeft, kCopyrightTop, CopyrightNotice());
  }
  // In the format the screen shows, converted in place, so that the label's
  // pixmap shares these pixels instead of holding a copy.
  splash_image = std::move(splash_image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void CreditRoll::LayOut(int width, int height, bool about) {
  InitSplash();
  // Both offsets turn negative when the splash is larger than the panel, which then crops it on
  // both sides: a panel 5 pixels narrower gives -2.
  splash_left = (width - splash_image.width()) / 2;  // truncated toward zero
  splash_top = (height - splash_image.height()) / 2;
  setGeometry(0, 0, width, height);
  credits_label_->move(splash_left + kCreditsLeft, splash_top + kCreditsTop);
  credits_label_->TakeSplashRegion(kCreditsLeft, kCreditsTop);
  if (about && support_->styleSheet().isEmpty()) {
    // Their colours, given when the about box first shows: the intro has
    // no use for the style sheet machinery.
    support_->setStyleSheet("color: white;");
    url_->setStyleSheet("color: rgb(140, 198, 255);");
  }
  support_->setVisible(about);
  url_->setVisible(about);
  ok_->setVisible(about);
  if (about) {
    support_->move(splash_left + kSupportCaptionLeft, splash_top + kSupportCaptionTop);
    url_->move(splash_left + kUrlCaptionLeft, splash_top + kUrlCaptionTop);
    ok_->move(splash_left + kOkButtonLeft, splash_top + kOkButtonTop);
  }
  credits_label_->scroll_offset = 0;
  image_->setGeometry(splash_left, splash_top, splash_image.width(), splash_image.height());
  image_->setPixmap(QPixmap::fromImage(splash_image));
  // The splash has to lie beneath its siblings: the canvas, the captions and the button.
  image_->lower();
  if (about) {
    // Presses made during the intro must not count towards closing the about box.
    double_clicks = 0;
    about_on = true;
  }
  setVisible(true);
  raise();
  if (about) {
    roll_timer_.setInterval(kAboutCreditPeriod);
    roll_timer_.start();
  } else {
    roll_timer_.setInterval(kIntroCreditPeriod);
    intro_tick_timer_.start();
    roll_timer_.start();
  }
}

void CreditRoll::ShowIntro(int width, int height) { LayOut(width, height, false); }

void CreditRoll::ShowAbout(int width, int height) { LayOut(width, height, true); }

void CreditRoll::HideMe() {
  setVisible(false);
  LetSplashGo();
  setGeometry(-100, -1000, 10, 10);
  double_clicks = 0;
  // The roll has nothing to show while hidden; the intro's own timers run on.
  roll_timer_.stop();
}

// At the sixth tick the credits stand still, and the splash stays up while close_timer_ runs.
// HideMe does not stop this timer, so both signals still go out when the intro is closed early.
void CreditRoll::IntroTickTimerAction() {
  ++g3;
  if (g3 != kIntroTicks) return;
  intro_tick_timer_.stop();
  roll_timer_.stop();
  close_timer_.start();
  emit MainWindowDue();
}

void CreditRoll::RollTimerAction() { CreditsLabel()->DrawNextFrame(); }

void CreditRoll::CloseTimerAction() {
  emit FirstRequestDue();
  setVisible(false);
  LetSplashGo();
}

void CreditRoll::OkClicked() { HideMe(); }

void CreditRoll::UrlcapMouseDown() { emit HelpRequested(); }

void CreditRoll::mousePressEvent(QMouseEvent* event) {
  // Qt's default double-click handler calls this too, so a double click also counts as two
  // presses. The first press gives 1 and leaves the about box open; the second gives 2 and closes
  // it.
  ++double_clicks;
  if (about_on && double_clicks > 1) HideMe();
  event->accept();
}

bool CreditRoll::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the press here; otherwise the label would pass it on to mousePressEvent,
  // where it would count towards closing the box.
  if (watched == url_ && event->type() == QEvent::MouseButtonPress) {
    UrlcapMouseDown();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
