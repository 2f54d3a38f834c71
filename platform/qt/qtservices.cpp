#include "qtservices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qtwindow.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QWidget* WidgetOf(FormWindow* window) { return window ? QtWindow::Of(*window).Widget() : nullptr; }

QMessageBox::Icon IconOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::okInformation:
            return QMessageBox::Information;
        case MessageBoxKind::okExclamation:
            return QMessageBox::Warning;
        case MessageBoxKind::okCritical:
            return QMessageBox::Critical;
        case MessageBoxKind::ok:
        case MessageBoxKind::yesNoDefaultNo:
            break;
    }
    return QMessageBox::NoIcon;
}

class QtTimer final : public TimerDevice {
public:
    QtTimer(int intervalMs, std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {
        // Precise: a coarse timer lets each interval wander by a few percent.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { onTimer_(); });
    }
    void SetRunning(bool on) override {
        if (on) {
            timer_.start();
        } else {
            timer_.stop();
        }
    }
    bool IsRunning() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

}  // namespace

std::unique_ptr<FormBackend> QtServices::MakeBackend(FormWindow& window, FormWindow* owner) {
    return std::make_unique<QtWindow>(window, owner ? &QtWindow::Of(*owner) : nullptr);
}

std::unique_ptr<TimerDevice> QtServices::CreateTimer(int intervalMs,
                                                     std::function<void()> onTimer) {
    return std::make_unique<QtTimer>(intervalMs, std::move(onTimer));
}

MessageBoxResult QtServices::RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) {
    QMessageBox box(WidgetOf(owner));
    box.setWindowTitle(Text(request.title));
    box.setText(Text(request.text));
    box.setIcon(IconOf(request.kind));
    if (request.kind == MessageBoxKind::yesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(Text(request.yesText));
        box.button(QMessageBox::No)->setText(Text(request.noText));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(Text(request.okText));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    if (request.kind != MessageBoxKind::yesNoDefaultNo) return MessageBoxResult::ok;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageBoxResult::yes
                                                               : MessageBoxResult::no;
}

std::optional<std::string> QtServices::RunInputBox(FormWindow* owner,
                                                   const InputBoxRequest& request) {
    QInputDialog dialog(WidgetOf(owner));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Text(request.title));
    dialog.setLabelText(Text(request.prompt));
    dialog.setTextValue(QString());
    dialog.setOkButtonText(Text(request.okText));
    dialog.setCancelButtonText(Text(request.cancelText));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

// Every waiting event, user input included: holding input back with the glib event loop
// leaves a real click stuck until the next X event.
void QtServices::PumpEvents() { QCoreApplication::processEvents(); }

void QtServices::LeaveLoops() {
    QApplication::closeAllWindows();
    // exit() rather than quit(): quit() does nothing before the main loop runs (the splash is
    // shown from its own modal loop), and exit() also leaves every nested loop at once.
    QCoreApplication::exit(0);
}
