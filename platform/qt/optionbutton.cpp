#include "optionbutton.h"

#include <QKeyEvent>

#include "formwindow.h"

OptionButton::OptionButton(FormWindow& form, std::size_t control, QWidget* parent)
    : QRadioButton(parent), form_(form), control_(control) {
    setAutoExclusive(false);
}

void OptionButton::nextCheckState() {
    setChecked(true);
    form_.Checked(control_, true);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    bool forward = true;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            forward = false;
            [[fallthrough]];
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (form_.ArrowKey(control_, forward)) {
                event->accept();
            } else {
                event->ignore();
            }
            return;
        default:
            QRadioButton::keyPressEvent(event);
    }
}
