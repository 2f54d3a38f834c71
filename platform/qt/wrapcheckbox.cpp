#include "wrapcheckbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "formwindow.h"

WrapCheckBox::WrapCheckBox(FormWindow& form, std::size_t control, QWidget* parent)
    : QCheckBox(parent), form_(form), control_(control) {}

void WrapCheckBox::nextCheckState() {
    QCheckBox::nextCheckState();
    form_.Checked(control_, isChecked());
}

void WrapCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);

    option.text = text;
    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    style()->drawItemText(&painter, textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          option.palette, isEnabled(), text, QPalette::WindowText);
}

bool WrapCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
