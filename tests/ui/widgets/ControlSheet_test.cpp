// Renders every drawn control in its states onto one sheet; with
// CARVELLE_SHOTS set the sheet is saved for a reviewer to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <utility>
#include <vector>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "pictures/PictureBook.h"
#include "support/FreshState.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/GroupSourceRow.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/MidiChannelSelector.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/SimpleLabel.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/ValueControl.h"

namespace {

// `args` come before the sheet in T's constructor.
template <typename T, typename... Args>
T* Place(QWidget* sheet, int x, int y, int w, int h, Args&&... args) {
  // The sheet goes last as the parent, so Qt deletes the control with the sheet. The returned
  // pointer is for setup only and must not be deleted or outlive the sheet.
  auto* control = new T(std::forward<Args>(args)..., sheet);
  control->setGeometry(x, y, w, h);
  return control;
}

// The same for a control that paints from the run's pictures, which come
// first in T's constructor.
template <typename T, typename... Args>
T* PlaceDrawn(QWidget* sheet, int x, int y, int w, int h, Args&&... args) {
  // The pictures go in ahead of the caller's own arguments and Place adds the sheet behind them,
  // giving the constructor order pictures, args, sheet.
  return Place<T>(sheet, x, y, w, h, carvelle_test::CurrentPictures(), std::forward<Args>(args)...);
}

// A grid whose cells show `caption`'s texts.
template <typename Grid>
class CaptionedGrid : public Grid {
 public:
  // The caption function is kept here and the rest is passed on to Grid. Since Place appends the
  // sheet, a ProgramGridCanvas receives pictures, exchange and sheet.
  template <typename... Args>
  explicit CaptionedGrid(QString (*caption)(int row, int column), Args&&... args)
      : Grid(std::forward<Args>(args)...), caption_(caption) {}
  // The text is fetched on every call and not stored, so a change in the banks shows up at the
  // next paint.
  QString CellCaption(int row, int column) const override { return caption_(row, column); }

 private:
  // A plain function pointer carries no state, so caption lambdas may not capture and reach the
  // session through CurrentSession().
  QString (*caption_)(int row, int column);
};

// The label belongs to the sheet, which deletes it, so no pointer is returned.
void Caption(QWidget* sheet, int x, int y, const QString& text) {
  auto* label = new QLabel(text, sheet);
  label->setStyleSheet("color: #9a9a9a; font-size: 10px;");
  label->move(x, y);
}

// Works in three stages: place the controls on a hidden sheet, show it and set the states that
// opening would reset, then grab the image and check two pixels.
TEST(ControlSheet, EveryControlInItsStates) {
  const char* names[] = {"Glass Pad", "Deep Bass", "Wind Choir", "Sync Lead",
                         "Bells",     "Pulse Arp", "Strings",    "Noise FX"};
  // These names go into the first bank of the shared session, where the grid captions read them
  // back while painting. The banks are renewed at the end of the test for that reason.
  for (int i = 0; i < 8; ++i) {
    carvelle_test::CurrentSession().banks()[0][i].SetNameA(names[i]);
  }
  QWidget sheet;
  sheet.resize(1000, 720);
  sheet.setAutoFillBackground(true);
  QPalette palette = sheet.palette();
  palette.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
  sheet.setPalette(palette);

  // Buttons shown pressed once the sheet is open (opening releases them).
  std::vector<CommandButton*> pressed;
  // Kept for after the show as well, because the first show clears a button's on state.
  std::vector<CommandButton*> toggles;

  // Command buttons: each style released and pressed.
  Caption(&sheet, 10, 4, "KvoBut 201 / 202 / 203 / 77 / 0 / 9, released and pressed");
  const int64_t styles[] = {201, 202, 203};
  for (int s = 0; s < 3; ++s) {
    for (int down = 0; down < 2; ++down) {
      // Released buttons stand at x 10 and pressed ones at x 120, with rows 24 apart from y 20.
      // The brightness check at the end reads the 201 pair at these positions, so moving them
      // means changing it too.
      auto* b = PlaceDrawn<CommandButton>(&sheet, 10 + down * 110, 20 + s * 24, 100, 18);
      b->SetMe(s == 2 ? "CATEGORY" : "VOICE", CommandButton::kRaiseChanged, styles[s]);
      if (down) pressed.push_back(b);
    }
  }
  // y 68 is 20 + 2 * 24, which lines this wider button up with the 203 row.
  auto* wide = PlaceDrawn<CommandButton>(&sheet, 230, 68, 180, 18);
  wide->SetMe("LIBRARIAN", CommandButton::kRaiseChanged, 203);
  for (int on = 0; on < 2; ++on) {
    auto* t = PlaceDrawn<CommandButton>(&sheet, 230 + on * 30, 20, 24, 18);
    t->SetMe(QString::number(on + 1), CommandButton::kRaiseChanged, 77);
    toggles.push_back(t);
  }
  // No SetMe here: the button keeps its default style, and its look comes from the fields set
  // below.
  for (int down = 0; down < 2; ++down) {
    auto* d = PlaceDrawn<CommandButton>(&sheet, 300 + down * 70, 20, 64, 18);
    d->caption_text = "Drawn";
    d->text_font_size = 11;
    d->justification = 1;
    d->text_top_offset = 2;
    d->back_colour = carvelle::Rgb(0x352E43);
    d->back_colour_down = carvelle::Rgb(0x202020);
    d->fore_colour = carvelle::Rgb(0xE0E0E0);
    d->up_frame = carvelle::Rgb(0x2D8CBA);
    if (down) pressed.push_back(d);
  }
  auto* framed = PlaceDrawn<CommandButton>(&sheet, 440, 20, 40, 40);
  framed->SetMe("", CommandButton::kRaiseChanged, 9);
  // Set after SetMe, so the style setup cannot overwrite the picture.
  framed->background_picture = carvelle_test::CurrentPictures().LedCh1();

  // Small buttons, arrow buttons.
  Caption(&sheet, 10, 96, "MSButton 16 / 18, pressed; ArrowButton left, right, pressed");
  for (int i = 0; i < 3; ++i) {
    auto* m = PlaceDrawn<TabButton>(&sheet, 10 + i * 205, 112, 198, 16);
    // Showing a child of a hidden parent does not put it on screen yet; it appears together with
    // the sheet.
    m->show();
    // The middle button alone uses 18, and the last repeats its caption in style 16, pressed.
    m->style_index = i == 1 ? 18 : 16;
    m->SetCaption(i == 0 ? "MIDI PORTS" : "MIDI IN - KEYBOARD CONTROLLER");
    m->down = i == 2;
  }
  for (int i = 0; i < 3; ++i) {
    auto* a = PlaceDrawn<ArrowButton>(&sheet, 640 + i * 45, 100, 34, 141);
    // Gives three variants: facing 0, facing 1, and facing 1 again with the arrow down.
    a->facing = i == 0 ? 0 : 1;
    a->arrow_down = i == 2;
  }

  // LED check boxes.
  Caption(&sheet, 10, 134, "LED check boxes off / on");
  // Each pass places one of all four check box kinds, first with value 0 (off) and then with 1
  // (on), shifted to the right.
  for (int on = 0; on < 2; ++on) {
    auto* l = PlaceDrawn<LedCheck>(&sheet, 10 + on * 150, 150, 138, 20);
    l->SetCaption("Auto Dump");
    l->SetValue(on);
    auto* g = PlaceDrawn<PlainLedCheck>(&sheet, 310 + on * 100, 153, 91, 13);
    g->fcolor = carvelle::Rgb(0xDDDDDD);
    g->SetCaption("Layer Sync");
    g->SetValue(on);
    auto* b = PlaceDrawn<LabelledLedCheck>(&sheet, 10 + on * 150, 176, 130, 16);
    b->caption_text = "Use Loaded Data";
    b->SetValue(on);
    auto* m = PlaceDrawn<LedOnlyCheck>(&sheet, 310 + on * 30, 174, 20, 20);
    m->SetValue(on);
  }

  // Channel selector, labels, group selector rows.
  Caption(&sheet, 10, 200, "MChannelClass, SimpleLabel opaque / transparent, GroupPrgClass");
  auto* channel = Place<MidiChannelSelector>(&sheet, 10, 216, 110, 18);
  channel->SetChannel(5);
  auto* all = Place<MidiChannelSelector>(&sheet, 130, 216, 110, 18);
  all->SetChannel(0);
  auto* start = Place<SimpleLabel>(&sheet, 250, 216, 46, 16);
  start->InitializeMe("12", "System", 12, true, 1, carvelle::Rgb(0x000000),
                      carvelle::Rgb(0xF3F3F3), false);
  auto* status = Place<SimpleLabel>(&sheet, 300, 216, 328, 16);
  // Same setup as the label before it apart from text, width and the last argument, which is the
  // opaque or transparent choice being compared.
  status->InitializeMe("No track selected. Select tracks 1 - 6.", "System", 12,
                       true, 1, carvelle::Rgb(0x000000),
                       carvelle::Rgb(0xF3F3F3), true);
  for (int i = 0; i < 2; ++i) {
    auto* row = Place<GroupSourceRow>(&sheet, 10 + i * 170, 240, 160, 22,
                                      carvelle_test::CurrentSession().banks());
    row->SelectItem(0, i, false, false);
    // Only the first row is selected, so the two looks can be compared side by side.
    row->SetSelected(i == 0);
  }

  // Scroll bars.
  Caption(&sheet, 10, 268, "LscrollClass vertical / horizontal, HorScrollClass");
  auto* vertical = PlaceDrawn<ListScrollBar>(&sheet, 10, 284, 16, 131);
  vertical->SetPosition(40);
  auto* morph = PlaceDrawn<ListScrollBar>(&sheet, 40, 284, 280, 16);
  // The vertical bar above keeps the default orientation; the horizontal ones need 1 set here, as
  // their geometry alone does not set this field.
  morph->orientation_kind = 1;
  morph->SetPosition(35);
  morph->SetPositionCaption(" %");
  auto* pages = PlaceDrawn<HorizontalScrollBar>(&sheet, 40, 310, 209, 15);
  pages->orientation_kind = 1;
  pages->SetMax(11);
  pages->SetPosition(4, false);
  pages->SetCaption(QStringLiteral("U1"));

  // Value wheels.
  auto* mod = new ValueControl(carvelle_test::CurrentPictures(),
                               carvelle_test::SessionIo().preferences, &sheet);
  mod->setGeometry(340, 284, 24, 130);
  // The two wheels share size and range and differ only in control type, 30 against 31.
  mod->control_type = 30;
  mod->max_value = 127;
  auto* pitch = new ValueControl(carvelle_test::CurrentPictures(),
                                 carvelle_test::SessionIo().preferences, &sheet);
  pitch->setGeometry(380, 284, 24, 130);
  pitch->control_type = 31;
  pitch->max_value = 127;

  // Grids and the list box.
  ProgramExchange::SlotExchange& exchange = carvelle_test::CurrentSession().exchange();
  Caption(&sheet, 10, 430, "KvoGridCont style 1 / 2 / 0, PatchLayGridCont, List_BoxClass");
  // The unary plus turns the lambda into a plain function pointer, the type CaptionedGrid stores.
  auto* programs = Place<CaptionedGrid<ProgramGridCanvas>>(
      &sheet, 10, 446, 210, 222,
      +[](int row, int column) {
        // Column 0 shows the formatted program number and other columns the program's name, read
        // from the session at paint time.
        return column == 0 ? carvelle::FormatPrg(0, row)
                           : carvelle_test::CurrentSession().banks()[0][row].TrimName();
      },
      carvelle_test::CurrentPictures(), exchange);
  programs->style_index = 1;
  auto* samples = Place<CaptionedGrid<ProgramGridCanvas>>(
      &sheet, 230, 446, 210, 100,
      +[](int row, int column) {
        return QStringLiteral("   ") +
               (column == 0 ? "Sample " + QString::number(row + 1) : QStringLiteral("Loop"));
      },
      carvelle_test::CurrentPictures(), exchange);
  samples->style_index = 2;
  auto* bank = Place<CaptionedGrid<ProgramGridCanvas>>(
      &sheet, 230, 556, 320, 140,
      +[](int row, int column) {
        // The array has six texts and is indexed without a check, so this grid must ask only for
        // columns 0 to 5.
        const QString texts[] = {QString::number(row + 1),
                                 carvelle_test::CurrentSession().banks()[0][row].TrimName(),
                                 "Pad",
                                 "A",
                                 "S",
                                 "L"};
        return texts[column];
      },
      carvelle_test::CurrentPictures(), exchange);
  bank->style_index = 0;
  auto* layers = Place<CaptionedGrid<LayerGrid>>(
      &sheet, 560, 446, 212, 240,
      +[](int row, int column) {
        // Five texts, so columns 0 to 4 only. The last one reads the program after the row's own:
        // row 5 reads index 6, still within the eight named above.
        const QString texts[] = {QString::number(row + 1), "A:", "B:",
                                 carvelle_test::CurrentSession().banks()[0][row].TrimName(),
                                 carvelle_test::CurrentSession().banks()[0][row + 1].TrimName()};
        return texts[column];
      },
      carvelle_test::CurrentPictures());
  auto* list = PlaceDrawn<DisplayListBox>(&sheet, 780, 446, 210, 240);

  // Everything below has to follow this call, since opening releases the buttons and clears their
  // on state.
  sheet.show();
  // Writing the field directly gives the pressed look without a mouse event, so no click is
  // started and nothing needs releasing.
  for (CommandButton* b : pressed) b->is_down = true;
  toggles[0]->SetValue(false, carvelle::Rgb(0x000000), carvelle::Rgb(0xC0C0C0));
  toggles[1]->SetValue(true, carvelle::Rgb(0x808080), carvelle::Rgb(0xFFFFFF));
  programs->row_count = 8;
  programs->ResetTopIndex();
  // Selects the third row, counting from 0; its flat grey is what the last pixel check looks for.
  programs->ListIndex(2);
  samples->row_count = 20;
  // Unlike the other two program grids, this one gets no ListIndex call, so no row is picked here.
  samples->ResetTopIndex();
  bank->row_count = 8;
  bank->ResetTopIndex();
  bank->ListIndex(1);
  for (int i = 0; i < 6; ++i) layers->LayerTempAdd(0, i);
  // Without an argument this is the grid's own method, not QWidget::setVisible, which requires a
  // bool.
  layers->setVisible();
  // The point is relative to the grid, not the sheet, and the click comes after the entries have
  // been added.
  QTest::mouseClick(layers, Qt::LeftButton, Qt::NoModifier, {50, 46 + 30});
  // The counts come first because a table takes an item only for a cell that exists. It then owns
  // the items made with new.
  list->setColumnCount(3);
  list->setRowCount(6);
  for (int r = 0; r < 6; ++r) {
    list->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    list->setItem(r, 1, new QTableWidgetItem(names[r]));
    list->setItem(r, 2, new QTableWidgetItem("Pads"));
  }
  list->setColumnWidth(0, 30);
  list->setColumnWidth(1, 100);
  list->setCurrentCell(3, 0);

  // grab() paints the children along with the sheet. The checks below use widget coordinates as
  // image pixels, which agree at a device pixel ratio of 1.
  const QImage image = sheet.grab().toImage();
  controls_test::SaveShot(image, "controls_sheet");
  // Spot checks that the sheet shows what it claims: the pressed 201 skin is
  // darker than the released one, the selected program row is flat grey.
  EXPECT_LT(qGray(image.pixel(120 + 50, 22)), qGray(image.pixel(10 + 50, 22)));
  // Written as grid origin plus offset: x 10 + 150 and y 446 + 64, inside the program grid placed
  // at 10, 446.
  EXPECT_EQ(image.pixel(10 + 150, 446 + 44 + 20) & 0xFFFFFF, 0x4E4E4Eu);
  // The checks above use EXPECT, which does not leave the test on failure, so a wrong pixel cannot
  // skip this step and leak the names into later tests.
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
}

}  // namespace
