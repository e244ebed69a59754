/*
 * Builds a dialog page from one day's almanac in two passes. A visitor first walks the record and
 * sorts its texts and word lists into heading, 宜 and 忌, facts and hour rows; the constructor then
 * turns those strings into labels and tables. Fonts and style sheets go on before the tables are
 * measured, the tables' widths then set the page's width, and the page's size in turn sets the
 * dialog's. The tables do not scroll themselves: they stand at full size inside one scroll area.
 */
#include "AlmanacDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "SongFont.h"
#include "Utf8.h"
#include "tavrel/almanac_record.h"

namespace ui {

namespace {

QString joined(const tavrel::word_list& words) {
    QStringList out;
    for (std::string_view w : words) out << fromUtf8(w);
    return out.isEmpty() ? QStringLiteral("—") : out.join(QLatin1Char(' '));
}

// The record sorted into the page's parts as it is walked.
class PageParts final : public tavrel::almanac_visitor {
public:
    // lunar stays null until the first record ends, which is how end_record tells the heading's
    // record from later ones.
    QString date, weekday, lunar, pillars;
    QString yiLabel, jiLabel, yi, ji;
    QList<QPair<QString, QString>> facts;  // label, value
    QString hoursLabel;
    QStringList hourLabels;     // the columns
    QList<QStringList> hours;   // a row a period

    // Where a text goes depends on what is open: a row takes it as its next cell, a record as its
    // label and value in one string, and otherwise the key decides. The pillars gather in one
    // string, parted by spaces, each followed by the first character of its label; a key not named
    // here becomes a fact.
    void text(std::string_view key, std::string_view label, std::string_view value) override {
        const QString v = fromUtf8(value);
        if (inRow_) return hours.back().append(v), labelColumn(label);
        if (inRecord_) return record_.append(fromUtf8(label) + QLatin1Char(' ') + v), lastInRecord_ = v, void();
        if (key == "date") date = v;
        else if (key == "weekday") weekday = v;
        else if (key == "year_pillar" || key == "month_pillar" || key == "day_pillar")
            pillars += (pillars.isEmpty() ? QString() : QStringLiteral(" ")) + v + fromUtf8(label).left(1);
        else facts.append({fromUtf8(label), v});
    }
    // Numbers, flags and absent values add neither a cell nor a column label, so the first row's
    // labels still match its cells one to one.
    void number(std::string_view, std::string_view, int) override {}
    void flag(std::string_view, std::string_view, bool) override {}
    void none(std::string_view, std::string_view) override {}
    void words(std::string_view key, std::string_view label, const tavrel::word_list& value) override {
        if (inRow_) return hours.back().append(joined(value)), labelColumn(label);
        if (key == "yi") yiLabel = fromUtf8(label), yi = joined(value);
        else if (key == "ji") jiLabel = fromUtf8(label), ji = joined(value);
        else facts.append({fromUtf8(label), joined(value)});
    }
    void begin_record(std::string_view, std::string_view label) override {
        inRecord_ = true;
        recordLabel_ = fromUtf8(label);
        record_.clear();
    }
    void end_record() override {
        inRecord_ = false;
        // The lunar date's record ends with its text, the heading's.
        if (lunar.isNull()) lunar = lastInRecord_;
        else facts.append({recordLabel_, record_.join(QStringLiteral("  "))});
    }
    void begin_rows(std::string_view, std::string_view label) override { hoursLabel = fromUtf8(label); }
    // The empty row must be there before its cells come, as text and words append to hours.back().
    void begin_row() override {
        inRow_ = true;
        hours.append(QStringList());
    }
    void end_row() override { inRow_ = false; }
    void end_rows() override {}

private:
    // Only the first row names the columns: twelve rows of five cells give five labels, not sixty.
    void labelColumn(std::string_view label) {
        if (hours.size() == 1) hourLabels << fromUtf8(label);
    }
    bool inRecord_ = false, inRow_ = false;
    QString recordLabel_, lastInRecord_;
    QStringList record_;
};

// A table that shows all it holds: no scroll bars, no editing, rows and
// columns as large as their texts, read by a screen reader cell by cell.
QTableWidget* tableOf(const QStringList& columns, const QList<QStringList>& rows, bool header, QWidget* parent) {
    auto* t = new QTableWidget(int(rows.size()), int(columns.size()), parent);
    if (header) t->setHorizontalHeaderLabels(columns);
    t->horizontalHeader()->setVisible(header);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::TabFocus);
    t->setShowGrid(header);
    t->setFrameShape(QFrame::NoFrame);
    t->setWordWrap(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells past the last column are dropped, and a row that is too short leaves cells without an
    // item.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < columns.size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            t->setItem(r, c, item);
        }
    return t;
}

// Sizes a table to show every cell whole: each column as wide as its
// widest text, but those from `wrapFrom` on no wider than `wrapWidth`, where
// their text wraps and the row grows.
void fitTable(QTableWidget* t, int wrapFrom, int wrapWidth) {
    // Measures with the font and style sheet in force, so both must be set before the call.
    // Columns are narrowed before the rows are measured, since a row's height follows from where
    // its text wraps.
    t->resizeColumnsToContents();
    for (int c = wrapFrom; c < t->columnCount(); ++c)
        if (t->columnWidth(c) > wrapWidth) t->setColumnWidth(c, wrapWidth);
    t->resizeRowsToContents();
    // The rows settle their heights once the table is laid out and shown:
    // the table follows them, so that no row is ever cut.
    auto fit = [t] {
        const int frame = 2 * t->frameWidth();
        // isHidden tells a header that was switched off; isVisible would also be false for one
        // whose dialog is not shown yet, and its height would be missing.
        const int header = t->horizontalHeader()->isHidden() ? 0 : t->horizontalHeader()->sizeHint().height();
        t->setFixedSize(t->horizontalHeader()->length() + frame, t->verticalHeader()->length() + header + frame);
    };
    fit();
    // With the table as context the connection ends when the table does, so the captured pointer
    // is not used after it.
    QObject::connect(t->verticalHeader(), &QHeaderView::sectionResized, t, fit);
}

// Puts the coloured mark in column 0 and the words in column 1 of the given row, and returns only
// the words' label. The words carry the mark's text as their accessible name, since the two are
// separate widgets.
QLabel* wordsBlock(const QString& label, const QString& words, const QColor& colour, QGridLayout* grid, int row, QWidget* parent) {
    auto* mark = new QLabel(label, parent);
    mark->setFont(songFont(22, true));
    mark->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* text = new QLabel(words, parent);
    text->setFont(songFont(15));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setAccessibleName(label);
    mark->setBuddy(text);
    grid->addWidget(mark, row, 0);
    grid->addWidget(text, row, 1);
    return text;
}

}  // namespace

AlmanacDialog::AlmanacDialog(const QString& title, const tavrel::day_almanac& almanac, tavrel::language lang, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setAccessibleName(title);
    // The dialog deletes itself once closed, so it must be created with new and no pointer to it
    // used past that.
    setAttribute(Qt::WA_DeleteOnClose);
    PageParts parts;
    tavrel::visit_almanac(almanac, parts, lang);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(10);

    // The label reads rich text, so each part is escaped; the accessible name below takes the same
    // parts plain, without tags.
    heading_ = new QLabel(QStringLiteral("<b>%1 %2</b><br>%3　%4")
                              .arg(parts.date.toHtmlEscaped(), parts.weekday.toHtmlEscaped(), parts.lunar.toHtmlEscaped(),
                                   parts.pillars.toHtmlEscaped()),
                          page);
    heading_->setFont(songFont(18));
    heading_->setAccessibleName(QStringLiteral("%1 %2 %3 %4").arg(parts.date, parts.weekday, parts.lunar, parts.pillars));
    column->addWidget(heading_);

    auto* blocks = new QGridLayout;
    blocks->setColumnStretch(1, 1);
    blocks->setHorizontalSpacing(12);
    yi_ = wordsBlock(parts.yiLabel, parts.yi, QColor(0x00, 0x80, 0x00), blocks, 0, page);
    ji_ = wordsBlock(parts.jiLabel, parts.ji, QColor(0xC0, 0x00, 0x00), blocks, 1, page);
    column->addLayout(blocks);

    QList<QStringList> factRows;
    for (const auto& [label, value] : parts.facts) factRows.append({label, value});
    facts_ = tableOf({QString(), QString()}, factRows, false, page);
    facts_->setFont(songFont(14));
    // The facts read as lines of a page, their labels in grey.
    facts_->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; } QTableWidget::item { padding: 1px 4px; }"));
    for (int r = 0; r < facts_->rowCount(); ++r) facts_->item(r, 0)->setForeground(QColor(0x55, 0x55, 0x55));
    facts_->setAccessibleName(title);
    column->addWidget(facts_);

    auto* hoursTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(parts.hoursLabel.toHtmlEscaped()), page);
    hoursTitle->setFont(songFont(15));
    column->addWidget(hoursTitle);
    hours_ = tableOf(parts.hourLabels, parts.hours, true, page);
    hours_->setFont(songFont(13));
    hours_->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 2px 4px; }"));
    hours_->setAccessibleName(parts.hoursLabel);
    hoursTitle->setBuddy(hours_);
    column->addWidget(hours_);
    column->addStretch(1);

    // The facts' values and the periods' 宜 and 忌 wrap within a page of
    // about forty characters, measured in the font itself so that it holds
    // at any scale.
    const int em = QFontMetrics(songFont(14)).horizontalAdvance(QStringLiteral("宜"));
    fitTable(facts_, 1, 30 * em);
    const int hourEm = QFontMetrics(songFont(13)).horizontalAdvance(QStringLiteral("宜"));
    // Only the last two columns are capped: of seven columns, those numbered 5 and 6.
    fitTable(hours_, hours_->columnCount() - 2, 13 * hourEm);
    // Both widths are final only now that fitTable has fixed them. The three characters taken off
    // below leave room for the mark beside the words.
    const int pageWidth = std::max(facts_->width(), hours_->width());
    yi_->setMinimumWidth(pageWidth - 3 * em);
    page->setMinimumWidth(pageWidth + 2 * column->contentsMargins().left());

    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of the page, which had no parent until now.
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("ui", "关闭"));
    // The Close button has the reject role, so a click arrives here as rejected and leaves the
    // same way as Esc.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);

    // As tall as the page where the screen allows, never wider than needed.
    page->adjustSize();
    const int wanted = page->sizeHint().height() + buttons->sizeHint().height() + 40;
    // Room is added for the vertical scroll bar, as the page cannot scroll sideways. The height
    // stops at 900: a wanted 1200 gives 900 and a scroll bar, a wanted 670 stays 670.
    resize(page->minimumWidth() + scroll->verticalScrollBar()->sizeHint().width() + 30, std::min(wanted, 900));
    buttons->button(QDialogButtonBox::Close)->setFocus();
}

}  // namespace ui
