// Thousands of seeded random actions of a person on the real window, with
// the window's invariants checked after each one. A failure prints the seed
// and the actions that lead to it; MONKEY_SEED=N replays one seed.
#include <QApplication>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/DateTimeValue.h"
#include "platform/Gb2312.h"
#include "platform/UpDown.h"
#include "platform/YearText.h"

namespace {

// Drives the real window through a seeded random walk and judges each step by what it left behind.
// run() takes a Snapshot, lets act() perform one action, then picks the check: checkScaled() after
// a ratio change, checkRefreshed() when viewRefreshed was counted, and otherwise plain equality
// with the Snapshot. The defaulted comparison covers each field, so a field added here is also
// held to "no refresh, no change". State builds up over the run, so an action is judged in
// whatever situation the earlier ones produced.
struct Snapshot {
    QImage grid;
    QRect marker;
    QString term1, term2, pillars, animal, title;
    bool operator==(const Snapshot&) const = default;
};

class MonkeyTest : public WindowTest {
protected:
    // The braces fill Snapshot by position, and five neighbouring fields are QStrings, so a
    // swapped pair would still compile; keep the order of the struct. copy() gives the picture
    // pixels of its own, which later painting on the surface cannot reach.
    Snapshot snapshot() {
        return {w().Img1->surface().copy(), w().Shape1->geometry(), w().memjie1->toPlainText(),
                w().memjie2->toPlainText(), w().memgz->toPlainText(), w().labxiao->text(), w().labtitle->text()};
    }

    // What a refresh that went through must leave: inputs that agree with
    // the selection, the marker on its day, the engine's terms, four pillars.
    std::string checkRefreshed() {
        const DateRec& s = w().SelDate;
        if (ui::yearFromText(w().EdtYear->text()) != s.Year) return "EdtYear disagrees with SelDate";
        // The spinner counts from 1900, so 2008 stands at position 108.
        if (w().UdYear->position() != s.Year - 1900) return "UdYear disagrees with SelDate";
        // Month and day lists start at 1 and need the + 1; the hour and minute lists start at 0,
        // so there the index is the value.
        if (w().cbom->currentIndex() + 1 != s.Month || w().cbod->currentIndex() + 1 != s.Day) return "lists disagree";
        if (w().cbos->currentIndex() != s.Hour || w().cbomin->currentIndex() != s.Minute) return "time lists disagree";
        // A refused date leaves MonthDays at 0, so 0 after a completed refresh is an error in
        // itself.
        if (w().MonthDays == 0 || w().MonthDays != w().CheckDate(s)) return "MonthDays wrong";
        // k numbers the cells from 0, starting below the header row. For 15 January 2008 FirstCol
        // is 1, so k = 15: column 15 % 7 = 1, row 15 / 7 + 1 = 3, and the marker belongs at (68,
        // 173).
        const int k = w().FirstCol + s.Day - 1;
        if (w().Shape1->geometry() != QRect(4 + k % 7 * 64, 32 + (k / 7 + 1) * 47, 64, 47)) return "marker off its day";
        CYiDate e;
        for (bool first : {true, false}) {
            DateRec t{};
            e.GetSolarTerm(s.Year, s.Month, first, &t);
            // Names lie 5 bytes apart, of which 4 are read: two characters of two bytes each. A
            // month owns two neighbouring entries: January 0 and 1 (offsets 0 and 5), December 22
            // and 23 (offsets 110 and 115).
            const QString name = ui::fromGb2312(SolarTermNames + 5 * (2 * s.Month - (first ? 2 : 1)), 4);
            const QString expected = name + QStringLiteral("%1日%2时%3分").arg(t.Day).arg(t.Hour).arg(t.Minute);
            if ((first ? w().memjie1 : w().memjie2)->toPlainText() != expected) return "term box does not match";
        }
        if (w().memgz->toPlainText().split(QLatin1Char('\n')).size() != 4) return "pillar box without four lines";
        return "";
    }

    // A new pixel ratio redraws the grid, sharp, and nothing else changes.
    std::string checkScaled(const Snapshot& before) {
        const Snapshot after = snapshot();
        const qreal ratio = w().Img1->paintRatio();
        // After a refused date MonthDays is 0 and the grid keeps its last picture, so ratio and
        // size are demanded only while a month is drawn.
        if (w().MonthDays != 0 && w().Img1->surface().devicePixelRatio() != ratio) return "the surface is not at the new ratio";
        // The width rounds up: 450 at ratio 1.25 is 562.5 and gives 563 pixels.
        if (w().MonthDays != 0 && w().Img1->surface().width() != int(std::ceil(450 * ratio)))
            return "the surface has the wrong size";
        if (after.marker != before.marker || after.pillars != before.pillars || after.title != before.title)
            return "a new ratio changed more than the grid";
        return "";
    }

    // Tells run() that the last action changed the pixel ratio; act() clears it at the start of
    // each action.
    bool scaled_ = false;

    // Loops because closing one popup can uncover another, and one left open would take the input
    // of the next action.
    void closePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // One random action; its description goes to the log.
    void act(std::mt19937& rng, std::vector<std::string>& log) {
        // Both bounds are inclusive. Each choice is drawn from the one generator, so adding,
        // removing or reordering a draw changes what an existing seed replays.
        auto pickInt = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        static const char* const texts[] = {"",     "abc",  "0",    "-1",  "1899", "2051", "1900", "2050",
                                            "2008", "1984", "+200", " 19", "2０0", "２０００", "-0", "+1999"};
        scaled_ = false;
        // A case with two labels is drawn twice as often: the grid, the month buttons and typing
        // each get 2 chances in 14.
        switch (pickInt(0, 13)) {
            case 0: {  // anywhere on the window
                const QPoint at(pickInt(0, 525), pickInt(0, 366));
                QWidget* target = w().childAt(at);
                // childAt() gives null where no child lies, and the click then goes to the window
                // itself.
                if (!target) target = &w();
                const Qt::MouseButton button = pickInt(0, 3) ? Qt::LeftButton : Qt::RightButton;
                log.push_back("click window " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                              (button == Qt::RightButton ? " right" : ""));
                QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(&w(), at));
                closePopups();
                break;
            }
            case 1:
            case 2: {  // the grid, mostly
                const int x = pickInt(0, 449), y = pickInt(0, 329);
                const Qt::MouseButton button = pickInt(0, 5) ? Qt::LeftButton : Qt::RightButton;
                log.push_back("click grid " + std::to_string(x) + "," + std::to_string(y) +
                              (button == Qt::RightButton ? " right" : ""));
                clickGrid(x, y, button);
                break;
            }
            case 3: {
                QComboBox* lists[] = {w().cbom, w().cbod, w().cbos, w().cbomin};
                const int which = pickInt(0, 3);
                const int index = pickInt(0, lists[which]->count() - 1);
                log.push_back("pick list " + std::to_string(which) + " item " + std::to_string(index));
                pick(lists[which], index);
                break;
            }
            case 4: {
                const bool up = pickInt(0, 1);
                log.push_back(up ? "spinner up" : "spinner down");
                QTest::mouseClick(up ? w().UdYear->upButton() : w().UdYear->downButton(), Qt::LeftButton);
                break;
            }
            case 5:
            case 6: {
                const bool forward = pickInt(0, 1);
                log.push_back(forward ? "next month" : "previous month");
                QTest::mouseClick(forward ? w().BitBtn1 : w().BitBtn2, Qt::LeftButton);
                break;
            }
            case 7: {  // the clock anywhere from 1850 to 2200
                // Days stop at 28 so that the date exists in every month; years outside 1900-2050
                // are drawn on purpose.
                clock = QDateTime(QDate(pickInt(1850, 2200), pickInt(1, 12), pickInt(1, 28)),
                                  QTime(pickInt(0, 23), pickInt(0, 59)));
                log.push_back("now at " + clock.toString(Qt::ISODate).toStdString());
                QTest::mouseClick(w().sbtnnow, Qt::LeftButton);
                break;
            }
            case 8:
                log.push_back("check box");
                QTest::mouseClick(w().chkjq, Qt::LeftButton);
                break;
            case 9:
            case 10: {
                const QString text = QString::fromUtf8(texts[pickInt(0, std::size(texts) - 1)]);
                // One time in three the text is left without Enter, so a later action meets it
                // still pending.
                const bool enter = pickInt(0, 2) != 0;
                log.push_back("type \"" + text.toStdString() + "\"" + (enter ? " Enter" : ""));
                typeYear(text, enter);
                break;
            }
            case 11: {  // to an end of the range, where the month buttons stop
                const bool last = pickInt(0, 1);
                log.push_back(last ? "to December 2050" : "to January 1900");
                typeYear(last ? "2050" : "1900", true);
                pick(w().cbom, last ? 11 : 0);
                break;
            }
            case 12: {  // a key on the grid, or a month step from anywhere
                static const int keys[] = {Qt::Key_Left, Qt::Key_Right,    Qt::Key_Up,       Qt::Key_Down,
                                           Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,     Qt::Key_Left};
                const int key = keys[pickInt(0, 7)];
                // The draw stands first in the condition so that it happens for every key, not
                // just the paging ones.
                const bool ctrl = pickInt(0, 4) == 0 && (key == Qt::Key_PageUp || key == Qt::Key_PageDown);
                log.push_back("key " + std::to_string(key) + (ctrl ? " with Ctrl" : ""));
                if (ctrl) QTest::keyClick(w().cbom, Qt::Key(key), Qt::ControlModifier);
                else QTest::keyClick(w().Img1, Qt::Key(key));
                break;
            }
            case 13: {  // the window moves to a screen of another pixel ratio
                static const double ratios[] = {1.0, 1.25, 1.5, 2.0, 3.0};
                const double ratio = ratios[pickInt(0, 4)];
                log.push_back("ratio " + std::to_string(ratio));
                w().Img1->setRatioOverride(ratio);
                scaled_ = true;
                break;
            }
        }
    }

    void run(unsigned seed, int actions) {
        std::mt19937 rng(seed);
        start(2008, 1, 15, 10, 30);
        int refreshes = 0;
        // Connected after start(), so the opening refresh is not counted.
        QObject::connect(&w(), &TFrmWnl::viewRefreshed, [&] { ++refreshes; });
        std::vector<std::string> log;
        for (int i = 0; i < actions; ++i) {
            const Snapshot before = snapshot();
            const size_t messagesBefore = messages.size();
            const int refreshesBefore = refreshes;
            act(rng, log);
            std::string broken;
            if (FrmWnl != &w() || !w().isVisible())
                broken = "the window is gone";
            else if (scaled_)
                broken = checkScaled(before);
            else if (refreshes > refreshesBefore)
                broken = checkRefreshed();
            else if (!(snapshot() == before))
                broken = messages.size() > messagesBefore ? "a refused refresh changed what it must keep"
                                                          : "the view changed without a refresh";
            if (!broken.empty()) {
                std::string replay;
                for (const auto& a : log) replay += "\n  " + a;
                // FAIL() returns from run(), so the walk ends at the first broken rule; the whole
                // log is printed because the state depends on every earlier action.
                FAIL() << broken << " (seed " << seed << ", action " << i << ")" << replay;
            }
        }
        RecordProperty("actions", actions);
        // Guards against a walk that passes by doing nothing: 2500 actions need more than 625
        // refreshes.
        EXPECT_GT(refreshes, actions / 4);
    }
};

// Text that is not a number becomes seed 0, as toUInt() returns 0 on failure.
unsigned seedFromEnvironment(unsigned fallback) {
    const QByteArray s = qgetenv("MONKEY_SEED");
    return s.isEmpty() ? fallback : s.toUInt();
}

TEST_F(MonkeyTest, FirstSeed) { run(seedFromEnvironment(20081215), 2500); }
// The 1 is added to MONKEY_SEED too: with N set, the first test runs N and this one N + 1.
TEST_F(MonkeyTest, SecondSeed) { run(seedFromEnvironment(19000131) + 1, 2500); }

}  // namespace
