#pragma once
// Every label of a window on Qt: it knows its window and its place there, and hands a click
// up to the window, which decides whether it counts. No label holds a connection for it.

#include <QLabel>
#include <cstddef>

class FormWindow;
struct ControlDesign;

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(FormWindow& form, std::size_t control, QWidget* parent);

    FormWindow& Form() const { return form_; }
    std::size_t Index() const { return control_; }
    const ControlDesign& Design() const;

    // What a mouse click does: the label tells of it, and hands it up.
    void Click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FormWindow& form_;
    std::size_t control_;
    // The left button went down on this label by a plain press and has not come up yet.
    bool pressed_ = false;
};
