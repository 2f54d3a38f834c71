#include "frmsplash.h"

#include <qdrawutil.h>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "application.h"
#include "twips.h"

namespace {
constexpr int kSplashMs = 1500;
}

frmSplash::frmSplash(std::function<void()> showMainWindow, QWidget* parent)
    // A tool window keeps the splash off the task bar; frameless, it has no title bar.
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    // Without a title, readers would announce a window with no name.
    setAccessibleName(QStringLiteral("Ondamar"));
    setFixedSize(TwipsSize(7380, 4245));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwipsRect(150, 60, 7080, 4050));
    Frame1->setAccessibleName(QStringLiteral("Presentación de Ondamar"));

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(TwipsRect(360, 795, 1815, 2385));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    imgLogo->setAccessibleName(QStringLiteral("Logotipo"));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    lblLicenseTo = AddLabel("lblLicenseTo", 120, 240, 6855, 255, 8.25, false, right,
                            QStringLiteral("Licencia para uso personal y familiar"));
    lblCompanyProduct = AddLabel("lblCompanyProduct", 2355, 705, 1995, 435, 18, true, left,
                                 QStringLiteral("Kelvarn™"));
    lblProductName = AddLabel("lblProductName", 2400, 1140, 3420, 660, 27.75, true, left,
                              QStringLiteral("Ondamar"));
    lblPlatform = AddLabel("lblPlatform", 3165, 2340, 3690, 285, 12, true, right,
                           QStringLiteral("Para Windows 95/98/NT/2000/XP"));
    lblVersion =
        AddLabel("lblVersion", 5910, 2700, 945, 285, 12, true, right, QStringLiteral("Version "));
    lblCopyright = AddLabel("lblCopyright", 4560, 3060, 2415, 255, 8.25, false, left,
                            QStringLiteral("Copyright © 2026"));
    lblCompany = AddLabel("lblCompany", 4560, 3270, 2415, 255, 8.25, false, left,
                          QStringLiteral("Kelvarn Company"));
    lblWarning = AddLabel("lblWarning", 150, 3660, 6855, 195, 8.25, false, left, QString());
    lblWarning->setAccessibleName(QStringLiteral("Advertencia"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kSplashMs);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1Timer);

    // Centred on the whole screen, as the design places it; Qt would otherwise pick a place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }

    Load();
}

void frmSplash::Load() {
    // "Version" without an accent and with the revision: the splash's own wording.
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(kVersionMajor)
                            .arg(kVersionMinor)
                            .arg(kVersionRevision));
    FitToText(lblVersion);
    Timer1->start();
}

QLabel* frmSplash::AddLabel(const char* name, int left, int top, int width, int height,
                            qreal pointSize, bool bold, Qt::Alignment alignment,
                            const QString& text) {
    auto* label = new QLabel(text, Frame1);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(alignment);

    label->setGeometry(TwipsRect(left, top, width, height));
    FitToText(label);
    return label;
}

// The places were measured with Arial; a wider stand-in font grows a label away from its
// aligned edge instead of cutting its text.
void frmSplash::FitToText(QLabel* label) {
    QRect place = label->geometry();
    const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    if (needed.width() > place.width()) {
        if (label->alignment() & Qt::AlignRight) {
            place.setLeft(place.right() + 1 - needed.width());
        } else {
            place.setWidth(needed.width());
        }
    }
    if (needed.height() > place.height()) place.setHeight(needed.height());
    label->setGeometry(place);
}

void frmSplash::Timer1Timer() {
    if (handedOver_) return;
    handedOver_ = true;
    Timer1->stop();
    // Closed first, the main window shown second: the two are never on screen together.
    done(QDialog::Accepted);
    if (showMainWindow_ && !IsEnding()) showMainWindow_();
}

void frmSplash::reject() { Timer1Timer(); }

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key skips the wait and leads on to the game, rather than leaving with no window.
    event->accept();
    Timer1Timer();
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without a title bar the window still wears the raised frame of a fixed dialog.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}
