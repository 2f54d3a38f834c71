#pragma once
// The splash: the program's name, maker, platforms and version for a second and a half, then
// it hands over to the main window. It knows the main window only as a callback.

#include <QDialog>
#include <functional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPaintEvent;
class QTimer;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    // What Timer1 does when it fires: closes the splash, then shows the main window. Only the
    // first call does anything; tests call it instead of waiting.
    void Timer1Timer();

    // Closing the splash any other way (Esc, the window system) also leads on to the game.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    QLabel* AddLabel(const char* name, int left, int top, int width, int height, qreal pointSize,
                     bool bold, Qt::Alignment alignment, const QString& text);
    static void FitToText(QLabel* label);

    std::function<void()> showMainWindow_;
    bool handedOver_ = false;

    QTimer* Timer1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblLicenseTo = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblWarning = nullptr;
};
