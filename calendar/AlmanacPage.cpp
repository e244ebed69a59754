// A day's almanac as a page to read, walked from the almanac's one record:
// the command prints it, the export describes each day with it. It keeps to
// 80 terminal columns: a long list wraps under its first word.
#include <algorithm>
#include <string>
#include <vector>

#include "tavrel/almanac_record.h"
#include "tavrel/display_width.h"

namespace tavrel {

namespace {

constexpr int kPageWidth = 80;
constexpr int kLabelWidth = 8;  // the widest label, 黄黑道, and two spaces

// Words after an indent, wrapped before kPageWidth with each further line
// indented as far: "宜      祭祀 出行 …".
void appendWrapped(std::string& out, int indent, const std::vector<std::string>& words) {
    int column = indent;
    bool first = true;
    for (const std::string& w : words) {
        const int width = display_width(w);
        if (!first && column + 1 + width > kPageWidth) {
            out += '\n' + std::string(size_t(indent), ' ');
            column = indent;
            first = true;
        }
        if (!first) out += ' ', ++column;
        out += w;
        column += width;
        first = false;
    }
    out += '\n';
}

std::vector<std::string> wordsOf(const word_list& list) {
    std::vector<std::string> out;
    for (std::string_view w : list) out.emplace_back(w);
    if (out.empty()) out.emplace_back("—");
    return out;
}

class PageWriter final : public almanac_visitor {
public:
    std::string page;

    void text(std::string_view key, std::string_view label, std::string_view value) override {
        if (row_) return rows_.back().cells.push_back({std::string(label), std::string(value)});
        if (record_) return inner_.push_back(std::string(label) + " " + std::string(value));
        if (key == "date" || key == "weekday") return head(value, " ");
        if (key == "year_pillar" || key == "month_pillar" || key == "day_pillar") {
            // 甲辰年 丙子月 丙午日
            return head(std::string(value) + std::string(label.substr(0, label.size() - std::string_view("柱").size())),
                        key == "year_pillar" ? "  " : " ");
        }
        line(label, {std::string(value)});
    }
    void number(std::string_view, std::string_view, int) override {}  // the lunar date's numbers: its text says them
    void flag(std::string_view, std::string_view, bool) override {}
    void none(std::string_view, std::string_view) override {}  // a mark the day does not have
    void words(std::string_view, std::string_view label, const word_list& value) override {
        if (row_) return rows_.back().words.push_back({std::string(label), wordsOf(value)});
        line(label, wordsOf(value));
    }
    void begin_record(std::string_view key, std::string_view label) override {
        record_ = true;
        recordKey_ = key;
        recordLabel_ = label;
        inner_.clear();
    }
    void end_record() override {
        record_ = false;
        if (recordKey_ == "lunar") {
            // The lunar date in the heading: its text, the last member.
            const std::string& t = inner_.back();
            head(t.substr(t.find(' ') + 1), "  ");
            return;
        }
        line(recordLabel_, inner_);
    }
    void begin_rows(std::string_view, std::string_view label) override {
        flushHead();
        page += std::string(label) + '\n';
        rows_.clear();
    }
    void begin_row() override {
        row_ = true;
        rows_.emplace_back();
    }
    void end_row() override { row_ = false; }
    // The periods as a table: a column for each field, as wide as its
    // label or its widest value, under a line of labels; then 宜 and 忌, each
    // wrapped under its own words.
    void end_rows() override {
        if (rows_.empty()) return;
        std::vector<int> widths;
        for (const auto& [label, value] : rows_[0].cells) widths.push_back(display_width(label));
        for (const Row& r : rows_)
            for (size_t i = 0; i < r.cells.size() && i < widths.size(); ++i)
                widths[i] = std::max(widths[i], display_width(r.cells[i].second));
        std::string header = "  ";
        for (size_t i = 0; i < widths.size(); ++i) header += pad_right(rows_[0].cells[i].first, widths[i]) + "  ";
        for (const auto& [label, words] : rows_[0].words) header += label + (&label == &rows_[0].words.back().first ? "" : "/");
        page += header + '\n';
        for (const Row& r : rows_) {
            std::string start = "  ";
            for (size_t i = 0; i < r.cells.size() && i < widths.size(); ++i) start += pad_right(r.cells[i].second, widths[i]) + "  ";
            for (const auto& [label, words] : r.words) {
                const std::string lead = start + label + ' ';
                page += lead;
                appendWrapped(page, display_width(lead), words);
                start = std::string(size_t(display_width(start)), ' ');
            }
        }
    }

private:
    void head(std::string_view part, std::string_view before) {
        if (!heading_.empty()) heading_ += before;
        heading_ += part;
    }
    void flushHead() {
        if (heading_.empty()) return;
        page += heading_ + '\n';
        heading_.clear();
    }
    void line(std::string_view label, const std::vector<std::string>& words) {
        flushHead();
        page += pad_right(label, kLabelWidth);
        appendWrapped(page, kLabelWidth, words);
    }

    std::string heading_;
    bool record_ = false, row_ = false;
    std::string_view recordKey_, recordLabel_;
    std::vector<std::string> inner_;
    struct Row {
        std::vector<std::pair<std::string, std::string>> cells;                // label, value
        std::vector<std::pair<std::string, std::vector<std::string>>> words;  // 宜 and 忌
    };
    std::vector<Row> rows_;
};

}  // namespace

std::string almanac_page(const day_almanac& a, language lang) {
    PageWriter w;
    visit_almanac(a, w, lang);
    return std::move(w.page);
}

}  // namespace tavrel
