#pragma once
// An option of a window on Qt. Its group is the window's one group, which the window keeps:
// a click or Space turns it on (never off), and the arrow keys go to the window, which moves
// to the next option of the group wherever it stands.

#include <QRadioButton>
#include <cstddef>

class FormWindow;

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(FormWindow& form, std::size_t control, QWidget* parent);

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormWindow& form_;
    std::size_t control_;
};
