#include "menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The height of a separator at 96 DPI, as Windows has it.
constexpr int kSeparatorHeight = 9;

bool IsSeparator(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::Separator;
}

class SeparatorStyle final : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem && IsSeparator(option)) result.setHeight(kSeparatorHeight);
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_MenuItem || !IsSeparator(option)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The style's own line, in a band at the middle of the taller item.
        QStyleOptionMenuItem band = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const int middle = option->rect.top() + option->rect.height() / 2;
        band.rect = QRect(option->rect.left(), middle - 1, option->rect.width(), 2);
        QProxyStyle::drawControl(element, &band, painter, widget);
    }
};

}  // namespace

void SpaceSeparators(QMenu* menu) {
    // One for the program, following the application's style; the application owns it.
    static SeparatorStyle* const style = [] {
        auto* made = new SeparatorStyle;
        made->setParent(qApp);
        return made;
    }();
    menu->setStyle(style);
}
