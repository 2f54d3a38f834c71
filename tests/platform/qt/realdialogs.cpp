#include "realdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString TextOf(const QAbstractButton* button) { return button ? button->text() : QString(); }

QAbstractButton* ButtonReading(const QList<QAbstractButton*>& buttons, const QString& text) {
    for (QAbstractButton* button : buttons) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

QStringList Texts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons) texts << button->text();
    return texts;
}

}  // namespace

RealDialogs::RealDialogs() { qApp->installEventFilter(this); }

RealDialogs::~RealDialogs() { qApp->removeEventFilter(this); }

QStringList RealDialogs::Texts() const {
    QStringList texts;
    for (const ShownDialog& dialog : shown) texts << dialog.text;
    return texts;
}

QList<ShownDialog> RealDialogs::Boxes() const {
    QList<ShownDialog> boxes;
    for (const ShownDialog& dialog : shown) {
        if (!dialog.prompt) boxes << dialog;
    }
    return boxes;
}

QStringList RealDialogs::Prompts() const {
    QStringList prompts;
    for (const ShownDialog& dialog : shown) {
        if (dialog.prompt) prompts << dialog.text;
    }
    return prompts;
}

bool RealDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show &&
        (qobject_cast<QMessageBox*>(watched) || qobject_cast<QInputDialog*>(watched))) {
        // Answered from the dialog's own event loop, which starts once it is shown.
        QPointer<QDialog> dialog(static_cast<QDialog*>(watched));
        QTimer::singleShot(0, this, [this, dialog] { Answer(dialog); });
    }
    return false;
}

void RealDialogs::Answer(QPointer<QDialog> dialog) {
    if (!dialog || !dialog->isVisible()) return;
    ShownDialog record;
    record.title = dialog->windowTitle();
    record.parent = dialog->parentWidget();
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
        record.text = box->text();
        record.icon = box->icon();
        record.buttons = ::Texts(box->buttons());
        record.defaultButton = TextOf(box->defaultButton());
        record.escapeButton = TextOf(box->escapeButton());
    } else {
        auto* prompt = static_cast<QInputDialog*>(dialog.data());
        record.prompt = true;
        record.text = prompt->labelText();
        record.field = prompt->textValue();
        if (auto* buttons = prompt->findChild<QDialogButtonBox*>()) {
            record.buttons = ::Texts(buttons->buttons());
        }
    }
    shown << record;
    if (whileOpen) whileOpen(record);
    // Whatever ran meanwhile may have closed it: the end of the program closes every window.
    if (!dialog || !dialog->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
        AnswerBox(*box);
    } else {
        AnswerPrompt(*dialog);
    }
}

void RealDialogs::AnswerBox(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    QAbstractButton* answer = buttons.size() == 1 ? buttons.constFirst() : nullptr;
    if (!answer) {
        const QString wanted = answers_.isEmpty() ? QStringLiteral("No") : answers_.dequeue();
        answer = ButtonReading(buttons, wanted);
    }
    if (answer) {
        answer->click();
    } else {
        // No button reads as scripted: the record shows what it offered; close it all the same.
        box.reject();
    }
}

void RealDialogs::AnswerPrompt(QDialog& prompt) {
    auto* buttons = prompt.findChild<QDialogButtonBox*>();
    auto* field = prompt.findChild<QLineEdit*>();
    if (!buttons || !field) {
        prompt.reject();
        return;
    }
    if (names_.isEmpty()) {
        buttons->button(QDialogButtonBox::Cancel)->click();
        return;
    }
    // Key by key, with each character's text: keyClicks knows only the ASCII keys.
    for (const QChar character : names_.dequeue()) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    buttons->button(QDialogButtonBox::Ok)->click();
}
