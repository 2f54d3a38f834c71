#include "frmfame.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <filesystem>

#include "famefile.h"
#include "twips.h"

namespace {

QListWidget* MakeList(QWidget* parent, const char* name, const QRect& place) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    // A plain list box: entries in the order added, its own vertical scroll bar when needed.
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow list clips its text, as a list box does, rather than turning it into "...".
    list->setTextElideMode(Qt::ElideNone);
    return list;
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
    for (const FameRecord& record :
         ReadFameRecords(std::filesystem::path(fameFolder.toStdU16String()))) {
        List1->addItem(QString::fromStdString(record.name));
        List2->addItem(QString::fromStdString(record.countText));
    }
}
