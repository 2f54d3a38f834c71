#pragma once
// Answers the real message boxes and name prompts from a script while each is open in its own
// event loop, as a player would, and keeps what each one showed. While it lives it answers
// every box and prompt of the application.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

struct ShownDialog {
    bool prompt = false;  // the name prompt rather than a message box
    QString text;         // a box's text, or the prompt's label
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // as they read, in the order the box lays them out
    QString defaultButton;
    QString escapeButton;
    QString field;  // the prompt's field as it opened
    QWidget* parent = nullptr;
};

class RealDialogs final : public QObject {
public:
    RealDialogs();
    ~RealDialogs() override;
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    // The buttons a yes/no question is answered with, in turn; unscripted, "No".
    void AnswerQuestion(const QString& button) { answers_.enqueue(button); }
    // Names typed into the prompt, in turn; unscripted, the prompt is cancelled.
    void AnswerName(const QString& name) { names_.enqueue(name); }

    // Runs while a box or prompt is open, before it is answered.
    std::function<void(const ShownDialog&)> whileOpen;

    QList<ShownDialog> shown;
    QStringList Texts() const;
    QList<ShownDialog> Boxes() const;
    QStringList Prompts() const;
    void Forget() { shown.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QPointer<QDialog> dialog);
    void AnswerBox(QMessageBox& box);
    void AnswerPrompt(QDialog& prompt);

    QQueue<QString> answers_;
    QQueue<QString> names_;
};
