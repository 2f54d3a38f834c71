#include "qtlistbox.h"

#include <malloc.h>
#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "formbackend.h"
#include "rowlistview.h"

namespace {

// The entries as rows. Nothing is copied: each row is read from the entries when it is asked
// for, so a list holds no more than the entries' own source.
class EntryModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void SetItems(const ListItems& items) {
        beginResetModel();
        items_ = items;
        endResetModel();
    }

    // A view counts its rows in an int.
    int rowCount(const QModelIndex& parent) const override {
        if (parent.isValid()) return 0;
        return static_cast<int>(std::min<std::size_t>(items_.size(), INT_MAX));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount({})) return {};
        if (role != Qt::DisplayRole) return {};
        return QString::fromStdString(ListRow(items_, static_cast<std::size_t>(index.row())));
    }

    // Entries are read, never edited, as a list box's are.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractListModel::flags(index) & ~Qt::ItemIsEditable;
    }

private:
    ListItems items_;
};

// Each entry one line of the list's font, sized without looking at its text, and drawn from
// its start alone (ListRow). Qt would measure and lay out the whole text, which for a name of megabytes
// takes seconds and gives a row many lines high, so the names would no longer stand beside
// their counts.
class OneLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The style's options as for a row without roles of its own, which these rows are: only
    // its text is fetched to paint it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, QModelIndex());
        option->index = index;
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = displayText(index.data(Qt::DisplayRole), option->locale);
    }

public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        line.text = QStringLiteral("Ag");  // any single line: the row is as high as one
        const QWidget* widget = line.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget);
    }
};

}  // namespace

QListView* MakeListBox(QWidget* parent) {
    auto* list = new RowListView(parent);
    list->setModel(new EntryModel(list));
    // Entries in the order given, its own vertical scroll bar when needed; a narrow list clips
    // its text, as a list box does, rather than turning it into "...".
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setItemDelegate(new OneLineDelegate(list));
    // The sunken edge of a Windows list box, two pixels wide: at a fractional scale the rows
    // cover a part of a pixel along it, which would take a one-pixel line away.
    list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    return list;
}

void SetListBoxItems(QListView* list, const ListItems& items) {
    auto* model = static_cast<EntryModel*>(list->model());
    const bool letGo = items.empty() && model->rowCount({}) > 0;
    model->SetItems(items);
    // Once the window has let go of the entries too: the C library keeps freed memory of
    // middling size for itself unless asked to give it back.
    if (letGo) QTimer::singleShot(0, [] { ::malloc_trim(0); });
}
