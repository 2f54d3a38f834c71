#pragma once
// Menu separators as tall as Windows draws them, 9 pixels at 96 DPI, the style's own line in
// the middle: as the game's menus have them.

#include <QProxyStyle>

class SeparatorStyle final : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
