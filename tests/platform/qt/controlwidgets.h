#pragma once
// The real widgets of a window's controls by the names the tests give them: the design's name,
// and for a member of a control array its index after an underscore ("Label3_17"). The widgets
// carry no object names of their own; the window knows which control each one is.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "formmodel.h"
#include "qtwindow.h"

// The window that holds the widget, or null for a widget of no window of the services.
inline QtWindow* WindowOf(const QWidget* widget) {
    auto* form = widget ? qobject_cast<FormWidget*>(widget->window()) : nullptr;
    return form ? &form->Backend() : nullptr;
}

// The control's widget in the window that holds inWindow, or null where it has no such control.
template <typename Found = QWidget>
Found* ControlWidget(const QWidget* inWindow, const QString& name) {
    QtWindow* window = WindowOf(inWindow);
    if (!window) return nullptr;
    std::string control = name.toStdString();
    int index = -1;
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    bool numbered = false;
    const int number = underscore > 0 ? name.mid(underscore + 1).toInt(&numbered) : 0;
    if (numbered) {
        control.resize(static_cast<std::size_t>(underscore));
        index = number;
    }
    try {
        return qobject_cast<Found*>(window->Control({control, index}));
    } catch (const FormFault&) {
        return nullptr;
    }
}

// The name that ControlWidget takes for the control the widget stands for (itself or as a
// part), or its class for a widget that stands for none.
inline QString ControlNameOf(const QWidget* widget) {
    QtWindow* window = WindowOf(widget);
    const std::optional<std::size_t> control = window ? window->IndexOf(widget) : std::nullopt;
    if (!control)
        return widget ? QString::fromLatin1(widget->metaObject()->className()) : QString();
    const ControlDesign& design = *window->Form().Model().At(*control).design;
    QString name = QString::fromStdString(design.name);
    if (design.index >= 0) name += QStringLiteral("_%1").arg(design.index);
    return name;
}
