#pragma once
// A check box whose text wraps onto further lines inside its box, as the window's design has
// "Ver tamaño de los barcos tocados" in two lines; Qt's own check box keeps one line.

#include <QCheckBox>

class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box takes the click, not only the width of a one-line text.
    bool hitButton(const QPoint& pos) const override;
};
