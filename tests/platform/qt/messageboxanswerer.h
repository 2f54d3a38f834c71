#pragma once
// Answers every real message box the program opens while it lives, by pressing the button of
// the given text once the box's own loop runs, and keeps what each box showed. No box is
// left open to hang the test, however many come.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

struct ShownMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget* parent = nullptr;
    QString defaultButton;
};

class MessageBoxAnswerer final : public QObject {
public:
    explicit MessageBoxAnswerer(QString answer) : answer_(std::move(answer)) {
        qApp->installEventFilter(this);
    }
    ~MessageBoxAnswerer() override { qApp->removeEventFilter(this); }

    QList<ShownMessageBox> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        ShownMessageBox record{box->text(), box->windowTitle(),  box->icon(),
                               {},          box->parentWidget(), {}};
        for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
        if (box->defaultButton()) record.defaultButton = box->defaultButton()->text();
        shown << record;
        // Pressed from the box's own loop: pressed now, before the loop runs, it would stay.
        QTimer::singleShot(0, box, [box = QPointer<QMessageBox>(box), answer = answer_] {
            if (!box) return;
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            }
            box->reject();
        });
        return false;
    }

private:
    QString answer_;
};
