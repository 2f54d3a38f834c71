#pragma once
// Answers the window's notices and name prompt from a script and keeps every one it was shown.

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

#include "dialogs.h"

struct NoticeRecord {
    QString text;
    QString title;
    NoticeStyle style;
};

class ScriptedDialogs final : public DialogSeam {
public:
    ScriptedDialogs() { SetDialogSeam(this); }
    ~ScriptedDialogs() override { SetDialogSeam(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the yes/no questions, in turn; an unscripted question gets its default, No.
    void AnswerQuestion(NoticeAnswer answer) { answers_.enqueue(answer); }
    // Names for the prompt, in turn; an unscripted prompt is cancelled.
    void AnswerName(const QString& name) { names_.enqueue(name); }

    // Runs while a notice is open, before it is answered.
    std::function<void(const NoticeRecord&)> whileOpen;

    QList<NoticeRecord> notices;
    QStringList prompts;

    QStringList NoticeTexts() const;
    void Forget();

    NoticeAnswer Notice(QWidget* parent, const QString& text, const QString& title,
                        NoticeStyle style) override;
    QString AskText(QWidget* parent, const QString& prompt) override;

private:
    QQueue<NoticeAnswer> answers_;
    QQueue<QString> names_;
};
