/*
 * Runs the window that shows one bank of programs beside one category of the library, and that
 * moves programs between the two by buttons, arrows, drops and menu commands. The constructor
 * makes the controls at provisional places and wires them; the first show then runs EventOpen,
 * which sets the final layout and fills the window. The current bank and program live in the
 * session's MIDI selection and the current category in the library, so handlers read them at the
 * moment they run. Changes end in DisplayBank or DisplayCategories, which copy that shared state
 * into the lists, captions and menu texts. A rename of a category goes through one text field laid
 * over its box, and several events apply it before they do their own work.
 */
#include "ui/banks/BankManagerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "io/ResourceFiles.h"
#include "model/BankListSignals.h"
#include "model/BankNames.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/BankManagerTransfers.h"
#include "services/BankNaming.h"
#include "services/BankTransmitCommands.h"
#include "services/CurrentProgram.h"
#include "services/DataKindFiles.h"
#include "services/EditBufferRequests.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/InstrumentCheck.h"
#include "services/LibrarySignals.h"
#include "services/LibraryStore.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramExchange.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMessages.h"
#include "services/QuitSequence.h"
#include "services/Session.h"
#include "services/Shortcuts.h"
#include "ui/banks/BankManagerMenuBar.h"
#include "ui/banks/OsUpdateWindows.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/CategoryBox.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/LibraryProgramList.h"
#include "ui/widgets/ManagerListsLink.h"
#include "ui/widgets/PageScrollArea.h"
#include "ui/widgets/ProgramSearchWindow.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/ToolWindow.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

// Sends a program command on the current bank slot.
void SendToCurrentSlot(carvelle::Commands& commands, const carvelle::ProgramSelection& selection,
                       carvelle::ProgramCommand command) {
  // Bank and program are read from the selection here, so the request names the slot that is
  // current at the call, even if the selection changes later.
  commands.Send(
      carvelle::ProgramRequest{command, selection.current_bank, selection.current_program});
}

// Colours of the window.
constexpr QRgb kBackground = 0x282828;
// The ground painted until EventOpen has set opened_; after that BodyWidget paints kBackground.
constexpr QRgb kCreationBackground = 0x0F0F0F;
constexpr QRgb kHeadingColour = 0xEBEBEB;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kStatColour = 0x0000FF;

// The buttons of the window raise Changed and take this style.
constexpr int kButtonStyle = 202;
constexpr int kButtonTop = 3;
constexpr int kButtonHeight = 18;

// Bank buttons: 42 x 18, four a row, the Factory ones 188 further right.
constexpr int kBankButtonWidth = 42;
// The pitch is the button's 42 pixels and a gap of 4.
constexpr int kBankPitch = 46;
constexpr int kBankLeft = 6;
// Added to buttons 4 to 7. Button 3 ends at 6 + 3 * 46 + 42 = 186 and button 4 starts at 6 + 188 =
// 194, so a gap of 8 parts the two groups.
constexpr int kFactoryShift = 188;
constexpr int kBankTop = 42;
constexpr int kAddOnTop = 64;

// The lists' and arrows' creation places.
constexpr QRect kLibGridAt(686, 70, 307, 291);
constexpr QRect kPrgGridAt(6, 87, 376, 434);
constexpr QRect kArrowToLibAt(405, 87, 34, 141);
constexpr QRect kArrowToBankAt(405, 245, 34, 141);
// Every list ends this far above the window's bottom edge.
constexpr int kListBottomGap = 20;

// Category boxes: 20 high, 23 apart from the bank list's top once open;
// the name part is the box's left 170 pixels.
constexpr int kBoxHeight = 20;
// 40 pixels remain to the right of the name part for the box's count.
constexpr int kBoxWidth = 210;
constexpr int kBoxPitch = 23;
constexpr int kBoxNameWidth = 170;
constexpr int kVisibleAtCreation = 20;
// Creation places of the boxes (the window's open moves them): box 0, then
// boxes 1..29 at 100 wide.
constexpr QRect kBox0At(454, 66, 206, kBoxHeight);
// Indexed by box number, with room for 30 boxes, so kCategoryBoxes must not grow past that without
// more entries here. Box 0 takes its place from kBox0At instead.
constexpr int kBoxTops[kVisibleAtCreation + 10] = {66,  87,  109, 131, 151, 177, 198, 220, 242, 262,
                                                   294, 315, 337, 359, 379, 417, 438, 460, 482, 502,
                                                   534, 555, 577, 599, 619, 645, 666, 688, 710, 730};

// EventOpen puts box i at the bank list's top plus 23 * i, so the last box decides the height
// needed. For 30 boxes that is 87 + 23 * 29 + 20 + 20 = 794 pixels. More boxes, a wider pitch or a
// lower list stop the build here instead of pushing boxes out of view.
static_assert(kPrgGridAt.y() + kBoxPitch * (BankManagerWindow::kCategoryBoxes - 1) + kBoxHeight +
                      kListBottomGap <=
                  BankManagerWindow::kHeight,
              "every category box shows at the window's first size");

// Gaps of the placement at open.
constexpr int kArrowGap = 16;
// Equal to the part of a box beyond its name (210 - 170), so the Add Current Program button is
// centred over the names and not over the whole box.
constexpr int kAddCurInset = 40;

// Menu items that take the bank's long name, and those that take the
// instrument's name.
constexpr char kLoadUserBank[] = "Bank_LoadUserBank";
constexpr char kSaveUserBank[] = "Bank_SaveUserBank";
constexpr char kTransmitUserBank[] = "MIDI_TransmitUserBank";
constexpr char kReceiveUserBank[] = "MIDI_ReceiveUserBank";
constexpr char kLoadFromUserBank[] = "Librarian_LoadFromUserBank";

// Editor views.

// A label of the window's body showing "-".
TextLabel* NewLabel(QWidget* body, const char* name, QRect at, const QFont& font, QRgb colour) {
  // The body is the label's parent and deletes it with the window, so callers keep the pointer
  // without owning it.
  auto* label = new TextLabel(body);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setText(QStringLiteral("-"));
  label->setFont(font);
  carvelle::SetTextColour(label, colour);
  return label;
}

}  // namespace

// The window's body: its background and the heading of the bank buttons.
class BankManagerWindow::BodyWidget : public QWidget {
 public:
  explicit BodyWidget(BankManagerWindow* window) : QWidget(window), window_(window) {}

 protected:
  // Reads opened_ at every paint, so the ground changes with the first paint after EventOpen, with
  // no colour stored in the widget.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), carvelle::Rgb(window_->opened_ ? kBackground : kCreationBackground));
    const CommandButton* first = window_->BankButton(0);
    // The body is made before the buttons, so there may be no first button yet. The heading hangs
    // on that button's place: with the button at y 42 the text's baseline is at 36.
    if (first == nullptr) return;
    painter.setFont(carvelle::PointFont(12, false));
    painter.setPen(carvelle::Rgb(kHeadingColour));
    painter.drawText(first->x(), first->y() - 6, QStringLiteral("Banks:"));
  }

 private:
  BankManagerWindow* window_;
};

// The one window.

BankManagerWindow* BankManagerWindow::Get(carvelle::KeptWindows& windows) {
  return windows.Existing<BankManagerWindow>();
}

// Gives KeptWindows the two steps it may need, one to make the window and one to show it. The
// first show leads through showEvent to EventOpen, so a window made here gets its final layout
// only once it is shown.
BankManagerWindow* BankManagerWindow::Access(carvelle::KeptWindows& windows,
                                             carvelle::Session& session) {
  return &windows.Get<BankManagerWindow>(
      [&windows, &session] { return new BankManagerWindow(windows.pictures(), windows, session); },
      [](BankManagerWindow& window) { window.show(); });
}

// Adds raising and activation to Access, so that a window which already exists but is covered by
// others comes to the front.
BankManagerWindow* BankManagerWindow::AccessAndShow(carvelle::KeptWindows& windows,
                                                    carvelle::Session& session) {
  BankManagerWindow* window = Access(windows, session);
  window->ShowMe();
  return window;
}

void BankManagerWindow::Destroy(carvelle::KeptWindows& windows) {
  windows.Destroy<BankManagerWindow>();
}

// The body and the menu bar are made in the initializer list because the layout below needs both:
// the bar for the window's height and the body as the page of the scroll area.
BankManagerWindow::BankManagerWindow(carvelle::PictureBook& pictures,
                                     carvelle::KeptWindows& windows, carvelle::Session& session)
    : QMainWindow(nullptr),
      pictures_(pictures),
      windows_(windows),
      session_(session),
      body_(new BodyWidget(this)),
      menu_(new BankManagerMenuBar(this)) {
  // Layout: the menu bar first, then the window's properties.
  setMenuBar(menu_);
  setObjectName(QStringLiteral("P_BANK"));
  setWindowTitle(QStringLiteral("Program Bank Manager"));
  // setWindowFlags replaces the whole set of flags, so the title bar and its three buttons each
  // have to be named.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  // The body keeps every control of its first size: a window smaller than
  // that (down to its minimum) scrolls the body.
  auto* scroll = new PageScrollArea(this);
  scroll->setObjectName(QStringLiteral("BodyScroll"));
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->SetPage(body_, QSize(kWidth, kHeight));
  scroll->setMinimumSize(kMinWidth, kMinHeight);
  setCentralWidget(scroll);
  body_->setMaximumSize(32000, 32000);
  body_->resize(kWidth, kHeight);
  // The menu bar takes its height from the window, so it is added here to leave the body its full
  // kHeight.
  resize(kWidth, kHeight + menu_->sizeHint().height());
  // On a screen too small for that the window opens at the screen's free
  // area, frame and all, and scrolls its body.
  carvelle::FitIntoMainScreen(*this, minimumSizeHint());
  // Must come before the library signals are connected below: DisplayCategories and DisplayBank
  // use the lists, labels and boxes without asking whether they exist.
  CreateControls();
  AddMenuHandlers();
  // An application quit must be able to close the window for good. closeEvent reads this flag, and
  // without it a close would only hide the window.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });
  // The library changed under the window (a load, an import, a rename, the
  // library emptied): its list, category boxes and bank show it at once.
  carvelle::LibrarySignals& library = session_.library_signals();
  connect(&library, &carvelle::LibrarySignals::CategoriesChanged, this, [this] { DisplayCategories(); });
  connect(&library, &carvelle::LibrarySignals::BankChanged, this, [this] { DisplayBank(); });
}

// KeptWindows must drop its entry for this window, or it would go on holding a pointer to a
// deleted object. The shared list views are told as well that no bank manager exists.
BankManagerWindow::~BankManagerWindow() {
  windows_.Forget<BankManagerWindow>(this);
  session_.list_views().bank_manager_made = false;
}

// Controls.

CommandButton* BankManagerWindow::Button(const char* name, const char* caption, int left,
                                         int width) {
  // For the buttons of the top row, which share top and height and differ only in left edge, width
  // and caption. They take no focus, so a click leaves the keyboard where it was. The caller
  // connects Changed.
  auto* button = new CommandButton(pictures_, body_);
  button->setObjectName(QString::fromLatin1(name));
  button->SetBounds(left, kButtonTop, width, kButtonHeight);
  button->SetMe(QString(), CommandButton::kRaiseChanged, kButtonStyle);
  button->SetCaption(QString::fromLatin1(caption));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The three steps keep this order. CreateControls1 places the boxes made in CreateControls0
// together with its own, and the rename field comes last, so Qt stacks it above the boxes it has
// to cover.
void BankManagerWindow::CreateControls() {
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

void BankManagerWindow::CreateControls0() {
  // TimerReq: 1000 ms, never started, no action.
  auto* timer_req = new QTimer(this);
  timer_req->setObjectName(QStringLiteral("TimerReq"));
  timer_req->setInterval(1000);

  status_label_ =
      NewLabel(body_, "Stat", QRect(27, 600, 320, 16), carvelle::PointFont(10, false), kStatColour);
  status_label_->setAlignment(Qt::AlignCenter);

  library_list_ = new LibraryProgramList(pictures_, session_.library(), session_.library_signals(),
                                         session_.file_chooser(), session_.list_views(),
                                         session_.write_queue(), session_.midi().selection,
                                         session_.questions(), session_.edit_buffer(), body_);
  library_list_->setObjectName(QStringLiteral("LibGrid"));
  library_list_->setGeometry(kLibGridAt);
  library_list_->setFocusPolicy(Qt::StrongFocus);
  bank_list_ =
      new BankProgramList(pictures_, session_.library(), session_.io().resource_files,
                          session_.write_queue(), session_.bank_loader(), session_.bank_signals(),
                          session_.list_views(), session_.midi().selection, session_.questions(),
                          session_.output(), session_.edit_buffer(), body_);
  bank_list_->setObjectName(QStringLiteral("PrgGrid"));
  bank_list_->setGeometry(kPrgGridAt);
  bank_list_->setFocusPolicy(Qt::StrongFocus);
  // Only possible once both lists exist, since the link between them takes both pointers.
  WireLists();

  // Makes bank button i, whose number is also the bank it selects. Used here for buttons 0 to 4;
  // the later ones are made in the next two steps.
  auto bank_button = [this](int i) {
    auto* button = new CommandButton(pictures_, body_, i);
    button->setObjectName(QStringLiteral("ButB%1").arg(i));
    // Button 2 stands at 6 + 2 * 46 = 98. Button 4 is back in column 0 but shifted, at 6 + 188 =
    // 194.
    const int left = kBankLeft + kBankPitch * (i % 4) + (i >= 4 && i < 8 ? kFactoryShift : 0);
    button->SetBounds(left, i < 8 ? kBankTop : kAddOnTop, kBankButtonWidth, kButtonHeight);
    button->SetMe(QString(), CommandButton::kRaiseChanged, kButtonStyle);
    button->SetCaption(BankNaming::BankNameButtons(i));
    button->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value, because the handler runs long after the parameter i is gone.
    connect(button, &CommandButton::Changed, this, [this, i] { BankClicked(i); });
    bank_buttons_[static_cast<size_t>(i)] = button;
  };
  for (int i = 0; i < 4; ++i) bank_button(i);

  bank_load_button_ = Button("but_Bank_LOAD", "Load", 6, 60);
  bank_save_button_ = Button("but_Bank_SAVE", "Save", 70, 60);
  bank_receive_button_ = Button("but_Bank_REC", "Receive", 134, 60);
  bank_transmit_button_ = Button("but_Bank_TRAN", "Transmit", 198, 60);
  library_load_button_ = Button("but_Lib_LOAD", "Load", 738, 56);
  add_current_button_ = Button("but_Lib_AddCur", "Add Current Program", 515, 140);
  library_new_button_ = Button("but_Lib_NEW", "New", 677, 56);
  library_edit_button_ = Button("PushEdL", "Edit", 919, 56);
  library_edit_button_->setToolTip(QStringLiteral("Edit Program from Library"));
  bank_edit_button_ = Button("PushEdB", "Edit", 322, 60);
  bank_edit_button_->setToolTip(QStringLiteral("Edit Program from the Bank"));
  library_save_button_ = Button("but_Lib_SAVE", "Save", 799, 56);
  library_import_button_ = Button("but_Lib_IMPORT", "Import", 859, 56);
  bank_button(4);

  // The four bank handlers read current_bank when the button is clicked, so they act on the bank
  // chosen last and need no new wiring when it changes.
  connect(bank_load_button_, &CommandButton::Changed, this, [this] {
    BankManagerTransfers::LoadBankFile(session_.file_chooser(), session_.bank_loader(),
                                       session_.midi().selection.current_bank);
  });
  connect(bank_save_button_, &CommandButton::Changed, this, [this] {
    BankManagerTransfers::SaveStoredBank(session_.file_chooser(), session_.banks(),
                                         session_.midi().selection.current_bank);
  });
  connect(bank_receive_button_, &CommandButton::Changed, this, [this] {
    BankManagerTransfers::ReceiveStoredBank(session_.receiver(),
                                            session_.midi().selection.current_bank);
  });
  connect(bank_transmit_button_, &CommandButton::Changed, this, [this] {
    BankManagerTransfers::TransmitStoredBank(session_.transmit(),
                                             session_.midi().selection.current_bank);
  });
  connect(bank_edit_button_, &CommandButton::Changed, this, &BankManagerWindow::EditBankProgram);
  connect(library_edit_button_, &CommandButton::Changed, this,
          &BankManagerWindow::EditLibraryProgram);
  connect(add_current_button_, &CommandButton::Changed, this,
          [this] { session_.edit_buffer_requests().ReqDumpToLIB(); });
  connect(library_save_button_, &CommandButton::Changed, this, [this] {
    const carvelle::Status saved =
        session_.library().FileSaveLibraryAs(session_.file_chooser(), QString());
    // FileSaveLibraryAs shows its failure only in the returned status, so the reason has to be
    // told here. The Librarian_Save menu command does the same.
    if (!saved.ok()) session_.questions().Tell(saved.reason());
  });
  connect(library_new_button_, &CommandButton::Changed, this,
          [this] { library_list_->NewLibrary(); });
  connect(library_load_button_, &CommandButton::Changed, this,
          [this] { library_list_->LoadLibraryPrgAs(QString()); });
  connect(library_import_button_, &CommandButton::Changed, this,
          [this] { library_list_->LoadLibraryPrgImportAs(QString()); });

  // Makes one of the two labelled switches. The trailing underscore is needed because switch is a
  // C++ keyword.
  auto led = [this](const char* name, const QRect& at, const char* caption, const char* tip) {
    auto* switch_ = new LabelledLedCheck(pictures_, body_);
    switch_->setObjectName(QString::fromLatin1(name));
    switch_->setGeometry(at);
    switch_->fcolor = carvelle::Rgb(kWhite);
    switch_->caption_text = QString::fromLatin1(caption);
    switch_->text_size = 10;
    switch_->setToolTip(QString::fromLatin1(tip));
    switch_->setFocusPolicy(Qt::NoFocus);
    return switch_;
  };
  use_loaded_data_check_ = led("AutoBLD", QRect(122, 24, 130, 16), "Use Loaded Data",
                               "If enabled, selected programs in the bank will be automatically "
                               "sent to the edit buffer instead "
                               "of changing programs in the bank.");
  auto_audition_check_ = led(
      "AutoLAA", QRect(689, 26, 116, 16), "Auto Audition",
      "If enabled, selected library programs will be sent to automatically to the edit buffer.");
  // The lists follow their auto switches.
  connect(auto_audition_check_, &LabelledLedCheck::Clicked, this,
          [this] { library_list_->SetAuto(AutoAuditions()); });
  connect(use_loaded_data_check_, &LabelledLedCheck::Clicked, this,
          [this] { bank_list_->SetAuto(UsesLoadedData()); });
  // Connected after the handler that calls SetAuto: Qt runs the slots of one signal in the order
  // of connection, so the list has its new setting before it is asked to repaint.
  connect(auto_audition_check_, &LabelledLedCheck::Clicked, this,
          &BankManagerWindow::AutoAuditionClicked);

  to_library_arrow_ = new ArrowButton(pictures_, body_);
  to_library_arrow_->setObjectName(QStringLiteral("but_ARROW_toLib"));
  to_library_arrow_->setGeometry(kArrowToLibAt);
  to_library_arrow_->facing = 1;
  to_library_arrow_->setFocusPolicy(Qt::NoFocus);
  // Assert guards the copy: when it returns false, nothing is read from the bank list and the
  // library stays as it is.
  connect(to_library_arrow_, &ArrowButton::Action, this, [this] {
    if (bank_list_->Assert()) AddFromBankToLib();
  });
  to_bank_arrow_ = new ArrowButton(pictures_, body_);
  to_bank_arrow_->setObjectName(QStringLiteral("but_ARROW_toBank"));
  to_bank_arrow_->setGeometry(kArrowToBankAt);
  to_bank_arrow_->facing = 0;
  to_bank_arrow_->setFocusPolicy(Qt::NoFocus);
  // The bank list's current row is the target slot, while the programs come from the library
  // list's selection.
  connect(to_bank_arrow_, &ArrowButton::Action, this,
          [this] { library_list_->WriteSelectedToBank(bank_list_->ListIndex()); });

  category_label_ =
      NewLabel(body_, "CurCLab", QRect(714, 42, 354, 26), carvelle::PointFont(16, true), kWhite);
  category_label_->setAlignment(Qt::AlignCenter);

  for (int i = 0; i < 4; ++i) {
    auto* box = new CategoryBox(body_, i);
    box->setObjectName(QStringLiteral("CatBox%1").arg(i));
    WireCategoryBox(box, i);
    cat_box_[static_cast<size_t>(i)] = box;
  }
}

void BankManagerWindow::CreateControls1() {
  for (int i = 4; i < kCategoryBoxes; ++i) {
    auto* box = new CategoryBox(body_, i);
    box->setObjectName(QStringLiteral("CatBox%1").arg(i));
    WireCategoryBox(box, i);
    cat_box_[static_cast<size_t>(i)] = box;
  }
  // Starts again at 0 because the four boxes made in CreateControls0 have no place yet. These are
  // the creation places; EventOpen lines the boxes up in one column.
  for (int i = 0; i < kCategoryBoxes; ++i) {
    CategoryBox* box = cat_box_[static_cast<size_t>(i)];
    if (i == 0) {
      box->setGeometry(kBox0At);
    } else {
      box->setGeometry(i >= 5 && i <= 9 ? 498 : 485, kBoxTops[i], 100, kBoxHeight);
    }
    // Boxes from number 20 on stay hidden until EventOpen shows the whole column.
    if (i >= kVisibleAtCreation) box->hide();
  }

  hint_label_ =
      NewLabel(body_, "NotifyT", QRect(485, 40, 172, 14), carvelle::PointFont(10, false), kWhite);
  // Lets eventFilter see the pointer enter the label, which applies a rename still open in the
  // text field.
  hint_label_->installEventFilter(this);

  // Column and shift together give left edges of 240, 286 and 332, which continue the row begun by
  // button 4 at 194.
  for (int i = 5; i < 8; ++i) {
    auto* button = new CommandButton(pictures_, body_, i);
    button->setObjectName(QStringLiteral("ButB%1").arg(i));
    button->SetBounds(kBankLeft + kBankPitch * (i % 4) + kFactoryShift, kBankTop, kBankButtonWidth,
                      kButtonHeight);
    button->SetMe(QString(), CommandButton::kRaiseChanged, kButtonStyle);
    button->SetCaption(BankNaming::BankNameButtons(i));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &CommandButton::Changed, this, [this, i] { BankClicked(i); });
    bank_buttons_[static_cast<size_t>(i)] = button;
  }
}

void BankManagerWindow::CreateControls2() {
  // The buttons from 8 on go into the second row, without the shift: button 8 is at 6 and button 9
  // at 52, both at y 64.
  for (int i = 8; i < kBankButtons; ++i) {
    auto* button = new CommandButton(pictures_, body_, i);
    button->setObjectName(QStringLiteral("ButB%1").arg(i));
    button->SetBounds(kBankLeft + kBankPitch * (i % 4), kAddOnTop, kBankButtonWidth, kButtonHeight);
    button->SetMe(QString(), CommandButton::kRaiseChanged, kButtonStyle);
    button->SetCaption(BankNaming::BankNameButtons(i));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &CommandButton::Changed, this, [this, i] { BankClicked(i); });
    bank_buttons_[static_cast<size_t>(i)] = button;
  }
  // One field serves all category boxes. It waits hidden above the body's top edge until
  // OpenCategoryNameField lays it over the box to be renamed.
  category_name_field_ = new QLineEdit(body_);
  category_name_field_->setObjectName(QStringLiteral("CatText"));
  category_name_field_->setGeometry(454, -56, 80, 22);
  category_name_field_->setFont(carvelle::PointFont(11, false));
  // Opaque, white text on the window's dark ground.
  category_name_field_->setStyleSheet(QStringLiteral(
      "QLineEdit { color: #ffffff; background: #000000; border: 1px solid #808080; }"));
  category_name_field_->hide();
  // Return and Enter are caught in eventFilter, so they apply the name without a handler on the
  // field itself.
  category_name_field_->installEventFilter(this);
}

// Window events.

void BankManagerWindow::showEvent(QShowEvent* event) {
  // The base class handles the event first. Later shows, such as after a close that only hid the
  // window, skip EventOpen and keep the layout.
  QMainWindow::showEvent(event);
  if (!opened_) EventOpen();
}

// Runs once, at the first show. opened_ is set before anything else, because the body's colour,
// resizeEvent and LibraryChanged depend on it. The rest places the controls from left to right,
// each from the right edge of the one before, and then fills them.
void BankManagerWindow::EventOpen() {
  opened_ = true;
  const QString name = QString::fromLatin1(BankNaming::kSynthName);
  SetMenuText("File_LoadAll", QStringLiteral("Load All ") + name + QStringLiteral(" Data"));
  SetMenuText("File_SaveAll", QStringLiteral("Save All ") + name + QStringLiteral(" Data"));
  SetMenuText("Librarian_LoadFile", QStringLiteral("Load ") + name + QStringLiteral(" File"));
  session_.list_views().bank_manager_made = true;

  // With the creation sizes the arrows land at 6 + 376 + 16 = 398, the boxes at 398 + 34 + 16 =
  // 448 and the library list at 448 + 210 + 16 = 674.
  const int arrows = bank_list_->x() + bank_list_->width() + kArrowGap;
  to_library_arrow_->move(arrows, to_library_arrow_->y());
  to_bank_arrow_->move(arrows, to_bank_arrow_->y());
  const int boxes = arrows + to_library_arrow_->width() + kArrowGap;
  for (int i = 0; i < kCategoryBoxes; ++i) {
    CategoryBox* box = cat_box_[static_cast<size_t>(i)];
    // With the list's top at 87, box 3 stands at 87 + 3 * 23 = 156. This also shows the boxes that
    // were hidden at creation.
    box->setGeometry(boxes, bank_list_->y() + kBoxPitch * i, kBoxWidth, kBoxHeight);
    box->show();
  }
  // With a box 210 wide and a button 140 wide, half of 210 - 40 - 140 is 15, so the button stands
  // at 448 + 15 = 463.
  const int box_width = cat_box_[0]->width();
  // Floating point, then truncated toward zero.
  const int add_cur = boxes + static_cast<int>(static_cast<double>(box_width - kAddCurInset -
                                                                   add_current_button_->width()) /
                                               2.0);
  add_current_button_->move(add_cur, add_current_button_->y());
  const int library = boxes + box_width + kArrowGap;
  library_list_->move(library, library_list_->y());
  // The label's centred text keeps inside the body's first width.
  category_label_->setGeometry(library, category_label_->y(),
                               std::min(category_label_->width(), kWidth - library),
                               category_label_->height());

  DisplayBank();
  DisplayCategories();
  // resizeEvent skips ResizeMe until the window is open, so the list heights for the size it has
  // now are set here.
  ResizeMe();
}

// Only looks at the two activation events. Both still go on to the base class, which needs them
// for Qt's own handling.
bool BankManagerWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  if (event->type() == QEvent::WindowDeactivate) EventDeactivate();
  return QMainWindow::event(event);
}

// With blocked set, an activation only clears the flag and returns: the lists, the selection and
// the focus stay as they are. The flag thus covers one activation, and the next one runs in full.
void BankManagerWindow::EventActivate() {
  if (blocked) {
    blocked = false;
    return;
  }
  bank_list_->setEnabled(true);
  library_list_->setEnabled(true);
  {
    // Shows the current program again without selecting it anew.
    const carvelle::ChangeOriginScope shown(&session_.edit_buffer(),
                                            carvelle::ChangeOrigin::kShown);
    bank_list_->SetListIndex(session_.midi().selection.current_program);
  }
  // Puts the focus on the window itself rather than on a list, so that typed keys arrive in
  // keyPressEvent.
  setFocus(Qt::ActiveWindowFocusReason);
}

// The rename is applied first, while the window's state is still as the user left it. The disabled
// lists then also make the category boxes ignore presses, since PressCategoryName and
// PressCategoryCount ask whether the library list is enabled.
void BankManagerWindow::EventDeactivate() {
  ApplyCategoryNameField();
  bank_list_->setEnabled(false);
  library_list_->setEnabled(false);
}

// Either an application quit (quitting_) or a confirmed run of the quit steps lets CloseOrHide
// close for good. When it reports a true close, the list views learn that the window no longer
// counts as made.
void BankManagerWindow::closeEvent(QCloseEvent* event) {
  // The user's close only hides: the lists stay current while hidden.
  if (carvelle::CloseOrHide(*this, *event, quitting_ || session_.quit_steps().quit_confirmed)) {
    session_.list_views().bank_manager_made = false;
  }
}

// The closing keys are tested first, because Escape also carries a text and would otherwise go on
// to the shortcuts. The comparison is exact, so Ctrl+Shift+W does not close. close() goes through
// closeEvent and so normally just hides the window.
void BankManagerWindow::keyPressEvent(QKeyEvent* event) {
  // Escape and Ctrl+W close the window, as they close the other windows.
  const QKeySequence key(event->keyCombination());
  if (key == QKeySequence(Qt::Key_Escape) || key == QKeySequence(Qt::CTRL | Qt::Key_W)) {
    event->accept();
    close();
    return;
  }
  // On macOS Qt reports the Command key as ControlModifier. Keys without a text, such as a
  // modifier pressed alone, never reach the shortcut check.
  const bool command = (event->modifiers() & Qt::ControlModifier) != 0;
  if (!event->text().isEmpty())
    (void)Shortcuts::IsShortcut(session_.midi(), event->text(), false, command);
  event->accept();
}

void BankManagerWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (opened_) ResizeMe();
}

// Watches the hint label, both lists and the rename field. Moving the pointer into the label or a
// list ends a rename as Return does. The events are not swallowed here: they go on through the
// base class to the widget they were meant for.
bool BankManagerWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool entered = event->type() == QEvent::Enter;
  if (entered && (watched == hint_label_ || watched == bank_list_ || watched == library_list_))
    ApplyCategoryNameField();
  if (watched == category_name_field_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ApplyCategoryNameField();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Operations.

void BankManagerWindow::ResizeMe() {
  // The list runs from its top to 20 pixels above the body's lower edge: in a body 900 high with
  // the list at 87 it gets 900 - 87 - 20 = 793. The library list works out its own height.
  const int height = body_->height();
  bank_list_->resize(bank_list_->width(), height - bank_list_->y() - kListBottomGap);
  library_list_->SetHeight();
}

// A name without a menu item is passed over silently, so a misspelt name shows only as a caption
// that never changes.
void BankManagerWindow::SetMenuText(const char* name, const QString& text) {
  if (QAction* item = menu_->Item(QString::fromLatin1(name))) item->setText(text);
}

// Brings the bank list and the five bank captions in line with current_bank. Code that sets
// current_bank has to call this afterwards, as BankClicked does, or the menu would name one bank
// while its commands act on another.
void BankManagerWindow::DisplayBank() {
  const QString name = BankNaming::BankNameLong(session_.midi().selection.current_bank);
  bank_list_->RefreshMe();
  SetMenuText(kLoadUserBank, QStringLiteral("Load to ") + name);
  SetMenuText(kSaveUserBank, QStringLiteral("Save ") + name);
  SetMenuText(kTransmitUserBank, QStringLiteral("Transmit ") + name);
  SetMenuText(kReceiveUserBank, QStringLiteral("Receive ") + name);
  SetMenuText(kLoadFromUserBank, QStringLiteral("Load From ") + name + QStringLiteral(" Data"));
}

// The full refresh after a change to the library: the list is filled again, then the texts and the
// current category are handed to the boxes, and only then are the boxes refreshed, so that they
// show the new values.
void BankManagerWindow::DisplayCategories() {
  const ProgramLibrary& library = session_.library();
  library_list_->DisplayCategory(library.current_category);
  ShowCategoryNames();
  for (CategoryBox* box : cat_box_) {
    if (box != nullptr) box->Refresh();
  }
}

// A lighter refresh than DisplayCategories. If the category's size still equals the number of
// rows, as after a change inside one program, a repaint will do; going from 12 to 13 programs
// fills the list again. Before the first opening there is nothing to do, since EventOpen fills
// everything.
void BankManagerWindow::LibraryChanged() {
  if (!opened_) return;
  ProgramLibrary& library = session_.library();
  if (library_list_->ListCount() != library.CategorySize(library.current_category)) {
    library_list_->DisplayCategory(library.current_category);
  } else {
    library_list_->viewport()->update();
  }
  ShowCategoryNames();
}

void BankManagerWindow::ShowCategoryNames() {
  const ProgramLibrary& library = session_.library();
  // The clamp keeps the index within entries 0 to 30, so category_names must hold at least 31
  // names. A current category of 35 would show the name of entry 30.
  category_label_->setText(
      library.category_names[static_cast<size_t>(std::clamp(library.current_category, 0, 30))]);
  for (int i = 0; i < kCategoryBoxes; ++i) {
    CategoryBox* box = cat_box_[static_cast<size_t>(i)];
    if (box == nullptr) continue;
    box->SetCaption(CategoryCaption(i));
    box->SetCountText(CategoryCountText(i));
    box->SetCurrentCategory(library.current_category);
  }
}

// show() alone may leave the window behind others or without the keyboard, hence the raise and the
// activation. On the first call it also runs EventOpen.
void BankManagerWindow::ShowMe() {
  show();
  raise();
  activateWindow();
}

// The button's number is used directly as the bank index, so the order of the buttons and that of
// the banks must stay the same.
void BankManagerWindow::BankClicked(int i) {
  session_.midi().selection.current_bank = i;
  DisplayBank();
}

void BankManagerWindow::AutoAuditionClicked() {
  // The rows repaint with or without their send marks; a list that shows
  // an empty category stays hidden.
  library_list_->viewport()->update();
}

bool BankManagerWindow::UsesLoadedData() const { return use_loaded_data_check_->current_value; }

bool BankManagerWindow::AutoAuditions() const { return auto_audition_check_->current_value; }

void BankManagerWindow::ShowMainWindow() {
  session_.commands().Send(carvelle::Command::kShowMainWindow);
}

// The request goes out before the window hides and the voice view is asked for. The menu command
// Bank_EditProgramFromBank sends the same request but leaves this window open and shows no other.
void BankManagerWindow::EditBankProgram() {
  SendToCurrentSlot(session_.commands(), session_.midi().selection,
                    carvelle::ProgramCommand::kSendCurrentSlot);
  hide();
  session_.commands().Send(carvelle::Command::kShowVoiceView);
  ShowMainWindow();
}

// Sends the current library row and hides the window. False means the row was refused: nothing was
// sent, the window stays, and callers must not go on to show the editor. The Edit button then
// shows the voice view and the main window, the menu command only the main window.
bool BankManagerWindow::EditFromLibrary() {
  const int row = library_list_->ListIndex();
  if (library_list_->NotAsserted(row)) return false;
  library_list_->Send(row);
  hide();
  return true;
}

void BankManagerWindow::EditLibraryProgram() {
  if (!EditFromLibrary()) return;
  session_.commands().Send(carvelle::Command::kShowVoiceView);
  ShowMainWindow();
}

// Copies the selected programs of the shown bank. A single program is filed under its own category
// without a question; for several the user decides whether they are sorted.
void BankManagerWindow::AddFromBankToLib() {
  const std::vector<int> selected = bank_list_->GetSelected();
  const int bank = bank_list_->ShownBank();
  if (selected.empty()) return;
  if (selected.size() == 1) {
    const ProgramRecord& p =
        session_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(selected[0])];
    // A category byte the library has no category for files it under 0.
    const int category = p.Cat() < ProgramLibrary::kCategories ? p.Cat() : 0;
    library_list_->AddProgram(p.Data(), category);
    return;
  }
  // OK asks for sorting and passes -1 as the category, No passes 0 so that the programs go in
  // unsorted, and a cancel leaves the library unchanged.
  switch (session_.questions().Ask(
      {QStringLiteral("Sort programs into corresponding library categories?"),
       carvelle::Choices::kCancelOkNo})) {
    case carvelle::Answer::kOk:
      library_list_->AddBankPrograms(selected, bank, -1);
      break;
    case carvelle::Answer::kNo:
      library_list_->AddBankPrograms(selected, bank, 0);
      break;
    default: break;
  }
}

void BankManagerWindow::CopyFromTopToLib() {
  // Only the genetics panel keeps top offspring: before it was first opened
  // there are none.
  const EditorMemory::Offspring& offspring = session_.offspring();
  if (offspring.top_count <= 0 || offspring.top.empty()) {
    session_.questions().Tell(QStringLiteral("Nothing to paste!"));
    return;
  }
  ProgramLibrary& library = session_.library();
  // The smaller number wins, so the loop never reads past the stored records: a count of 10 with 8
  // records adds 8.
  const int count = std::min(offspring.top_count, static_cast<int>(offspring.top.size()));
  for (int i = 0; i < count; ++i) {
    // AddItem gets a local byte array, so whatever it does to its argument cannot reach the stored
    // offspring.
    QByteArray record = offspring.top[static_cast<size_t>(i)].Data();
    (void)library.AddItem(record, library.current_category);
  }
  // Refreshed once after the loop and not for each program added.
  DisplayCategories();
  session_.commands().Send(carvelle::Command::kShowBankManager);
}

// Turns the answer to a save question into whether the caller may go on. OK goes on only if
// SaveSingleBankAs returns true, No goes on without saving, and any other answer stops.
bool BankManagerWindow::BankWarning(carvelle::Answer answer) {
  switch (answer) {
    case carvelle::Answer::kOk:
      return FileCommands::SaveSingleBankAs(
          session_.file_chooser(), session_.banks(), session_.midi().selection.current_bank,
          BankNaming::GetSynthBankName(session_.midi().selection.current_bank));
    case carvelle::Answer::kNo: return true;
    default: return false;
  }
}

// Category boxes.

QString BankManagerWindow::CategoryCaption(int i) const {
  // The same clamp as for the current category, so a number outside 0 to 30 gives the nearest
  // end's name.
  return session_.library().category_names[static_cast<size_t>(std::clamp(i, 0, 30))];
}

QString BankManagerWindow::CategoryCountText(int i) const {
  return library_list_->CategorySizeText(i);
}

// Ignored while the library list is disabled, that is, while the window is inactive. With the
// field open on box 4, a press on box 7 first renames 4 and then selects 7, while a press on box 4
// itself leaves the field open.
void BankManagerWindow::PressCategoryName(int i) {
  if (!library_list_->isEnabled()) return;
  if (category_name_field_->isVisible() && i != category_to_rename) ApplyCategoryNameField();
  library_list_->SelectCurCat(i);
}

// Any open rename is applied first, here even when it belongs to the same box. The category is
// only noted in the library list; nothing is moved by the press.
void BankManagerWindow::PressCategoryCount(int i) {
  if (!library_list_->isEnabled()) return;
  ApplyCategoryNameField();
  library_list_->move_category = i;
}

// Builds the menu for box i from what is possible now, so its entries and their positions differ
// from call to call. x and y are relative to the box.
void BankManagerWindow::PopUpCategoryMenu(int i, int x, int y) {
  ProgramLibrary& library = session_.library();
  const QString name = CategoryCaption(i);
  const QString default_name = LibraryStore::DefaultCategory(i);
  enum Choice { kPaste, kClear, kRename, kReset };
  QStringList items;
  // Grows in step with items, so a position in the menu is also a position here. With an empty
  // clipboard and a filled category of default name the menu holds Clear and Rename, and position
  // 1 means kRename.
  std::vector<Choice> choices;
  if (library.CopyCount() > 0) {
    items << QStringLiteral("Paste: ") + library.CopyRangeString(true);
    choices.push_back(kPaste);
  }
  if (library.CategorySize(i) > 0) {
    items << QStringLiteral("Clear ") + name + QStringLiteral(" Category");
    choices.push_back(kClear);
  }
  items << QStringLiteral("Rename -") + name + QStringLiteral("- Category");
  choices.push_back(kRename);
  if (name != default_name) {
    items << QStringLiteral("Reset Category Name to -") + default_name + QStringLiteral("-");
    choices.push_back(kReset);
  }
  const QWidget* box = cat_box_[static_cast<size_t>(i)];
  const QPoint at = box->mapToGlobal(QPoint(x, y));
  const int chosen = CurrentProgram::PopMenu(session_.questions(), items, at.x(), at.y());
  // A position outside the list, such as a negative one, chooses nothing. The check also guards
  // the index into choices.
  if (chosen < 0 || chosen >= static_cast<int>(choices.size())) return;
  switch (choices[static_cast<size_t>(chosen)]) {
    case kPaste: {
      // A copy, so that the loop and the size test after it do not depend on the library's own
      // clipboard while AddItem is changing the library.
      const std::vector<ProgramRecord> clipboard = library.clipboard;
      for (const ProgramRecord& program : clipboard) {
        QByteArray record = program.Data();
        (void)library.AddItem(record, i);
      }
      // One pasted program makes its category the current one, so the user sees where it went;
      // several leave the shown category as it was.
      if (clipboard.size() == 1) library.current_category = i;
      DisplayCategories();
      break;
    }
    case kClear:
      library.ClearCat(i);
      DisplayCategories();
      break;
    case kRename:
      // Must be set before the field opens, since OpenCategoryNameField takes its box and text
      // from it.
      category_to_rename = i;
      OpenCategoryNameField();
      break;
    // The default name is applied at once, by the same path as a typed one and without the text
    // field.
    case kReset: RenameCategory(default_name, i); break;
  }
}

void BankManagerWindow::ShowCategoryHint(int i, const QString& text) {
  // An empty notice (the pointer or the drag left, the drop is done) clears
  // the caption.
  hint_label_->setText(text.isEmpty() ? QString() : text + CategoryCaption(i));
}

// The kind tells where the drag began: bank programs are added to category i, the library's own
// selected programs are moved there. Other kinds are ignored.
void BankManagerWindow::DropOnCategory(int i, const QString& kind) {
  if (kind == QLatin1String("Obj_Program")) library_list_->AddDraggedPrograms(i);
  if (kind == QLatin1String("Obj_Library")) library_list_->MoveSelectedTo(i);
}

void BankManagerWindow::WireLists() {
  connect(library_list_, &LibraryProgramList::CategoryChanged, this,
          [this] { DisplayCategories(); });
  // Both lists are watched so that the pointer entering them applies an open rename.
  bank_list_->installEventFilter(this);
  library_list_->installEventFilter(this);
  // Held by the window as a member, so it goes before Qt deletes the child widgets, and the link
  // never outlasts the lists it points to.
  lists_link_ = std::make_unique<carvelle::ManagerListsLink>(bank_list_, library_list_,
                                                             session_.list_views());
  connect(lists_link_.get(), &carvelle::ManagerListsLink::RowHeightChanged, this,
          [this] { DisplayCategories(); });
}

// Ties one box to its category number. The number is captured by value, so the handlers stay
// correct for the life of the box.
void BankManagerWindow::WireCategoryBox(CategoryBox* box, int i) {
  box->textcolor = carvelle::Rgb(kWhite);
  // The texts and the current category follow at every DisplayCategories.
  box->SetBackColour(carvelle::Rgb(kBackground));
  connect(box, &CategoryBox::NameClicked, this, [this, i] { PressCategoryName(i); });
  connect(box, &CategoryBox::CountClicked, this, [this, i] { PressCategoryCount(i); });
  connect(box, &CategoryBox::NameMenuAsked, this,
          [this, i](int x, int y) { PopUpCategoryMenu(i, x, y); });
  connect(box, &CategoryBox::HintChanged, this,
          [this, i](const QString& text) { ShowCategoryHint(i, text); });
  connect(box, &CategoryBox::TextDropped, this,
          [this, i](const QString& kind) { DropOnCategory(i, kind); });
}

void BankManagerWindow::OpenCategoryNameField() {
  // Category 0 and numbers beyond the last box open no field. The check also keeps the two array
  // reads below in range.
  if (category_to_rename < 1 || category_to_rename >= kCategoryBoxes) return;
  const QWidget* box = cat_box_[static_cast<size_t>(category_to_rename)];
  category_name_field_->setText(
      session_.library().category_names[static_cast<size_t>(category_to_rename)]);
  // The field covers only the 170 pixels of the name part, so the count beside it stays visible.
  category_name_field_->setGeometry(box->x(), box->y(), kBoxNameWidth, box->height());
  category_name_field_->selectAll();
  category_name_field_->show();
  category_name_field_->raise();
  category_name_field_->setFocus();
}

// The visible field is itself the sign that a rename is pending, so callers may call this at any
// time without asking first. The field hides whether or not the name was accepted.
void BankManagerWindow::ApplyCategoryNameField() {
  if (!category_name_field_->isVisible()) return;
  RenameCategory(category_name_field_->text(), category_to_rename);
  category_name_field_->hide();
}

// Shared by the text field and the menu's reset. If the library refuses the name, the old one
// stays and nothing is redrawn; a reason is told only when the library gives one.
void BankManagerWindow::RenameCategory(const QString& name, int category) {
  QString why;
  if (!session_.library().SetCategoryName(category, name, &why)) {
    if (!why.isEmpty()) session_.questions().Tell(why);
    return;
  }
  if (category >= 0 && category < kCategoryBoxes) cat_box_[static_cast<size_t>(category)]->repaint();
  DisplayBank();
  DisplayCategories();
  // Sent last, so that listeners find the library and this window already showing the new name.
  emit session_.bank_signals().CategoryRenamed(category);
}

// Menu commands.

void BankManagerWindow::BankNewBank() {
  // Asks about saving first, because the loop below overwrites every slot of the current bank.
  // BankWarning decides from the answer whether to go on.
  const carvelle::Answer answer =
      session_.questions().Ask({QStringLiteral("Would you like to save changes to the  ") +
                                    BankNaming::kSynthName + QStringLiteral("  Bank?"),
                                carvelle::Choices::kCancelOkNo});
  if (!BankWarning(answer)) return;
  const int bank = session_.midi().selection.current_bank;
  // The selection is checked before it becomes an array index; out of range, the command ends
  // without a change.
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
    // Only the session's stored bank is filled with the basic program here. Unlike BankInitialize,
    // this loop makes no call to write a program out.
    session_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)].InitializeFrom(
        BasicProgramA(session_.io().resource_files));
  }
  DisplayBank();
}

void BankManagerWindow::BankInitialize() {
  const int bank = session_.midi().selection.current_bank;
  const int slot = session_.midi().selection.current_program;
  if (bank < 0 || bank >= carvelle::kBankCount || slot < 0 || slot >= carvelle::kProgramsPerBank) return;
  // An Add-On bank is refused before anything is stored, so the session's bank cannot drift from
  // what can be written.
  if (ProgramExchange::IsAddOnBank(bank)) {
    session_.questions().Tell(QStringLiteral("The Add-On banks take no program dumps: ") +
                              carvelle::BankName(bank, carvelle::BankNameForm::kMenuName) +
                              QStringLiteral(" cannot be initialized."));
    return;
  }
  ProgramRecord fresh;
  fresh.InitializeFrom(BasicProgramA(session_.io().resource_files));
  // The stored bank gets the new program before the write is tried. TellIfNotWritten then reports
  // a write that did not go through, naming the slot.
  session_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)] = fresh;
  ProgramMessages::WriteOrStoreProgram(session_.banks(), session_.edit_buffer().undo_history(),
                                       session_.bank_signals(), session_.output(), fresh, bank,
                                       slot);
  carvelle::TellIfNotWritten(session_.questions(), session_.output(),
                             carvelle::FormatPrg(bank, slot),
                             QStringLiteral("an initialized program"));
}

void BankManagerWindow::BankRename() {
  // Stops before the request is sent when the bank list's Assert fails.
  if (!bank_list_->Assert()) return;
  SendToCurrentSlot(session_.commands(), session_.midi().selection,
                    carvelle::ProgramCommand::kRenameSlot);
}

void BankManagerWindow::LibrarianCut() {
  // An empty selection must end here, so that a cut of nothing leaves the earlier clipboard alone.
  // The copy comes before the delete, because the delete removes the programs it reads.
  if (library_list_->GetSelected().empty()) return;
  library_list_->CopySelected();
  library_list_->DeleteSelected();
}

void BankManagerWindow::FileReplaceFactoryF1F4banks() {
  blocked = true;
  if (session_.questions().Ask(
          {QStringLiteral(
               "Factory Programs F1 to F4 will be replaced with categorized factory programs."),
           carvelle::Choices::kCancelOk}) != carvelle::Answer::kOk) {
    return;
  }
  // Set a second time because the activation that follows the question may already have cleared
  // it, and the transfer needs it as well. It is cleared afterwards so that the next activation
  // enables the lists again.
  blocked = true;
  BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(session_.transmit(),
                                                               session_.io().resource_files);
  blocked = false;
}

void BankManagerWindow::RunCommand(const QString& name) {
  // Runs the command as if it were chosen in the menu; a name without an item does nothing.
  if (QAction* item = menu_->Item(name)) item->trigger();
}

void BankManagerWindow::AddMenuHandlers() {
  BankManagerMenuBar* m = menu_;
  // A function and not a value, so each command sees the bank that is current when it runs.
  // Handlers copy it, since this local ends with the method.
  const auto bank = [this] { return session_.midi().selection.current_bank; };

  // These references name objects of the session, so handlers may keep them after this method
  // returns, as long as the session outlives the window.
  FileChooser::Chooser& chooser = session_.file_chooser();
  carvelle::BankLoaderSignals& loader = session_.bank_loader();
  EditorMemory::ProgramBanks& banks = session_.banks();
  m->SetHandler("File_LoadAll",
                [&chooser, &loader] { BankManagerTransfers::LoadAllBanksFile(chooser, loader); });
  m->SetHandler("File_SaveAll",
                [&chooser, &banks] { BankManagerTransfers::SaveAllBanksFile(chooser, banks); });
  m->SetHandler("File_LoadSysexFile", [&chooser, &loader] {
    DataKindFiles::LoadKind(chooser, loader, DataKindFiles::kUserBanksSysex, QString(),
                            DataKindFiles::kOptionToBankLoader);
  });
  m->SetHandler("File_SaveAllBanksasSysexFile", [&chooser, &banks] {
    DataKindFiles::SaveKind(chooser, banks, DataKindFiles::kUserBanksSysex);
  });
  m->SetHandler("File_LoadFactoryPresets", [this] {
    (void)BankManagerTransfers::LoadFactoryPresets(session_.bank_loader(),
                                                          session_.io().resource_files);
  });
  m->SetHandler("FileReplaceFactoryF1F4banks", [this] { FileReplaceFactoryF1F4banks(); });
  m->SetHandler("File_ProgramBanks",
                [this] { session_.commands().Send(carvelle::Command::kShowBankView); });
  m->SetHandler("File_PhantomProgramBanks",
                [this] { session_.commands().Send(carvelle::Command::kShowPhantomBanks); });
  // Takes the same path as the window's close button: closeEvent decides whether to hide or close.
  m->SetHandler("File_Quit", [this] { close(); });

  m->SetHandler("Bank_Copy", [this] { bank_list_->ExeCopyFromBank(); });
  m->SetHandler("Bank_Paste", [this] { bank_list_->ExePasteToBank(); });
  m->SetHandler("Bank_Rename", [this] { BankRename(); });
  m->SetHandler("Bank_Initialize", [this] { BankInitialize(); });
  m->SetHandler("Bank_EditProgramFromBank", [this] {
    SendToCurrentSlot(session_.commands(), session_.midi().selection,
                      carvelle::ProgramCommand::kSendCurrentSlot);
  });
  m->SetHandler("Bank_NewBank", [this] { BankNewBank(); });
  m->SetHandler("Bank_LoadUserBank", [&chooser, &loader, bank] {
    BankManagerTransfers::LoadBankFile(chooser, loader, bank());
  });
  m->SetHandler("Bank_SaveUserBank", [&chooser, &banks, bank] {
    BankManagerTransfers::SaveStoredBank(chooser, banks, bank());
  });
  m->SetHandler("Bank_Search", [this] {
    ProgramSearchWindow::Show(windows_, session_.midi().selection, session_.banks(),
                              session_.bank_signals(), session_.output(), session_.edit_buffer(),
                              this);
  });

  m->SetHandler("Librarian_Copy", [this] { library_list_->CopySelected(); });
  m->SetHandler("Librarian_Paste",
                [this] { library_list_->AddCopiedPrograms(session_.library().current_category); });
  m->SetHandler("Librarian_Cut", [this] { LibrarianCut(); });
  m->SetHandler("Librarian_Delete", [this] { library_list_->DeleteSelected(); });
  m->SetHandler("Librarian_EditProgramFromLib", [this] {
    if (EditFromLibrary()) ShowMainWindow();
  });
  m->SetHandler("Librarian_Rename", [this] { library_list_->RenameItem(); });
  m->SetHandler("Librarian_New", [this] { library_list_->NewLibrary(); });
  m->SetHandler("Librarian_ClearCategory", [this] { library_list_->DeleteCurrentCategory(); });
  // The same call as the Import button. The library's Load button goes through LoadLibraryPrgAs
  // instead.
  m->SetHandler("Librarian_LoadFile", [this] { library_list_->LoadLibraryPrgImportAs(QString()); });
  m->SetHandler("Librarian_LoadFromUserBank", [this] { (void)library_list_->AddCurrentBank(); });
  m->SetHandler("Librarian_Save", [this, &chooser] {
    const carvelle::Status saved = session_.library().FileSaveLibraryAs(chooser, QString());
    if (!saved.ok()) session_.questions().Tell(saved.reason());
  });
  m->SetHandler("Librarian_LoadSingleProgram", [this] {
    session_.commands().Send(
        carvelle::ProgramRequest{carvelle::ProgramCommand::kLoadIntoEditBuffer});
  });
  m->SetHandler("Librarian_AddTopOffspring", [this] { CopyFromTopToLib(); });

  m->SetHandler("MIDI_MidiSetup",
                [this] { session_.commands().Send(carvelle::Command::kShowMidiSetup); });
  m->SetHandler("MIDI_GlobalSettings",
                [this] { session_.commands().Send(carvelle::Command::kShowGlobalView); });
  m->SetHandler("MIDI_ReceiveUserBank", [this, bank] {
    BankManagerTransfers::ReceiveStoredBank(session_.receiver(), bank());
  });
  m->SetHandler("MIDI_TransmitUserBank", [this, bank] {
    BankManagerTransfers::TransmitStoredBank(session_.transmit(), bank());
  });

  m->SetHandler("Generator_Genetics",
                [this] { session_.commands().Send(carvelle::Command::kShowGenetics); });
  m->SetHandler("Generator_Morpher",
                [this] { session_.commands().Send(carvelle::Command::kShowMorpher); });
  m->SetHandler("Options_Piano",
                [this] { session_.commands().Send(carvelle::Command::kShowPiano); });
  m->SetHandler("Options_XYPad", [this] { session_.commands().Send(carvelle::Command::kShowPad); });

  // Makes a handler with its view mode fixed, so the three view items differ only in the number.
  // The inner function refers to the session's objects and not to this maker, so it stays valid
  // after the method ends.
  const auto change_view = [&list_views = session_.list_views(),
                            &bank_lists = session_.bank_signals()](int mode) {
    return [&list_views, &bank_lists, mode] {
      ProgramListViews::ChangeListViewMode(list_views, bank_lists, mode);
    };
  };
  m->SetHandler("ViewExpanded", change_view(0));
  m->SetHandler("ViewNameOnly", change_view(1));
  m->SetHandler("ViewNamesandCategory", change_view(2));

  m->SetHandler("Help_About", [this] { session_.commands().Send(carvelle::Command::kShowAbout); });
  m->SetHandler("Help_HelpOnLine",
                [this] { session_.commands().Send(carvelle::Command::kShowHelp); });
  m->SetHandler("Help_OSUpdate", [this] {
    OsUpdateFileWindow::Open(windows_, session_.midi(), session_.output(), session_.file_chooser(),
                             session_.spool_pace());
  });

  // Commands whose window belongs to a subsystem not yet in the program
  // stay greyed until it registers.
  for (const BankManagerMenuBar::Row& row : BankManagerMenuBar::Rows()) {
    if (row.kind == BankManagerMenuBar::Kind::kItem && row.subsystem != 0)
      m->SetHandler(QString::fromLatin1(row.name), nullptr);
  }
  // The shortcuts reach the commands while the window is in front.
  for (QAction* action : m->CommandItems()) addAction(action);
}
