#pragma once
// A check box of a window on Qt: its text wraps onto further lines inside its box, as the
// window's design has "Ver tamaño de los barcos tocados" in two lines (Qt's own check box
// keeps one line), and the user's click goes up to the window, which keeps its value.

#include <QCheckBox>
#include <cstddef>

class FormWindow;

class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    WrapCheckBox(FormWindow& form, std::size_t control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box takes the click, not only the width of a one-line text.
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

private:
    FormWindow& form_;
    std::size_t control_;
};
