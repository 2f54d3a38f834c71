#include "clicklabel.h"

#include <QMouseEvent>
#include <QPointer>
#include <utility>

#include "formwindow.h"

ClickLabel::ClickLabel(FormWindow& form, std::size_t control, QWidget* parent)
    : QLabel(parent), form_(form), control_(control) {
    // A caption is shown as it is written, never as markup.
    setTextFormat(Qt::PlainText);
}

const ControlDesign& ClickLabel::Design() const { return *form_.Model().At(control_).design; }

void ClickLabel::Click() {
    const QPointer<ClickLabel> self(this);
    emit clicked();
    if (self) form_.Clicked(control_);
}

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
