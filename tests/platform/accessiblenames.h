#pragma once
// What a screen reader is told of the windows' controls.

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "controlwidgets.h"

inline QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of the list that a reader would announce without a name, by control and class.
inline QStringList UnnamedControls(const QList<QWidget*>& controls) {
    QStringList unnamed;
    for (QWidget* control : controls) {
        if (AccessibleName(control).trimmed().isEmpty()) {
            unnamed << QStringLiteral("%1 (%2)").arg(ControlNameOf(control),
                                                     control->metaObject()->className());
        }
    }
    return unnamed;
}
