#pragma once
// A label that reports a click, as the window's grid cells and the "Mis barcos" caption need.

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What a mouse click does, for the ways of clicking without a mouse.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The left button went down on this label by a plain press and has not come up yet.
    bool pressed_ = false;
};
