#include "qtlistbox.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Far more characters than a list can show.
constexpr qsizetype kShownCharacters = 1024;

// Each entry one line of the list's font, sized without looking at its text. Qt would measure
// and lay out the whole text, which for a name of megabytes takes seconds and gives a row many
// lines high, so the names would no longer stand beside their counts.
class OneLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(value.toString().left(kShownCharacters), locale);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        line.text = QStringLiteral("Ag");  // any single line: the row is as high as one
        const QWidget* widget = line.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget);
    }
};

// Entries are read, never edited, as a list box's are.
class EntryModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QStringListModel::flags(index) & ~Qt::ItemIsEditable;
    }
};

}  // namespace

QListView* MakeListBox(QWidget* parent) {
    auto* list = new QListView(parent);
    list->setModel(new EntryModel(list));
    // Entries in the order given, its own vertical scroll bar when needed; a narrow list clips
    // its text, as a list box does, rather than turning it into "...".
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new OneLineDelegate(list));
    // The sunken edge of a Windows list box, two pixels wide: at a fractional scale the rows
    // cover a part of a pixel along it, which would take a one-pixel line away.
    list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    return list;
}

void SetListBoxItems(QListView* list, const std::vector<std::string>& items) {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) entries.append(QString::fromStdString(item));
    static_cast<QStringListModel*>(list->model())->setStringList(entries);
}
