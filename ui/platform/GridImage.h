// An image with a drawing surface that keeps what was drawn on it, shown as
// it is. The surface holds the widget's size in device pixels, so what is
// drawn on it is sharp at any device pixel ratio; a painter on it works in
// the widget's pixels. Mouse presses arrive in widget pixels.
//
// The grid of days it shows is also a table for assistive technology, a
// place for the keyboard and a source of tooltips; what each cell holds it
// asks of its owner through `cells`.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

// The days of a 7-column grid under one header row: cell k (0-based) is in
// week row k / 7 and column k % 7.
struct GridCells {
    std::function<QString(int cell)> describe;  // a cell's full text on one line, empty for no day
    std::function<QString(int cell)> tip;       // the same for a tooltip, in lines, with the almanac's first words
    std::function<QString(int cell)> details;   // the almanac's first words on one line, for a screen reader
    std::function<int()> selected;              // the selected cell, or −1
    std::function<QString(int column)> header;  // the weekday of a column
};

class GridImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 7;
    static constexpr int kWeeks = 6;

    GridImage(int width, int height, QWidget* parent = nullptr);

    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }

    // Sizes the surface for the ratio it is to be painted at; what it held
    // is lost when the ratio changed. Returns that ratio.
    qreal prepareSurface();
    // The ratio to paint at: the screen's, unless a test fixes another.
    qreal paintRatio() const;
    void setRatioOverride(qreal ratio);  // 0: the screen's

    void setCells(GridCells cells) { cells_ = std::move(cells); }
    const GridCells& cells() const { return cells_; }
    // The cell under a point of the widget, or −1 (header, outside).
    int cellAt(QPoint at) const;
    QRect cellRect(int cell) const;

    // Tells assistive technology that the selection moved (and, when the
    // grid has focus, that focus went with it).
    void announceSelection();

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // The device pixel ratio changed (the window moved to another screen).
    void ratioChanged();
    // Enter on the grid, or a double-click on a cell: open that day.
    void activated(int cell);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage surface_;
    qreal ratioOverride_ = 0;
    GridCells cells_;
};

}  // namespace ui
