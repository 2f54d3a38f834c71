#include "rowlistview.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <algorithm>
#include <climits>

// The scroll bar counts rows, as updateGeometries sets it.
RowListView::RowListView(QWidget* parent) : QListView(parent) {
    setVerticalScrollMode(ScrollPerItem);
}

int RowListView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int RowListView::FirstShown() const { return verticalScrollBar()->value(); }

int RowListView::RowsInView() const { return std::max(1, viewport()->height() / rowHeight_); }

// The row under a height in the viewport, which may lie past either end.
int RowListView::RowAt(int y) const {
    const long long row = FirstShown() + (y < 0 ? (y - rowHeight_ + 1) : y) / rowHeight_;
    return static_cast<int>(std::clamp<long long>(row, INT_MIN, INT_MAX));
}

void RowListView::MeasureRow() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = model() ? model()->index(0, 0, rootIndex()) : QModelIndex();
    const QAbstractItemDelegate* delegate = itemDelegateForIndex(first);
    rowHeight_ = delegate ? std::max(1, delegate->sizeHint(option, first).height()) : 1;
}

QRect RowListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    // Far rows get a place far outside the viewport, without overflowing.
    const long long top = static_cast<long long>(index.row() - FirstShown()) * rowHeight_;
    const int y = static_cast<int>(std::clamp<long long>(top, -(1 << 24), 1 << 24));
    return {0, y, viewport()->width(), rowHeight_};
}

QModelIndex RowListView::indexAt(const QPoint& point) const {
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int row = RowAt(point.y());
    return row < Rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void RowListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int inView = RowsInView();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(row);
            break;
        case PositionAtBottom:
            bar->setValue(row - inView + 1);
            break;
        case PositionAtCenter:
            bar->setValue(row - inView / 2);
            break;
        case EnsureVisible:
            if (row < FirstShown()) {
                bar->setValue(row);
            } else if (row >= FirstShown() + inView) {
                bar->setValue(row - inView + 1);
            }
            break;
    }
}

// Nothing to lay out: the rows' places follow from their height alone.
void RowListView::doItemsLayout() {
    MeasureRow();
    QAbstractItemView::doItemsLayout();
}

QModelIndex RowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers /*modifiers*/) {
    const int rows = Rows();
    if (rows == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - RowsInView();
            break;
        case MovePageDown:
            row = current + RowsInView();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        case MoveLeft:
        case MoveRight:
            return currentIndex();
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void RowListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    if (!selectionModel()) return;
    const QRect area = rect.normalized();
    const int first = std::max(0, RowAt(area.top()));
    const int last = std::min(Rows() - 1, RowAt(area.bottom()));
    QItemSelection rows;
    if (first <= last) {
        rows.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
    }
    selectionModel()->select(rows, flags);
}

QRegion RowListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = FirstShown();
    const int last = first + RowsInView();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom) continue;
        region += visualRect(model()->index(top, 0, rootIndex()))
                      .united(visualRect(model()->index(bottom, 0, rootIndex())));
    }
    return region;
}

// The scroll bar as a list box's: one step a row, its end where the last row is wholly shown.
void RowListView::updateGeometries() {
    const int inView = RowsInView();
    verticalScrollBar()->setRange(0, std::max(0, Rows() - inView));
    verticalScrollBar()->setPageStep(inView);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void RowListView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

void RowListView::paintEvent(QPaintEvent* event) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const QRect area = event->rect();
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const int last = std::min(Rows() - 1, RowAt(area.bottom()));
    for (int row = std::max(0, RowAt(area.top())); row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        if (focus && index == current) option.state |= QStyle::State_HasFocus;
        if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
