#include "separatorstyle.h"

#include <QStyleOptionMenuItem>

namespace {

const QStyleOptionMenuItem* Separator(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::Separator ? item : nullptr;
}

}  // namespace

QSize SeparatorStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                       const QSize& size, const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && Separator(option)) result.setHeight(9);
    return result;
}

void SeparatorStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const QStyleOptionMenuItem* separator = element == CE_MenuItem ? Separator(option) : nullptr;
    if (!separator) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem band = *separator;
    band.rect = QRect(option->rect.left(), option->rect.center().y() - 1, option->rect.width(), 2);
    QProxyStyle::drawControl(element, &band, painter, widget);
}
