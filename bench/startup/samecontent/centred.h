#pragma once
// Where a window of that size stands in the middle of an area, halves rounded down as the
// game rounds them (never before the area's start), so that both stand on the same pixel at
// a fractional scale too.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

inline QPoint CentredOn(const QRect& area, const QSize& size) {
    return area.topLeft() + QPoint(std::max(0, (area.width() - size.width()) / 2),
                                   std::max(0, (area.height() - size.height()) / 2));
}
