/*
 * Supplies the program's pictures by name, drawing each one in code on first request and keeping
 * it for later calls. A static table gives every picture its size and file name; Get looks in the
 * cache, then in the table, has PictureArt draw at the table's size and stores the result. The
 * size, name and file queries read the table alone and draw nothing. The global functions at the
 * end are shorthands for Get with a fixed name. Get and Reset share one map without a lock, so
 * calls from different threads must not overlap.
 */
#include "resources/Pictures.h"

#include <cassert>
#include <map>
#include <vector>

#include "resources/PictureArt.h"

namespace carvelle::Pictures {

namespace {

// Decides only the extension FileName gives; Get draws both kinds the same way.
enum class Kind : uint8_t { kPng, kBmp };

// One row of the picture table. Rows that leave out the last field get a null file, and FileName
// then builds the file name from the picture's name and kind.
struct Entry {
  // Both the lookup key and the cache key. It is UTF-16 so that Find can compare it with a
  // QStringView without converting.
  const char16_t* name;
  Kind kind;
  // Width and height are in pixels and are the size handed to PictureArt::Draw, so changing them
  // changes the picture itself as well as what DesignSize reports.
  int width;
  int height;
  const char* file = nullptr;  // when the file is not named after the picture
};

// Every picture, with the size the windows that draw it rely on: the places
// they are drawn at, the regions cut out of them and the strips stretched
// from them.
const std::vector<Entry>& Table() {
  // Built on the first call and never changed afterwards, so pointers into it stay good until the
  // program ends. A new picture needs a row here, or Get returns the null picture for its name.
  // Row order is also the order of Names().
  static const std::vector<Entry> table = {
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
      {u"SliderVBlue", Kind::kBmp, 20, 140},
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
      {u"key_Au", Kind::kPng, 18, 94},
      {u"key_Ad", Kind::kPng, 18, 94},
      {u"key_Bu", Kind::kPng, 18, 94},
      {u"key_Bd", Kind::kPng, 18, 94},
      {u"key_Cu", Kind::kPng, 18, 94},
      {u"key_Cd", Kind::kPng, 18, 94},
      {u"key_Du", Kind::kPng, 18, 94},
      {u"key_Dd", Kind::kPng, 18, 94},
      {u"key_Eu", Kind::kPng, 18, 94},
      {u"key_Ed", Kind::kPng, 18, 94},
      {u"key_Fu", Kind::kPng, 18, 94},
      {u"key_Fd", Kind::kPng, 18, 94},
      {u"key_Gu", Kind::kPng, 18, 94},
      {u"key_Gd", Kind::kPng, 18, 94},
      {u"key_Su", Kind::kBmp, 11, 63},
      {u"key_Sd", Kind::kBmp, 11, 63},
      {u"keyGB", Kind::kBmp, 9, 48},
      {u"keyGC", Kind::kBmp, 9, 48},
      {u"keyGD", Kind::kBmp, 9, 48},
      {u"keyGS", Kind::kBmp, 8, 28},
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
  return table;
}

// Goes through the table from the top and returns the first row whose name matches exactly, upper
// and lower case included, or null when there is none. The scan is linear, which matters little to
// Get because a cached picture never reaches it.
const Entry* Find(QStringView name) {
  for (const Entry& e : Table()) {
    if (name == QStringView(e.name)) return &e;
  }
  return nullptr;
}

// A node-based map: references handed out stay valid as pictures are added.
std::map<QString, QImage>& Cache() {
  // Created on first use, so it is ready even when a picture is asked for while other static
  // objects are being set up.
  static std::map<QString, QImage> cache;
  return cache;
}

// One shared empty image, so that Get can return a reference even for an unknown name. Callers can
// recognise it with isNull().
const QImage& Null() {
  static const QImage null;
  return null;
}

}  // namespace

// Returns the picture called `name`, drawn at most once between two calls of Reset. The reference
// points into the cache and stays valid until Reset, so a caller that needs the picture for longer
// must copy the QImage, which is cheap because its pixels are shared.
const QImage& Get(QStringView name) {
  std::map<QString, QImage>& cache = Cache();
  // The map needs a key that owns its text, since the caller's view may end before the cache does.
  const QString key = name.toString();
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  const Entry* entry = Find(name);
  // Unknown names are not stored, so a wrong name adds nothing to the cache and goes through the
  // table again on each call.
  if (entry == nullptr) return Null();
  // The table's size, not the caller's, goes to the drawing code, so one cached picture serves
  // every caller.
  QImage picture = PictureArt::Draw(name, QSize(entry->width, entry->height));
  // The tick scale carries its mask picture from the start.
  if (name == u"Kticks") picture = PictureArt::WithMask(picture, Get(u"Kticks_m"));
  // emplace returns the position of the stored picture and a flag; the reference must come from
  // that position, since the local picture has been moved from and is about to go.
  return cache.emplace(key, std::move(picture)).first->second;
}

// The names in table order, made once and then shared. Reset does not affect the list, since it
// comes from the table and not from the cache.
const QStringList& Names() {
  static const QStringList names = [] {
    QStringList list;
    for (const Entry& e : Table()) list << QString::fromUtf16(e.name);
    return list;
  }();
  return names;
}

// Answers from the table, so a window can be laid out before its pictures are drawn. An unknown
// name gives a default QSize, which is invalid (-1 by -1) and can be told apart with isValid().
QSize DesignSize(QStringView name) {
  const Entry* entry = Find(name);
  return entry ? QSize(entry->width, entry->height) : QSize();
}

// The file name that belongs to a picture, without a folder, or an empty string for an unknown
// name. An explicit name in the table wins: IledR01 gives "IledR0.png". Otherwise the extension
// follows the kind: MoLCD gives "MoLCD.bmp" and EnvNew gives "EnvNew.png".
QString FileName(QStringView name) {
  const Entry* entry = Find(name);
  if (entry == nullptr) return {};
  if (entry->file != nullptr) return QString::fromLatin1(entry->file);
  return name.toString() + QLatin1String(entry->kind == Kind::kPng ? ".png" : ".bmp");
}

// Left edge of a knob frame in the film. Frames are 60 pixels apart, except that the step after
// each of frames 6, 18, 30, 42 and 54 is 59. Frame 6 starts at 360, frame 7 at 420 - 1 = 419, and
// frame 31 at 1860 - 3 = 1857.
int KnobFrameX(int frame) {
  // The check disappears when NDEBUG is defined, so keeping the frame in range is the caller's
  // duty.
  assert(frame >= 0 && frame < kKnobFrames);
  int below = 0;
  for (const int threshold : {6, 18, 30, 42, 54}) {
    // Strictly less: a threshold frame keeps its own place, and the lost pixel shows from the next
    // frame on.
    if (threshold < frame) ++below;
  }
  return 60 * frame - below;
}

// Forgets every drawn picture, so the next Get draws it anew. All references returned by Get, and
// by the functions below, end here, apart from the null picture, which lives outside the cache.
void Reset() {
  Cache().clear();
}

}  // namespace carvelle::Pictures

using carvelle::Pictures::Get;

// These functions sit outside the namespace, so drawing code can call them by the bare picture
// name. The text passed to Get must match a table row exactly: a misspelt name still compiles and
// shows up only as an empty picture.
const QImage& MoLCD() { return Get(u"MoLCD"); }
const QImage& MoLCD_sm() { return Get(u"MoLCD_sm"); }
const QImage& Plistrow() { return Get(u"Plistrow"); }
const QImage& LcdLogo() { return Get(u"LcdLogo"); }
const QImage& SendPh_up() { return Get(u"SendPh_up"); }
const QImage& ParGBack() { return Get(u"ParGBack"); }
const QImage& Img_Group_PX() { return Get(u"Img_Group_PX"); }
const QImage& Px_Label_Cnt() { return Get(u"Px_Label_Cnt"); }
const QImage& LabelBoxL() { return Get(u"LabelBoxL"); }
const QImage& LabelBoxR() { return Get(u"LabelBoxR"); }
// Comes with its mask already applied by Get, so callers need not combine it with Kticks_m.
const QImage& Kticks() { return Get(u"Kticks"); }
const QImage& Kticks_m() { return Get(u"Kticks_m"); }
// The lamp names here end in an extra 1 that the file names lack; lookups go by the picture name,
// and only FileName knows the other.
const QImage& IledR01() { return Get(u"IledR01"); }
const QImage& IledR11() { return Get(u"IledR11"); }
const QImage& IledR21() { return Get(u"IledR21"); }
const QImage& LED_lphp0() { return Get(u"LED_lphp0"); }
const QImage& LED_lphp1() { return Get(u"LED_lphp1"); }
const QImage& LED_Rect0() { return Get(u"LED_Rect0"); }
const QImage& LED_Rect1() { return Get(u"LED_Rect1"); }
const QImage& LED_px_sqr_0() { return Get(u"LED_px_sqr_0"); }
const QImage& LED_px_sqr_1() { return Get(u"LED_px_sqr_1"); }
const QImage& LED_px_rect_0() { return Get(u"LED_px_rect_0"); }
const QImage& LED_px_rect_1() { return Get(u"LED_px_rect_1"); }
const QImage& LED_px_rect_2() { return Get(u"LED_px_rect_2"); }
const QImage& LED_Ch0() { return Get(u"LED_Ch0"); }
const QImage& LED_Ch1() { return Get(u"LED_Ch1"); }
const QImage& FiltLED_0() { return Get(u"FiltLED_0"); }
const QImage& FiltLED_1() { return Get(u"FiltLED_1"); }
const QImage& StripLed_ArpM() { return Get(u"StripLed_ArpM"); }
const QImage& StripLed_ArpO() { return Get(u"StripLed_ArpO"); }
const QImage& StripLed_GlideM() { return Get(u"StripLed_GlideM"); }
const QImage& StripLed_LFOSh() { return Get(u"StripLed_LFOSh"); }
const QImage& StripLed_oShape() { return Get(u"StripLed_oShape"); }
const QImage& StripLed_TmSig() { return Get(u"StripLed_TmSig"); }
const QImage& EnvBkNew() { return Get(u"EnvBkNew"); }
const QImage& EnvNew() { return Get(u"EnvNew"); }
const QImage& pxf_amp() { return Get(u"pxf_amp"); }
const QImage& pxf_arp() { return Get(u"pxf_arp"); }
const QImage& pxf_clk() { return Get(u"pxf_clk"); }
const QImage& pxf_cntr() { return Get(u"pxf_cntr"); }
const QImage& pxf_env3() { return Get(u"pxf_env3"); }
const QImage& pxf_env4() { return Get(u"pxf_env4"); }
const QImage& pxf_fx1() { return Get(u"pxf_fx1"); }
const QImage& pxf_fx2() { return Get(u"pxf_fx2"); }
const QImage& pxf_glide() { return Get(u"pxf_glide"); }
const QImage& pxf_ins1() { return Get(u"pxf_ins1"); }
const QImage& pxf_ins2() { return Get(u"pxf_ins2"); }
const QImage& pxf_lfo1() { return Get(u"pxf_lfo1"); }
const QImage& pxf_lfo2() { return Get(u"pxf_lfo2"); }
const QImage& pxf_lfo3() { return Get(u"pxf_lfo3"); }
const QImage& pxf_lfo4() { return Get(u"pxf_lfo4"); }
const QImage& pxf_lpf() { return Get(u"pxf_lpf"); }
const QImage& pxf_misc() { return Get(u"pxf_misc"); }
const QImage& pxf_mix() { return Get(u"pxf_mix"); }
const QImage& pxf_osc() { return Get(u"pxf_osc"); }
const QImage& pxf_seq() { return Get(u"pxf_seq"); }
const QImage& pxf_uni() { return Get(u"pxf_uni"); }
const QImage& ButtSlvL() { return Get(u"ButtSlvL"); }
const QImage& ButtSlvR() { return Get(u"ButtSlvR"); }
const QImage& ButtSlvL18() { return Get(u"ButtSlvL18"); }
const QImage& ButtSlvR18() { return Get(u"ButtSlvR18"); }
const QImage& ButtDjL() { return Get(u"ButtDjL"); }
const QImage& ButtDjR() { return Get(u"ButtDjR"); }
const QImage& msButtSlvL() { return Get(u"msButtSlvL"); }
const QImage& msButtSlvR() { return Get(u"msButtSlvR"); }
const QImage& msButtSlvL18() { return Get(u"msButtSlvL18"); }
const QImage& msButtSlvR18() { return Get(u"msButtSlvR18"); }
const QImage& Arrowleft() { return Get(u"Arrowleft"); }
const QImage& Arrowright() { return Get(u"Arrowright"); }
const QImage& SliderVBlue() { return Get(u"SliderVBlue"); }
const QImage& ThumbBlue() { return Get(u"ThumbBlue"); }
const QImage& Top_Ver() { return Get(u"Top_Ver"); }
const QImage& Bottom_Ver() { return Get(u"Bottom_Ver"); }
const QImage& Left_Hor() { return Get(u"Left_Hor"); }
// The small first letter is part of the name, unlike in Left_Hor; since lookups mind the case,
// "Right_Hor" would find nothing.
const QImage& right_Hor() { return Get(u"right_Hor"); }
const QImage& Thumb_Ver() { return Get(u"Thumb_Ver"); }
const QImage& Thumb_Hor() { return Get(u"Thumb_Hor"); }
const QImage& Scroll_Slv_VT() { return Get(u"Scroll_Slv_VT"); }
const QImage& Scroll_Slv_VB() { return Get(u"Scroll_Slv_VB"); }
const QImage& Scroll_Slv_HL() { return Get(u"Scroll_Slv_HL"); }
const QImage& Scroll_Slv_HR() { return Get(u"Scroll_Slv_HR"); }
const QImage& Scroll_Slv_V() { return Get(u"Scroll_Slv_V"); }
const QImage& Scroll_Slv_H() { return Get(u"Scroll_Slv_H"); }
const QImage& SeqKeyImg() { return Get(u"SeqKeyImg"); }
const QImage& key_Au() { return Get(u"key_Au"); }
const QImage& key_Ad() { return Get(u"key_Ad"); }
const QImage& key_Bu() { return Get(u"key_Bu"); }
const QImage& key_Bd() { return Get(u"key_Bd"); }
const QImage& key_Cu() { return Get(u"key_Cu"); }
const QImage& key_Cd() { return Get(u"key_Cd"); }
const QImage& key_Du() { return Get(u"key_Du"); }
const QImage& key_Dd() { return Get(u"key_Dd"); }
const QImage& key_Eu() { return Get(u"key_Eu"); }
const QImage& key_Ed() { return Get(u"key_Ed"); }
const QImage& key_Fu() { return Get(u"key_Fu"); }
const QImage& key_Fd() { return Get(u"key_Fd"); }
const QImage& key_Gu() { return Get(u"key_Gu"); }
const QImage& key_Gd() { return Get(u"key_Gd"); }
const QImage& key_Su() { return Get(u"key_Su"); }
const QImage& key_Sd() { return Get(u"key_Sd"); }
const QImage& keyGB() { return Get(u"keyGB"); }
const QImage& keyGC() { return Get(u"keyGC"); }
const QImage& keyGD() { return Get(u"keyGD"); }
const QImage& keyGS() { return Get(u"keyGS"); }
const QImage& OctaveLG127() { return Get(u"OctaveLG127"); }
const QImage& uOct127() { return Get(u"uOct127"); }
const QImage& uOct127drk() { return Get(u"uOct127drk"); }
const QImage& SideWood_L() { return Get(u"SideWood_L"); }
const QImage& SideWood_R() { return Get(u"SideWood_R"); }
const QImage& morphpic() { return Get(u"morphpic"); }
// Unlike the tick scale, the splash is returned without its mask, so code that wants the shaped
// picture has to fetch appSplash_mask as well.
const QImage& appSplash() { return Get(u"appSplash"); }
const QImage& appSplash_mask() { return Get(u"appSplash_mask"); }

// Made on the first call and shared from then on. It is not part of the picture cache, so a
// reference to it outlives Reset.
const QCursor& MousePointer_Cross() {
  static const QCursor cursor(Qt::CrossCursor);
  return cursor;
}
