#include "frmfame.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QStringList>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "famefile.h"
#include "twips.h"

namespace {

// Far more characters than the wider list can show.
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

QListView* MakeList(QWidget* parent, const char* name, const QRect& place) {
    auto* list = new QListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    // A plain list box: entries in file order, its own vertical scroll bar when needed.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow list clips its text, as a list box does, rather than turning it into "...".
    list->setTextElideMode(Qt::ElideNone);
    // All rows alike: a million records lay out at once, and rows of both lists line up.
    list->setUniformItemSizes(true);
    list->setItemDelegate(new OneLineDelegate(list));
    return list;
}

// Entries are read, never edited, as a list box's are.
class EntryModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QStringListModel::flags(index) & ~Qt::ItemIsEditable;
    }
};

void SetEntries(QListView* list, const QStringList& entries) {
    list->setModel(new EntryModel(entries, list));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The layout was drawn for a smaller system font; a caption wider than its place grows to
    // the right rather than losing its end.
    label->setGeometry(place);
    label->resize(std::max(place.width(), label->sizeHint().width()), place.height());
    return label;
}

}  // namespace

frmFame::frmFame(const QString& fameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    LayOut();
    Load(fameFolder);
}

void frmFame::LayOut() {
    setWindowTitle(QStringLiteral("Salón de la fama"));
    setWindowIcon(QIcon(QStringLiteral(":/fame.ico")));
    setFixedSize(TwipsSize(4680, 3195));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Nombre"), TwipsRect(720, 120, 1815, 255));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Intentos"), TwipsRect(2760, 120, 615, 255));
    List1 = MakeList(this, "List1", TwipsRect(600, 480, 1935, 2010));
    List2 = MakeList(this, "List2", TwipsRect(2760, 480, 615, 2010));
    List1->setAccessibleName(QStringLiteral("Nombres"));
    List1->setAccessibleDescription(QStringLiteral("Los ganadores, del primero al último"));
    List2->setAccessibleName(QStringLiteral("Intentos"));
    List2->setAccessibleDescription(
        QStringLiteral("Los intentos de cada ganador, en el mismo orden"));

    setTabOrder(List1, List2);
    List1->setFocus();
}

void frmFame::Load(const QString& fameFolder) {
    std::vector<FameRecord> records =
        ReadFameRecords(std::filesystem::path(fameFolder.toStdU16String()));
    QStringList names;
    QStringList counts;
    names.reserve(static_cast<qsizetype>(records.size()));
    counts.reserve(static_cast<qsizetype>(records.size()));
    // Counts repeat across records; each distinct one is stored once and shared.
    std::unordered_map<std::string, QString> countTexts;
    for (FameRecord& record : records) {
        names << QString::fromStdString(record.name);
        std::string().swap(record.name);  // a long name is not held twice for longer than needed
        auto [known, added] = countTexts.try_emplace(record.countText);
        if (added) known->second = QString::fromStdString(record.countText);
        counts << known->second;
    }
    // Each list is filled in one step, not one entry at a time.
    SetEntries(List1, names);
    SetEntries(List2, counts);
}
