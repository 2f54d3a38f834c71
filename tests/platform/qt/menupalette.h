#pragma once
// Styles often paint menus and buttons alike; the window tests tell the two system colours
// apart by giving menus a colour no style uses.

#include <QApplication>
#include <QColor>
#include <QPalette>

inline void GiveMenusAColourOfTheirOwn() {
    QPalette menus = QApplication::palette("QMenu");
    menus.setColor(QPalette::Window, QColor(17, 201, 99));
    QApplication::setPalette(menus, "QMenu");
}
