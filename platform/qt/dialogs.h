#pragma once
// Notices and the name prompt, behind one seam that tests replace with a scripted answerer.
// The buttons read in Spanish, as the system's own boxes do on a Spanish system.

#include <QString>

#include "gameview.h"

class QWidget;

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    virtual NoticeAnswer Notice(QWidget* parent, const QString& text, const QString& title,
                                NoticeStyle style) = 0;
    // Returns the typed text, or an empty text when cancelled.
    virtual QString AskText(QWidget* parent, const QString& prompt) = 0;
};

// The real boxes: QMessageBox and QInputDialog, titled "Ondamar" when the title is empty.
DialogSeam& RealDialogs();

// Replaces the seam (nullptr restores the real one); for tests.
void SetDialogSeam(DialogSeam* seam);

// Both go through the current seam and count as an open dialog while they run.
NoticeAnswer ShowNotice(QWidget* parent, const QString& text, const QString& title,
                        NoticeStyle style);
QString AskName(QWidget* parent, const QString& prompt);

// True while a notice or the name prompt is open; the game's timers drop their ticks then.
bool IsDialogOpen();
