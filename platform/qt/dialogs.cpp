#include "dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "application.h"

namespace {

class RealDialogSeam final : public DialogSeam {
public:
    NoticeAnswer Notice(QWidget* parent, const QString& text, const QString& title,
                        NoticeStyle style) override {
        QMessageBox box(parent);
        box.setWindowTitle(title.isEmpty() ? ApplicationTitle() : title);
        box.setText(text);
        box.setIcon(IconOf(style));

        // The texts are set by hand: Qt's own depend on a translation the system may lack.
        if (style == NoticeStyle::yesNo) {
            // The buttons must exist before button() can find them, so this comes before their
            // texts and roles.
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
            box.button(QMessageBox::No)->setText(QStringLiteral("No"));
            // No is both the default and the escape button: Enter at once, Escape or closing the
            // box all decline.
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
        }

        box.exec();
        // A box with one button has one answer, however it was closed.
        if (style != NoticeStyle::yesNo) return NoticeAnswer::ok;
        return box.clickedButton() == box.button(QMessageBox::Yes) ? NoticeAnswer::yes
                                                                   : NoticeAnswer::no;
    }

    QString AskText(QWidget* parent, const QString& prompt) override {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(ApplicationTitle());
        dialog.setLabelText(prompt);
        dialog.setTextValue(QString());
        dialog.setOkButtonText(QStringLiteral("Aceptar"));
        dialog.setCancelButtonText(QStringLiteral("Cancelar"));
        // Cancelling and accepting an empty field both give an empty text; the caller cannot tell
        // them apart.
        if (dialog.exec() != QDialog::Accepted) return QString();
        return dialog.textValue();
    }

private:
    static QMessageBox::Icon IconOf(NoticeStyle style) {
        switch (style) {
            case NoticeStyle::information:
                return QMessageBox::Information;
            case NoticeStyle::exclamation:
                return QMessageBox::Warning;
            case NoticeStyle::critical:
                return QMessageBox::Critical;
            case NoticeStyle::plain:
            case NoticeStyle::yesNo:
                break;
        }
        return QMessageBox::NoIcon;
    }
};

// Null stands for the real boxes.
DialogSeam* currentSeam = nullptr;
// A count and not a flag, because dialogs can nest: with two open, closing the inner one leaves 1,
// still open.
int openDialogs = 0;

DialogSeam& CurrentSeam() { return currentSeam ? *currentSeam : RealDialogs(); }

// Counts a dialog as open for as long as the seam's call runs, however it returns.
class OpenDialogScope {
public:
    OpenDialogScope() { ++openDialogs; }
    ~OpenDialogScope() { --openDialogs; }
    OpenDialogScope(const OpenDialogScope&) = delete;
    OpenDialogScope& operator=(const OpenDialogScope&) = delete;
};

}  // namespace

DialogSeam& RealDialogs() {
    // Built at the first call and kept until the program exits, so the reference stays good.
    static RealDialogSeam seam;
    return seam;
}

// Keeps the bare pointer and takes no ownership: the seam must live until it is replaced.
void SetDialogSeam(DialogSeam* seam) { currentSeam = seam; }

NoticeAnswer ShowNotice(QWidget* parent, const QString& text, const QString& title,
                        NoticeStyle style) {
    // Once the program is ending nothing more is shown; the answer is the box's default.
    if (IsEnding()) return style == NoticeStyle::yesNo ? NoticeAnswer::no : NoticeAnswer::ok;
    // Destroyed after the seam has returned its answer, so IsDialogOpen is true for the whole
    // call, nested event loop included.
    const OpenDialogScope open;
    return CurrentSeam().Notice(parent, text, title, style);
}

QString AskName(QWidget* parent, const QString& prompt) {
    // The same empty text as a cancelled prompt, so callers need no extra case.
    if (IsEnding()) return QString();
    const OpenDialogScope open;
    return CurrentSeam().AskText(parent, prompt);
}

bool IsDialogOpen() { return openDialogs > 0; }
