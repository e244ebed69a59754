// The window's controls, their layout and wiring, and its life: create,
// first show, close.
#include "UntMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "platform/ArrangementFolder.h"
#include "platform/Gb2312.h"
#include "platform/Glyphs.h"
#include "platform/Language.h"
#include "platform/GridImage.h"
#include "platform/MaskShape.h"
#include "platform/Seams.h"
#include "platform/SongFont.h"
#include "platform/YearText.h"
#include "Colours.h"

// FormClose sets this back to null, so code that reads it must allow for null once the window has
// closed.
TFrmWnl* FrmWnl = nullptr;

namespace {

using namespace ui::colours;

// Labels draw with WindowText and text boxes with Text; setting both lets one helper serve either
// kind.
void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The list cannot be typed into, so its index alone carries the choice: RefreshView adds one for
// month and day and takes hour and minute as they are.
QComboBox* makeList(QWidget* parent, int left, int top) {
    auto* c = new QComboBox(parent);
    c->setGeometry(left, top, 57, 21);
    c->setFont(ui::songFont(13, true));
    c->setEditable(false);
    return c;
}

// A read-only box whose lines fit as they are meant to: no scroll bars, no
// document margin, a one-pixel frame.
QPlainTextEdit* makeMemo(QWidget* parent, QRect geometry, int fontPixels, const QColor& colour, const QString& text) {
    auto* m = new QPlainTextEdit(parent);
    m->setGeometry(geometry);
    m->setReadOnly(true);
    m->setFont(ui::songFont(fontPixels));
    setTextColour(m, colour);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Chinese text has few spaces to break at, so a line may break anywhere. With the scroll bars
    // off, whatever still doesn't fit is out of sight.
    m->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m->setFrameStyle(QFrame::Box | QFrame::Plain);
    m->setLineWidth(1);
    m->document()->setDocumentMargin(0);
    m->setPlainText(text);
    return m;
}

// A button that shows only a 16 × 16 glyph; its tooltip is also what a
// screen reader says for it.
void dressGlyphButton(QAbstractButton* b, QRect geometry, const QString& glyph, const QString& tip) {
    b->setGeometry(geometry);
    b->setIcon(ui::glyph(glyph));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
}

}  // namespace

// The order matters: wireEvents connects controls that createControls must have made, and
// FormCreate fills the lists among them. Nothing is drawn yet; the first RefreshView waits for
// FormShow.
TFrmWnl::TFrmWnl(QWidget* parent) : QWidget(parent) {
    createControls();
    wireEvents();
    Term1Time = 0;
    Term2Time = 0;
    FormCreate();
}

// Builds the controls at fixed pixel positions, which hold because the window cannot be resized.
// Every control has the window as its parent, so Qt deletes them with it.
void TFrmWnl::createControls() {
    setWindowTitle(QStringLiteral("Tavrel万年历"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(526, 367);
    setWindowIcon(ui::windowIcon());
    setFont(ui::songFont(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPaleYellow);
    setPalette(pal);
    setAutoFillBackground(true);

    // The caption is a placeholder until ShowPillars writes the animal of the year; labtitle below
    // gets its text there too.
    labxiao = new QLabel(QStringLiteral("labxiao"), this);
    labxiao->setGeometry(104, 6, 63, 16);
    labxiao->setFont(ui::songFont(16, true));
    setTextColour(labxiao, kNavy);

    labtitle = new QLabel(QStringLiteral("labtitle"), this);
    labtitle->setGeometry(195, 6, 72, 16);
    labtitle->setFont(ui::songFont(16, true));

    sbtnnow = new QToolButton(this);
    sbtnnow->setAutoRaise(true);
    dressGlyphButton(sbtnnow, {408, 5, 41, 22}, QStringLiteral(":/icons/clock.svg"), tr("当前时间"));
    sbtnnow->setCursor(Qt::PointingHandCursor);
    // Without focus, a click here leaves the keyboard where it was, and the button has no place in
    // the tab order below.
    sbtnnow->setFocusPolicy(Qt::NoFocus);

    Img1 = new ui::GridImage(450, 330, this);
    Img1->move(4, 32);
    Img1->setCursor(Qt::PointingHandCursor);
    Img1->setAccessibleName(tr("月历"));

    Shape1 = new ui::MaskShape(kGreen, kActiveBorder, 3, this);
    // A starting place only: drawMonth sizes the marker to one cell and moves it onto the selected
    // day.
    Shape1->setGeometry(160, 72, 33, 33);

    // Positions count years from 1900, so 0 is 1900, 133 is 2033 and 150 is 2050. Code that reads
    // or sets the position must add or subtract 1900.
    UdYear = new ui::UpDown(0, 150, 150, this);
    UdYear->setGeometry(501, 31, 18, 22);
    UdYear->setAccessibleName(tr("年份"));

    EdtYear = new QLineEdit(QStringLiteral("1900"), this);
    EdtYear->setGeometry(460, 32, 41, 21);
    EdtYear->setMaxLength(4);
    EdtYear->setFont(ui::songFont(13, true));
    EdtYear->setAccessibleName(tr("年"));
    EdtYear->setTextMargins(0, 0, 0, 0);

    cbom = makeList(this, 461, 62);
    cbod = makeList(this, 462, 88);
    cbos = makeList(this, 459, 118);
    cbomin = makeList(this, 462, 147);
    cbomin->setMaxVisibleItems(15);
    cbom->setAccessibleName(tr("月"));
    cbod->setAccessibleName(tr("日"));
    cbos->setAccessibleName(tr("时"));
    cbomin->setAccessibleName(tr("分"));

    // Both boxes hold placeholder text until drawMonth writes the name, day and time of the
    // month's two terms.
    memjie1 = makeMemo(this, {461, 176, 57, 30}, 12, kRed, QStringLiteral("memjie1"));
    memjie2 = makeMemo(this, {462, 216, 57, 30}, 12, kRed, QStringLiteral("memjie2"));
    memjie1->setAccessibleName(tr("第一个节气"));
    memjie2->setAccessibleName(tr("第二个节气"));

    chkjq = new QCheckBox(tr("节气换月"), this);
    chkjq->setGeometry(457, 256, 65, 17);
    chkjq->setFont(ui::songFont(12));
    // Pillars start at the solar terms unless the user clears this; ShowPillars reads the box at
    // every refresh.
    chkjq->setChecked(true);

    memgz = makeMemo(this, {463, 276, 57, 73}, 15, kBlue, QString());
    memgz->setAccessibleName(tr("四柱"));

    BitBtn2 = new QPushButton(this);
    dressGlyphButton(BitBtn2, {328, 5, 33, 20}, QStringLiteral(":/icons/hand-left.svg"), tr("上一月"));
    BitBtn1 = new QPushButton(this);
    dressGlyphButton(BitBtn1, {368, 5, 33, 20}, QStringLiteral(":/icons/hand-right.svg"), tr("下一月"));

    // The marker lies above the image, the edit forwards its keys to us.
    Shape1->raise();
    EdtYear->installEventFilter(this);

    // The available area leaves out the taskbar, so the window is centred in the space that is
    // really free. Without a screen it stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // setTabOrder links two widgets at a time, so the chain must be built from front to back. A
    // new control that takes focus needs its place in this array.
    QWidget* order[] = {UdYear, EdtYear, cbom, cbod, cbos, cbomin, memjie1, memjie2, chkjq, memgz, BitBtn2, BitBtn1, Img1};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void TFrmWnl::wireEvents() {
    connect(UdYear, &ui::UpDown::clicked, this, &TFrmWnl::UdYearClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmWnl::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmWnl::BitBtn1Click);
    connect(sbtnnow, &QToolButton::clicked, this, &TFrmWnl::sbtnnowClick);
    // activated: only a person's pick, never an index set from code.
    connect(cbom, &QComboBox::activated, this, &TFrmWnl::cbomChange);
    connect(cbod, &QComboBox::activated, this, &TFrmWnl::cbodChange);
    connect(cbos, &QComboBox::activated, this, &TFrmWnl::cbosChange);
    connect(cbomin, &QComboBox::activated, this, &TFrmWnl::cbominChange);
    // Like activated above, clicked is not sent when code calls setChecked, so setting the box
    // from code causes no refresh.
    connect(chkjq, &QCheckBox::clicked, this, &TFrmWnl::chkjqClick);
    connect(Img1, &ui::GridImage::mouseDown, this, &TFrmWnl::Img1MouseDown);
    connect(Img1, &ui::GridImage::keyDown, this, &TFrmWnl::Img1KeyDown);
    connect(Img1, &ui::GridImage::activated, this, &TFrmWnl::ShowAlmanac);
    // On a screen of another pixel ratio the month is drawn anew, as it was.
    connect(Img1, &ui::GridImage::ratioChanged, this, [this] {
        // MonthDays is zero after a refused date, when there is no month to draw. Only the drawing
        // is repeated; the inputs are not read again.
        if (MonthDays != 0) drawMonth();
    });
    // From anywhere in the window, as the two hands do.
    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    auto* on = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    // These go to the 1st of the neighbouring month, while plain Page Up and Page Down in the grid
    // keep the day where they can.
    connect(back, &QShortcut::activated, this, &TFrmWnl::BitBtn2Click);
    connect(on, &QShortcut::activated, this, &TFrmWnl::BitBtn1Click);

    // What the grid's cells tell a tooltip and a screen reader.
    Img1->setCells({[this](int cell) { return DescribeDay(cell - FirstCol + 1, true); },
                    [this](int cell) { return DescribeDay(cell - FirstCol + 1, false); },
                    [this](int cell) { return AlmanacWords(cell - FirstCol + 1).join(QStringLiteral("，")); },
                    [this] { return MonthDays == 0 ? -1 : FirstCol + SelDate.Day - 1; },
                    [](int column) { return ui::weekdayName(column); }});
}

// One loop fills all four lists. The day list has 31 entries whatever the month, so a date such as
// 31 February can be picked; CheckDate refuses it at the next refresh.
void TFrmWnl::FormCreate() {
    for (int i = 0; i < 60; ++i) {
        if (i < 31) {
            cbod->addItem(tr("%1日").arg(i + 1));
            if (i < 12) cbom->addItem(tr("%1月").arg(i + 1));
            if (i < 24) cbos->addItem(tr("%1时").arg(i));
        }
        cbomin->addItem(tr("%1分").arg(i));
    }
    // Has to follow the loop, since an index can be selected only once its item exists.
    selectNow();
    // The grid's face is set once; each refresh sets only size and colour.
    gridFont_ = QFont(ui::kSongFace);
    // Loaded before the first refresh, so the first month drawn already has its marks. Any
    // problems are kept for FormShow to report.
    HolidayProblems = ui::loadArrangementFolder(Holidays);
}

// Sets the inputs and draws nothing: sbtnnowClick refreshes straight after, and at creation
// FormShow does it.
void TFrmWnl::selectNow() {
    const QDateTime t = ui::now();
    const int year = std::min(t.date().year(), 2050);  // no lower bound
    UdYear->setPosition(year - 1900);
    EdtYear->setText(QString::number(year));
    // Month and day count from 1 but their lists from 0, so March is index 2; hours and minutes
    // start at 0 and need no shift.
    cbom->setCurrentIndex(t.date().month() - 1);
    cbod->setCurrentIndex(t.date().day() - 1);
    cbos->setCurrentIndex(t.time().hour());
    cbomin->setCurrentIndex(t.time().minute());
}

// Callers treat a result of 0 as no valid year, along with years outside 1900–2050.
int TFrmWnl::yearFromEdit() const { return ui::yearFromText(EdtYear->text()); }

void TFrmWnl::FormShow() {
    RefreshView();
    // Said once the window stands, so that the message comes over it, not
    // in its place.
    if (!HolidayProblems.isEmpty())
        QTimer::singleShot(0, this, [this] {
            ui::showMessage(this, HolidayProblems, tr("放假安排文件有误，未采用"), ui::MessageIcon::Error);
            // Cleared here rather than before the timer, as the lambda reads the member when it
            // runs.
            HolidayProblems.clear();
        });
}

void TFrmWnl::FormClose() { FrmWnl = nullptr; }

void TFrmWnl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;  // shown once, at start; a restore from the taskbar is no new show
    // Set before FormShow, which may put up a message, so that another show event in the meantime
    // returns at once.
    shown_ = true;
    FormShow();
}

void TFrmWnl::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

bool TFrmWnl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtYear && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        char c = 0;
        // EdtYearKeyPress acts on 13 alone, so the main and the keypad Enter are both turned into
        // it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            c = 13;
        else if (!key->text().isEmpty())
            c = key->text().at(0).toLatin1();
        // The handler takes the character by reference, but this is a local copy, so changing it
        // would not alter what the edit receives.
        if (c != 0) EdtYearKeyPress(c);
        return false;  // the key still reaches the edit
    }
    return QWidget::eventFilter(watched, event);
}
