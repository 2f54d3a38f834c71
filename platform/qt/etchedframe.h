#pragma once
// A frame: with a caption, Qt's group box; without one, an etched rectangle from its very
// corner, as Windows draws a frame without a caption, where the group box would keep room for
// a title it does not have.

#include <QGroupBox>

class EtchedFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
