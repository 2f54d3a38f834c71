/*
 * Checks the title at every repaint, so setting or clearing it later switches the drawing.
 */
#include "etchedframe.h"

#include <qdrawutil.h>
#include <QPainter>

void EtchedFrame::paintEvent(QPaintEvent* event) {
    if (!title().isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
}
