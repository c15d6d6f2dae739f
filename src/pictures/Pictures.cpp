#include "pictures/Pictures.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "pictures/PictureArt.h"
#include "pictures/PictureBook.h"

namespace carvelle::Pictures {

namespace {

enum class Kind : uint8_t { kPng, kBmp };

struct Entry {
  std::u16string_view name;
  Kind kind;
  int width;
  int height;
  const char* file = nullptr;  // when the file is not named after the picture
};

// Every picture, with the size the windows that draw it rely on: the places
// they are drawn at, the regions cut out of them and the strips stretched
// from them.
constexpr Entry kTable[] = {
      // Displays and lists: at least 240 wide and as high as the tallest row.
      {u"MoLCD", Kind::kBmp, 240, 62},
      {u"MoLCD_sm", Kind::kBmp, 240, 32},
      {u"Plistrow", Kind::kBmp, 208, 46},
      {u"LcdLogo", Kind::kBmp, 200, 80},
      {u"SendPh_up", Kind::kPng, 14, 14},
      // Panels: controls copy their region from the top-left of the tile.
      {u"ParGBack", Kind::kBmp, 1000, 340},
      {u"Img_Group_PX", Kind::kBmp, 50, 172},
      {u"Px_Label_Cnt", Kind::kBmp, 300, 21},
      {u"LabelBoxL", Kind::kPng, 40, 18},
      {u"LabelBoxR", Kind::kPng, 14, 18},
      {u"Kticks", Kind::kBmp, 56, 56},
      {u"Kticks_m", Kind::kBmp, 56, 56},
      // Lamps.
      {u"IledR01", Kind::kPng, 12, 12, "IledR0.png"},
      {u"IledR11", Kind::kPng, 12, 12, "IledR1.png"},
      {u"IledR21", Kind::kPng, 12, 12, "IledR2.png"},
      {u"LED_lphp0", Kind::kBmp, 21, 12},
      {u"LED_lphp1", Kind::kBmp, 21, 12},
      {u"LED_Rect0", Kind::kPng, 20, 12},
      {u"LED_Rect1", Kind::kPng, 20, 12},
      {u"LED_px_sqr_0", Kind::kBmp, 22, 22},
      {u"LED_px_sqr_1", Kind::kBmp, 22, 22},
      {u"LED_px_rect_0", Kind::kBmp, 35, 22},
      {u"LED_px_rect_1", Kind::kBmp, 35, 22},
      {u"LED_px_rect_2", Kind::kBmp, 35, 22},
      {u"LED_Ch0", Kind::kBmp, 20, 12},
      {u"LED_Ch1", Kind::kBmp, 20, 12},
      {u"FiltLED_0", Kind::kBmp, 12, 12},
      {u"FiltLED_1", Kind::kBmp, 12, 12},
      // LED strips, at the size of the controls that show them.
      {u"StripLed_ArpM", Kind::kBmp, 80, 80},
      {u"StripLed_ArpO", Kind::kBmp, 80, 54},
      {u"StripLed_GlideM", Kind::kBmp, 80, 72},
      {u"StripLed_LFOSh", Kind::kBmp, 70, 78},
      {u"StripLed_oShape", Kind::kBmp, 74, 70},
      {u"StripLed_TmSig", Kind::kBmp, 138, 114},
      {u"EnvBkNew", Kind::kPng, 200, 58},
      {u"EnvNew", Kind::kPng, 258, 71},
      // Group titles: the panels centre them by these widths.
      {u"pxf_amp", Kind::kBmp, 115, 16},
      {u"pxf_arp", Kind::kBmp, 56, 16},
      {u"pxf_clk", Kind::kBmp, 60, 16},
      {u"pxf_cntr", Kind::kBmp, 117, 16},
      {u"pxf_env3", Kind::kBmp, 129, 16},
      {u"pxf_env4", Kind::kBmp, 130, 16},
      {u"pxf_fx1", Kind::kBmp, 98, 16},
      {u"pxf_fx2", Kind::kBmp, 102, 16},
      {u"pxf_glide", Kind::kBmp, 72, 16},
      {u"pxf_ins1", Kind::kBmp, 130, 16},
      {u"pxf_ins2", Kind::kBmp, 130, 16},
      {u"pxf_lfo1", Kind::kBmp, 65, 16},
      {u"pxf_lfo2", Kind::kBmp, 71, 16},
      {u"pxf_lfo3", Kind::kBmp, 70, 16},
      {u"pxf_lfo4", Kind::kBmp, 68, 16},
      {u"pxf_lpf", Kind::kBmp, 172, 16},
      {u"pxf_misc", Kind::kBmp, 60, 16},
      {u"pxf_mix", Kind::kBmp, 77, 16},
      {u"pxf_osc", Kind::kBmp, 126, 16},
      {u"pxf_seq", Kind::kBmp, 110, 16},
      {u"pxf_uni", Kind::kBmp, 91, 16},
      // Button skins: the left piece is drawn at its own size from x 0, the
      // right piece closes the button (10 pixels; 3 for the second skin).
      {u"ButtSlvL", Kind::kPng, 400, 15},
      {u"ButtSlvR", Kind::kPng, 10, 15},
      {u"ButtSlvL18", Kind::kPng, 400, 18},
      {u"ButtSlvR18", Kind::kPng, 10, 18},
      {u"ButtDjL", Kind::kPng, 300, 18},
      {u"ButtDjR", Kind::kPng, 3, 18},
      {u"msButtSlvL", Kind::kPng, 400, 16},
      {u"msButtSlvR", Kind::kPng, 10, 16},
      {u"msButtSlvL18", Kind::kPng, 400, 18},
      {u"msButtSlvR18", Kind::kPng, 10, 18},
      {u"Arrowleft", Kind::kPng, 28, 31},
      {u"Arrowright", Kind::kPng, 28, 31},
      {u"SliderVBlue", Kind::kBmp, 18, 90},
      {u"ThumbBlue", Kind::kBmp, 12, 16},
      // Scroll bars: caps 16 x 16, thumbs 42 long.
      {u"Top_Ver", Kind::kPng, 16, 16},
      {u"Bottom_Ver", Kind::kPng, 16, 16},
      {u"Left_Hor", Kind::kPng, 16, 16},
      {u"right_Hor", Kind::kPng, 16, 16},
      {u"Thumb_Ver", Kind::kBmp, 16, 42},
      {u"Thumb_Hor", Kind::kBmp, 42, 16},
      // The sequencer's bars: caps of two 18 x 18 frames (released, pressed).
      {u"Scroll_Slv_VT", Kind::kPng, 36, 18},
      {u"Scroll_Slv_VB", Kind::kPng, 36, 18},
      {u"Scroll_Slv_HL", Kind::kPng, 36, 18},
      {u"Scroll_Slv_HR", Kind::kPng, 36, 18},
      {u"Scroll_Slv_V", Kind::kPng, 18, 60},
      {u"Scroll_Slv_H", Kind::kPng, 60, 18},
      // Keyboards.
      {u"SeqKeyImg", Kind::kBmp, 27, 120},
      {u"key_Au", Kind::kPng, 18, 92},
      {u"key_Ad", Kind::kPng, 18, 92},
      {u"key_Bu", Kind::kPng, 18, 92},
      {u"key_Bd", Kind::kPng, 18, 92},
      {u"key_Cu", Kind::kPng, 18, 92},
      {u"key_Cd", Kind::kPng, 18, 92},
      {u"key_Du", Kind::kPng, 18, 92},
      {u"key_Dd", Kind::kPng, 18, 92},
      {u"key_Eu", Kind::kPng, 18, 92},
      {u"key_Ed", Kind::kPng, 18, 92},
      {u"key_Fu", Kind::kPng, 18, 92},
      {u"key_Fd", Kind::kPng, 18, 92},
      {u"key_Gu", Kind::kPng, 18, 92},
      {u"key_Gd", Kind::kPng, 18, 92},
      {u"key_Su", Kind::kBmp, 11, 63},
      {u"key_Sd", Kind::kBmp, 11, 63},
      {u"keyGB", Kind::kBmp, 9, 48},
      {u"keyGC", Kind::kBmp, 9, 48},
      {u"keyGD", Kind::kBmp, 9, 48},
      {u"keyGS", Kind::kBmp, 8, 29},
      {u"OctaveLG127", Kind::kBmp, 677, 48},
      {u"uOct127", Kind::kBmp, 268, 18},
      {u"uOct127drk", Kind::kBmp, 268, 18},
      // Main window, pad and splash.
      {u"SideWood_L", Kind::kPng, 33, 1200},
      {u"SideWood_R", Kind::kPng, 33, 1200},
      {u"morphpic", Kind::kPng, 607, 170},
      {u"appSplash", Kind::kBmp, 720, 600, "Zizirar I standalone Splash.bmp"},
      {u"appSplash_mask", Kind::kBmp, 720, 600, "Zizirar I standalone Splash mask.bmp"},
};
constexpr size_t kPictureCount = std::size(kTable);

constexpr size_t kNotFound = static_cast<size_t>(-1);

size_t IndexOf(QStringView name) {
  for (size_t i = 0; i < kPictureCount; ++i) {
    if (name == QStringView(kTable[i].name)) return i;
  }
  return kNotFound;
}

// The table slot of a picture the code names; a name that is not in the
// table does not compile.
consteval size_t SlotOf(std::u16string_view name) {
  for (size_t i = 0; i < kPictureCount; ++i) {
    if (kTable[i].name == name) return i;
  }
  throw "no picture of that name";
}

const Entry* Find(QStringView name) {
  const size_t i = IndexOf(name);
  return i == kNotFound ? nullptr : &kTable[i];
}

// Pictures being drawn ahead on a worker (BeginDrawing) until the GUI
// thread takes them in. Each entry's step moves under `mutex` only:
// kQueued -> kDrawing -> kDrawn on the worker, and back to kNone when the
// GUI thread takes the picture (or claims a queued entry to draw it
// itself), so every picture is drawn by exactly one of the two.
struct EarlyDrawing {
  enum class Step : uint8_t { kNone, kQueued, kDrawing, kDrawn };

  std::mutex mutex;
  std::condition_variable drawn;
  std::vector<Step> steps = std::vector<Step>(kPictureCount, Step::kNone);
  std::vector<QImage> pictures = std::vector<QImage>(kPictureCount);
  std::future<void> worker;
};

}  // namespace

QSize DesignSize(QStringView name) {
  const Entry* entry = Find(name);
  return entry ? QSize(entry->width, entry->height) : QSize();
}

QString FileName(QStringView name) {
  const Entry* entry = Find(name);
  if (entry == nullptr) return {};
  if (entry->file != nullptr) return QString::fromLatin1(entry->file);
  return name.toString() + QLatin1String(entry->kind == Kind::kPng ? ".png" : ".bmp");
}

int KnobFrameX(int frame) {
  assert(frame >= 0 && frame < kKnobFrames);
  return resource_layout::FilmFrameX(frame);
}

}  // namespace carvelle::Pictures

namespace carvelle {

using Pictures::EarlyDrawing;
using Pictures::IndexOf;
using Pictures::kNotFound;
using Pictures::kPictureCount;
using Pictures::kTable;
using Pictures::SlotOf;

// Everything a book keeps: the pictures drawn, those being drawn ahead, the
// knob film. Reached only on the thread that made the book; the worker is
// handed the object it draws for.
struct PictureBook::Registry {
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  // A drawing under way ends before anything it writes to goes.
  ~Registry() {
    if (early.worker.valid()) early.worker.wait();
  }

  // What PictureArt draws for table entry `index`. Safe on any thread.
  QImage DrawEntry(size_t index) {
    const Pictures::Entry& entry = kTable[index];
    drawn_count.fetch_add(1, std::memory_order_relaxed);
    return PictureArt::Draw(QStringView(entry.name), QSize(entry.width, entry.height));
  }

  // The worker: draws the queued entries in `order`, skipping any the
  // book's thread claimed in the meantime.
  void DrawAhead(const std::vector<size_t>& order) {
    using Step = EarlyDrawing::Step;
    for (const size_t index : order) {
      {
        std::lock_guard<std::mutex> lock(early.mutex);
        if (early.steps[index] != Step::kQueued) continue;
        early.steps[index] = Step::kDrawing;
      }
      QImage picture = DrawEntry(index);
      {
        std::lock_guard<std::mutex> lock(early.mutex);
        early.pictures[index] = std::move(picture);
        early.steps[index] = Step::kDrawn;
      }
      early.drawn.notify_all();
    }
  }

  // The picture the worker drew for entry `index`, waiting while it draws
  // it; nothing when the entry was not begun early or the worker has not
  // reached it yet (the entry is then taken off the worker's list).
  std::optional<QImage> TakeEarly(size_t index) {
    using Step = EarlyDrawing::Step;
    std::unique_lock<std::mutex> lock(early.mutex);
    early.drawn.wait(lock, [&] { return early.steps[index] != Step::kDrawing; });
    const Step step = std::exchange(early.steps[index], Step::kNone);
    if (step != Step::kDrawn) return std::nullopt;
    return std::exchange(early.pictures[index], QImage());
  }

  // One slot per table entry, inside this object, so references handed out
  // stay good while the book lives (a slot Reset() empties stays empty until
  // drawn again); an empty slot has not been drawn yet.
  std::array<QImage, kPictureCount> cache;
  EarlyDrawing early;
  // How many pictures have been drawn, on either thread.
  std::atomic<int> drawn_count{0};
  const QImage null;
  QImage knob_film;
  const QStringList names = [] {
    QStringList list;
    for (const Pictures::Entry& e : kTable) {
      list << QString::fromUtf16(e.name.data(), static_cast<qsizetype>(e.name.size()));
    }
    return list;
  }();
};

PictureBook::PictureBook() : registry_(std::make_unique<Registry>()) {}

PictureBook::~PictureBook() = default;

const QImage& PictureBook::At(size_t index) {
  QImage& slot = registry_->cache[index];
  if (slot.isNull()) {
    std::optional<QImage> early = registry_->TakeEarly(index);
    QImage picture = early ? *std::move(early) : registry_->DrawEntry(index);
    // The tick scale carries its mask picture from the start.
    if (index == SlotOf(u"Kticks"))
      picture = PictureArt::WithMask(picture, At(SlotOf(u"Kticks_m")));
    slot = std::move(picture);
  }
  return slot;
}

const QImage& PictureBook::Get(QStringView name) {
  const size_t index = IndexOf(name);
  return index == kNotFound ? registry_->null : At(index);
}

const QStringList& PictureBook::Names() const { return registry_->names; }

const QImage& PictureBook::KnobFilm() const { return registry_->knob_film; }

void PictureBook::SetKnobFilm(QImage film) { registry_->knob_film = std::move(film); }

void PictureBook::BeginDrawing(const QStringList& names) {
  using Step = EarlyDrawing::Step;
  Registry& registry = *registry_;
  EarlyDrawing& early = registry.early;
  if (early.worker.valid() && early.worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  std::vector<size_t> order;
  {
    std::lock_guard<std::mutex> lock(early.mutex);
    for (const QString& name : names) {
      const size_t index = IndexOf(name);
      if (index == kNotFound || !registry.cache[index].isNull() || early.steps[index] != Step::kNone) continue;
      early.steps[index] = Step::kQueued;
      order.push_back(index);
    }
  }
  if (order.empty()) return;
  try {
    early.worker =
        std::async(std::launch::async, [&registry, order] { registry.DrawAhead(order); });
  } catch (const std::system_error&) {
    // No thread to be had: each picture is drawn where it is first asked for.
    std::lock_guard<std::mutex> lock(early.mutex);
    for (const size_t index : order) early.steps[index] = Step::kNone;
  }
}

int PictureBook::DrawnCountForTesting() const {
  return registry_->drawn_count.load(std::memory_order_relaxed);
}

void PictureBook::FinishDrawing() {
  EarlyDrawing& early = registry_->early;
  if (!early.worker.valid()) return;
  early.worker.wait();
  early.worker = std::future<void>();
}

void PictureBook::Reset() {
  FinishDrawing();
  EarlyDrawing& early = registry_->early;
  std::fill(early.steps.begin(), early.steps.end(), EarlyDrawing::Step::kNone);
  std::fill(early.pictures.begin(), early.pictures.end(), QImage());
  for (QImage& slot : registry_->cache) slot = QImage();
}

const QImage& PictureBook::MoLCD() { return At(SlotOf(u"MoLCD")); }
const QImage& PictureBook::MoLCDSm() { return At(SlotOf(u"MoLCD_sm")); }
const QImage& PictureBook::Plistrow() { return At(SlotOf(u"Plistrow")); }
const QImage& PictureBook::LcdLogo() { return At(SlotOf(u"LcdLogo")); }
const QImage& PictureBook::SendPhUp() { return At(SlotOf(u"SendPh_up")); }
const QImage& PictureBook::ParGBack() { return At(SlotOf(u"ParGBack")); }
const QImage& PictureBook::ImgGroupPx() { return At(SlotOf(u"Img_Group_PX")); }
const QImage& PictureBook::PxLabelCnt() { return At(SlotOf(u"Px_Label_Cnt")); }
const QImage& PictureBook::LabelBoxL() { return At(SlotOf(u"LabelBoxL")); }
const QImage& PictureBook::LabelBoxR() { return At(SlotOf(u"LabelBoxR")); }
const QImage& PictureBook::Kticks() { return At(SlotOf(u"Kticks")); }
const QImage& PictureBook::KticksM() { return At(SlotOf(u"Kticks_m")); }
const QImage& PictureBook::IledR01() { return At(SlotOf(u"IledR01")); }
const QImage& PictureBook::IledR11() { return At(SlotOf(u"IledR11")); }
const QImage& PictureBook::IledR21() { return At(SlotOf(u"IledR21")); }
const QImage& PictureBook::LedLphp0() { return At(SlotOf(u"LED_lphp0")); }
const QImage& PictureBook::LedLphp1() { return At(SlotOf(u"LED_lphp1")); }
const QImage& PictureBook::LedRect0() { return At(SlotOf(u"LED_Rect0")); }
const QImage& PictureBook::LedRect1() { return At(SlotOf(u"LED_Rect1")); }
const QImage& PictureBook::LedPxSqr0() { return At(SlotOf(u"LED_px_sqr_0")); }
const QImage& PictureBook::LedPxSqr1() { return At(SlotOf(u"LED_px_sqr_1")); }
const QImage& PictureBook::LedPxRect0() { return At(SlotOf(u"LED_px_rect_0")); }
const QImage& PictureBook::LedPxRect1() { return At(SlotOf(u"LED_px_rect_1")); }
const QImage& PictureBook::LedPxRect2() { return At(SlotOf(u"LED_px_rect_2")); }
const QImage& PictureBook::LedCh0() { return At(SlotOf(u"LED_Ch0")); }
const QImage& PictureBook::LedCh1() { return At(SlotOf(u"LED_Ch1")); }
const QImage& PictureBook::FiltLED0() { return At(SlotOf(u"FiltLED_0")); }
const QImage& PictureBook::FiltLED1() { return At(SlotOf(u"FiltLED_1")); }
const QImage& PictureBook::StripLedArpM() { return At(SlotOf(u"StripLed_ArpM")); }
const QImage& PictureBook::StripLedArpO() { return At(SlotOf(u"StripLed_ArpO")); }
const QImage& PictureBook::StripLedGlideM() { return At(SlotOf(u"StripLed_GlideM")); }
const QImage& PictureBook::StripLedLFOSh() { return At(SlotOf(u"StripLed_LFOSh")); }
const QImage& PictureBook::StripLedOShape() { return At(SlotOf(u"StripLed_oShape")); }
const QImage& PictureBook::StripLedTmSig() { return At(SlotOf(u"StripLed_TmSig")); }
const QImage& PictureBook::EnvBkNew() { return At(SlotOf(u"EnvBkNew")); }
const QImage& PictureBook::EnvNew() { return At(SlotOf(u"EnvNew")); }
const QImage& PictureBook::PxfAmp() { return At(SlotOf(u"pxf_amp")); }
const QImage& PictureBook::PxfArp() { return At(SlotOf(u"pxf_arp")); }
const QImage& PictureBook::PxfClk() { return At(SlotOf(u"pxf_clk")); }
const QImage& PictureBook::PxfCntr() { return At(SlotOf(u"pxf_cntr")); }
const QImage& PictureBook::PxfEnv3() { return At(SlotOf(u"pxf_env3")); }
const QImage& PictureBook::PxfEnv4() { return At(SlotOf(u"pxf_env4")); }
const QImage& PictureBook::PxfFx1() { return At(SlotOf(u"pxf_fx1")); }
const QImage& PictureBook::PxfFx2() { return At(SlotOf(u"pxf_fx2")); }
const QImage& PictureBook::PxfGlide() { return At(SlotOf(u"pxf_glide")); }
const QImage& PictureBook::PxfIns1() { return At(SlotOf(u"pxf_ins1")); }
const QImage& PictureBook::PxfIns2() { return At(SlotOf(u"pxf_ins2")); }
const QImage& PictureBook::PxfLfo1() { return At(SlotOf(u"pxf_lfo1")); }
const QImage& PictureBook::PxfLfo2() { return At(SlotOf(u"pxf_lfo2")); }
const QImage& PictureBook::PxfLfo3() { return At(SlotOf(u"pxf_lfo3")); }
const QImage& PictureBook::PxfLfo4() { return At(SlotOf(u"pxf_lfo4")); }
const QImage& PictureBook::PxfLpf() { return At(SlotOf(u"pxf_lpf")); }
const QImage& PictureBook::PxfMisc() { return At(SlotOf(u"pxf_misc")); }
const QImage& PictureBook::PxfMix() { return At(SlotOf(u"pxf_mix")); }
const QImage& PictureBook::PxfOsc() { return At(SlotOf(u"pxf_osc")); }
const QImage& PictureBook::PxfSeq() { return At(SlotOf(u"pxf_seq")); }
const QImage& PictureBook::PxfUni() { return At(SlotOf(u"pxf_uni")); }
const QImage& PictureBook::ButtSlvL() { return At(SlotOf(u"ButtSlvL")); }
const QImage& PictureBook::ButtSlvR() { return At(SlotOf(u"ButtSlvR")); }
const QImage& PictureBook::ButtSlvL18() { return At(SlotOf(u"ButtSlvL18")); }
const QImage& PictureBook::ButtSlvR18() { return At(SlotOf(u"ButtSlvR18")); }
const QImage& PictureBook::ButtDjL() { return At(SlotOf(u"ButtDjL")); }
const QImage& PictureBook::ButtDjR() { return At(SlotOf(u"ButtDjR")); }
const QImage& PictureBook::MsButtSlvL() { return At(SlotOf(u"msButtSlvL")); }
const QImage& PictureBook::MsButtSlvR() { return At(SlotOf(u"msButtSlvR")); }
const QImage& PictureBook::MsButtSlvL18() { return At(SlotOf(u"msButtSlvL18")); }
const QImage& PictureBook::MsButtSlvR18() { return At(SlotOf(u"msButtSlvR18")); }
const QImage& PictureBook::Arrowleft() { return At(SlotOf(u"Arrowleft")); }
const QImage& PictureBook::Arrowright() { return At(SlotOf(u"Arrowright")); }
const QImage& PictureBook::SliderVBlue() { return At(SlotOf(u"SliderVBlue")); }
const QImage& PictureBook::ThumbBlue() { return At(SlotOf(u"ThumbBlue")); }
const QImage& PictureBook::TopVer() { return At(SlotOf(u"Top_Ver")); }
const QImage& PictureBook::BottomVer() { return At(SlotOf(u"Bottom_Ver")); }
const QImage& PictureBook::LeftHor() { return At(SlotOf(u"Left_Hor")); }
const QImage& PictureBook::RightHor() { return At(SlotOf(u"right_Hor")); }
const QImage& PictureBook::ThumbVer() { return At(SlotOf(u"Thumb_Ver")); }
const QImage& PictureBook::ThumbHor() { return At(SlotOf(u"Thumb_Hor")); }
const QImage& PictureBook::ScrollSlvVt() { return At(SlotOf(u"Scroll_Slv_VT")); }
const QImage& PictureBook::ScrollSlvVb() { return At(SlotOf(u"Scroll_Slv_VB")); }
const QImage& PictureBook::ScrollSlvHl() { return At(SlotOf(u"Scroll_Slv_HL")); }
const QImage& PictureBook::ScrollSlvHr() { return At(SlotOf(u"Scroll_Slv_HR")); }
const QImage& PictureBook::ScrollSlvV() { return At(SlotOf(u"Scroll_Slv_V")); }
const QImage& PictureBook::ScrollSlvH() { return At(SlotOf(u"Scroll_Slv_H")); }
const QImage& PictureBook::SeqKeyImg() { return At(SlotOf(u"SeqKeyImg")); }
const QImage& PictureBook::KeyAu() { return At(SlotOf(u"key_Au")); }
const QImage& PictureBook::KeyAd() { return At(SlotOf(u"key_Ad")); }
const QImage& PictureBook::KeyBu() { return At(SlotOf(u"key_Bu")); }
const QImage& PictureBook::KeyBd() { return At(SlotOf(u"key_Bd")); }
const QImage& PictureBook::KeyCu() { return At(SlotOf(u"key_Cu")); }
const QImage& PictureBook::KeyCd() { return At(SlotOf(u"key_Cd")); }
const QImage& PictureBook::KeyDu() { return At(SlotOf(u"key_Du")); }
const QImage& PictureBook::KeyDd() { return At(SlotOf(u"key_Dd")); }
const QImage& PictureBook::KeyEu() { return At(SlotOf(u"key_Eu")); }
const QImage& PictureBook::KeyEd() { return At(SlotOf(u"key_Ed")); }
const QImage& PictureBook::KeyFu() { return At(SlotOf(u"key_Fu")); }
const QImage& PictureBook::KeyFd() { return At(SlotOf(u"key_Fd")); }
const QImage& PictureBook::KeyGu() { return At(SlotOf(u"key_Gu")); }
const QImage& PictureBook::KeyGd() { return At(SlotOf(u"key_Gd")); }
const QImage& PictureBook::KeySu() { return At(SlotOf(u"key_Su")); }
const QImage& PictureBook::KeySd() { return At(SlotOf(u"key_Sd")); }
const QImage& PictureBook::keyGB() { return At(SlotOf(u"keyGB")); }
const QImage& PictureBook::keyGC() { return At(SlotOf(u"keyGC")); }
const QImage& PictureBook::keyGD() { return At(SlotOf(u"keyGD")); }
const QImage& PictureBook::keyGS() { return At(SlotOf(u"keyGS")); }
const QImage& PictureBook::OctaveLG127() { return At(SlotOf(u"OctaveLG127")); }
const QImage& PictureBook::UOct127() { return At(SlotOf(u"uOct127")); }
const QImage& PictureBook::UOct127Drk() { return At(SlotOf(u"uOct127drk")); }
const QImage& PictureBook::SideWoodL() { return At(SlotOf(u"SideWood_L")); }
const QImage& PictureBook::SideWoodR() { return At(SlotOf(u"SideWood_R")); }
const QImage& PictureBook::MorphPic() { return At(SlotOf(u"morphpic")); }
const QImage& PictureBook::AppSplash() { return At(SlotOf(u"appSplash")); }
const QImage& PictureBook::AppSplashMask() { return At(SlotOf(u"appSplash_mask")); }

}  // namespace carvelle

// ParGBack is PictureArt's panel tile: PictureArt::kPanel throughout.
QColor ParGBackColour() { return QColor::fromRgba(carvelle::PictureArt::kPanel); }

void DrawParGBack(QPainter& p, QPoint at, const QRect& source) {
  constexpr const auto& entry = carvelle::Pictures::kTable[carvelle::Pictures::SlotOf(u"ParGBack")];
  constexpr QRect picture(QPoint(0, 0), QSize(entry.width, entry.height));
  const QRect inside = source & picture;
  if (inside.isEmpty()) return;
  p.fillRect(inside.translated(at - source.topLeft()), ParGBackColour());
}

QCursor MousePointerCross() { return QCursor(Qt::CrossCursor); }
