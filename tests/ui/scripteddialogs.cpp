/*
 * Records each notice and prompt before answering it, and takes the answers in order from queues
 * that Forget leaves filled.
 */
#include "scripteddialogs.h"

QStringList ScriptedDialogs::NoticeTexts() const {
    QStringList texts;
    for (const NoticeRecord& notice : notices) texts << notice.text;
    return texts;
}

void ScriptedDialogs::Forget() {
    notices.clear();
    prompts.clear();
}

NoticeAnswer ScriptedDialogs::Notice(QWidget*, const QString& text, const QString& title,
                                     NoticeStyle style) {
    const NoticeRecord notice{text, title, style};
    notices << notice;
    // The callback gets the local copy, so its argument stays valid even if it calls Forget.
    if (whileOpen) whileOpen(notice);
    if (style != NoticeStyle::yesNo) return NoticeAnswer::ok;
    return answers_.isEmpty() ? NoticeAnswer::no : answers_.dequeue();
}

QString ScriptedDialogs::AskText(QWidget*, const QString& prompt) {
    prompts << prompt;
    return names_.isEmpty() ? QString() : names_.dequeue();
}
