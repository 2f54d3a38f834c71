#include "clicklabel.h"

#include <QMouseEvent>
#include <utility>

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Taking the press keeps the release here, so press and release make one click.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the first press and release were the click, and a
    // double click is one click. Taken without arming a click, so its release makes none.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label and released elsewhere is no click.
    const bool pressedHere = event->button() == Qt::LeftButton && std::exchange(pressed_, false);
    if (pressedHere && rect().contains(event->position().toPoint())) {
        Click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
