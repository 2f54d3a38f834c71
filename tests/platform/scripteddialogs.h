#pragma once
// Answers the windows' notices and name prompt from a script and keeps every one it was shown.
// While it lives it is the program's dialog seam.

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
    QWidget* parent = nullptr;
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

    QStringList NoticeTexts() const {
        QStringList texts;
        for (const NoticeRecord& notice : notices) texts << notice.text;
        return texts;
    }
    void Forget() {
        notices.clear();
        prompts.clear();
    }

    NoticeAnswer Notice(QWidget* parent, const QString& text, const QString& title,
                        NoticeStyle style) override {
        const NoticeRecord notice{text, title, style, parent};
        notices << notice;
        if (whileOpen) whileOpen(notice);
        if (style != NoticeStyle::yesNo) return NoticeAnswer::ok;
        return answers_.isEmpty() ? NoticeAnswer::no : answers_.dequeue();
    }
    QString AskText(QWidget*, const QString& prompt) override {
        prompts << prompt;
        return names_.isEmpty() ? QString() : names_.dequeue();
    }

private:
    QQueue<NoticeAnswer> answers_;
    QQueue<QString> names_;
};
