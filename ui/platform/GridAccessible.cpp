/*
 * Presents the month grid, a single widget, to assistive technology as a table. Qt calls the
 * factory for the grid and gets a GridTable, which makes one GridCell for each column header and
 * day and keeps them for its life. The cells hold only their table, row and column: names, places,
 * selection and focus are read from the grid at each query, so nothing here goes stale when the
 * month changes. The factory has to be installed before Qt first asks for the grid's interface.
 */
#include "GridAccessible.h"

#include <QAccessibleWidget>

#include <vector>

#include "GridImage.h"

namespace ui {

namespace {

class GridTable;

// A cell of the table: a column header (row −1) or a day cell.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(GridTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return true; }
    // A cell has no QObject behind it, so Qt cannot find it by object; GridTable registers it by
    // hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // Counts the days row by row from 0. A header's row -1 makes the number negative, so the
    // callers look at row_ first.
    int cell() const { return row_ * GridImage::kColumns + column_; }

private:
    GridTable* table_;
    int row_, column_;
};

// children_ holds the headers first, then the days week by week, so day cell n is child kColumns +
// n. The table's rows count weeks only: row 0 is the first week, and the headers are outside the
// count.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(GridImage* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        for (int c = 0; c < GridImage::kColumns; ++c) children_.push_back(new GridCell(this, -1, c));
        for (int r = 0; r < GridImage::kWeeks; ++r)
            for (int c = 0; c < GridImage::kColumns; ++c) children_.push_back(new GridCell(this, r, c));
        // Registering gives each cell its id and hands it to Qt's cache, so the destructor lets Qt
        // delete it rather than calling delete.
        for (GridCell* cell : children_) QAccessible::registerAccessibleInterface(cell);
    }
    ~GridTable() override {
        for (GridCell* cell : children_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }

    GridImage* grid() const { return static_cast<GridImage*>(widget()); }
    // An index outside the days gives null, so the -1 of selected() can be passed straight in.
    GridCell* dayCell(int cell) const { return cell >= 0 && cell < GridImage::kWeeks * GridImage::kColumns ? children_[size_t(GridImage::kColumns + cell)] : nullptr; }
    GridCell* headerCell(int column) const { return children_[size_t(column)]; }

    // QAccessibleInterface
    int childCount() const override { return int(children_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < int(children_.size()) ? children_[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i] == child) return int(i);
        return -1;
    }
    // The point comes in screen coordinates. Only day cells are looked up, never headers.
    QAccessibleInterface* childAt(int x, int y) const override {
        const int cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return dayCell(cell);
    }
    // Keyboard focus stays on the grid widget; the selected day stands in for it as the focused
    // child.
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? dayCell(selected()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return dayCell(row * GridImage::kColumns + column);
    }
    int selectedCellCount() const override { return selected() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (GridCell* c = dayCell(selected())) return {c};
        return {};
    }
    QString columnDescription(int column) const override {
        return grid()->cells().header ? grid()->cells().header(column) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    // Selection is by single day, so whole rows and columns report none and refuse to be selected.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return GridImage::kColumns; }
    int rowCount() const override { return GridImage::kWeeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    int selected() const { return grid()->cells().selected ? grid()->cells().selected() : -1; }

private:
    std::vector<GridCell*> children_;
};

// These three need GridTable as a complete type, so they are defined after it and not inside
// GridCell.
QWindow* GridCell::window() const { return table_->window(); }
QAccessibleInterface* GridCell::parent() const { return table_; }
QAccessibleInterface* GridCell::table() const { return table_; }

QString GridCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name && t != QAccessible::Description) return {};
    if (row_ < 0) return table_->columnDescription(column_);
    const GridCells& cells = table_->grid()->cells();
    // The name tells the day; the description adds what its almanac says.
    if (t == QAccessible::Description && cells.details) return cells.details(cell());
    return cells.describe ? cells.describe(cell()) : QString();
}

QRect GridCell::rect() const {
    const GridImage* grid = table_->grid();
    // A column header lies one row above the first week's cell of its column.
    const QRect local = row_ < 0 ? grid->cellRect(column_).translated(0, -grid->cellRect(column_).height()) : grid->cellRect(cell());
    return QRect(grid->mapToGlobal(local.topLeft()), local.size());
}

// The row test matters: the last header's cell() is -kColumns + kColumns - 1 = -1, which would
// equal selected() when no day is selected.
bool GridCell::isSelected() const { return row_ >= 0 && table_->selected() == cell(); }

QAccessible::State GridCell::state() const {
    QAccessible::State s;
    if (row_ < 0) return s;
    // A cell without a name, be it that describe gives an empty text or is not set, counts as
    // neither selectable nor focusable.
    s.selectable = !text(QAccessible::Name).isEmpty();
    s.focusable = s.selectable;
    s.selected = isSelected();
    s.focused = s.selected && table_->grid()->hasFocus();
    return s;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const { return {table_->headerCell(column_)}; }

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    // The widget check comes before the cast; null for any other class leaves the object to Qt's
    // own handling.
    if (className == QLatin1String("ui::GridImage") && object && object->isWidgetType())
        return new GridTable(static_cast<GridImage*>(object));
    return nullptr;
}

}  // namespace

void installGridAccessible() {
    // The static runs the lambda once, so a repeated call does not install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
