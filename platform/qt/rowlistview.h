#pragma once
// A list view whose rows are all one height, as a list box's are: where a row stands and which
// row lies under a point are worked out from the row's number, so the view keeps nothing for
// each row. QListView's own layout keeps two numbers a row, which for a hall of fame of ten
// million names is more than their text, and holds on to them after the list is emptied.
// It stays a QListView for the styles and the accessibility bridge, which treat lists so.

#include <QListView>

class RowListView final : public QListView {
public:
    explicit RowListView(QWidget* parent);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint) override;
    void doItemsLayout() override;

protected:
    // The scroll bar counts rows, and the viewport's top is always the first shown row's, so
    // no offset in pixels (which a long list would overflow) is needed.
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Rows() const;
    int FirstShown() const;
    // Rows wholly inside the viewport, at least one.
    int RowsInView() const;
    int RowAt(int y) const;
    void MeasureRow();

    int rowHeight_ = 1;
};
