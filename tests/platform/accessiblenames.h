#pragma once
// What a screen reader is told of the windows' controls.

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QWidget>

inline QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of the list that a reader would announce without a name, by object and class.
inline QStringList UnnamedControls(const QList<QWidget*>& controls) {
    QStringList unnamed;
    for (QWidget* control : controls) {
        if (AccessibleName(control).trimmed().isEmpty()) {
            unnamed << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                     control->metaObject()->className());
        }
    }
    return unnamed;
}
