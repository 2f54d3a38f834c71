#include "splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <utility>

#include "centred.h"
#include "faces.h"
#include "pictures.h"

namespace {

// Each label is as wide as its text needs in the stand-in face, grown away from its aligned
// edge.
void AddLabel(QWidget* frame, const QString& text, const QRect& place, qreal points, bool bold,
              Qt::Alignment alignment) {
    auto* label = new QLabel(text, frame);
    label->setGeometry(place);
    label->setFont(DesignFont("Arial", points, bold));
    label->setAlignment(alignment | Qt::AlignTop);
}

}  // namespace

Splash::Splash(std::function<void()> firstPainted, std::function<void()> handOver)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      firstPainted_(std::move(firstPainted)),
      handOver_(std::move(handOver)) {
    setObjectName(QStringLiteral("frmSplash"));
    // Gone once closed, so that no window but the main one is left; closing the last window
    // on screen, just before the main one shows, does not end the program.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setFixedSize(492, 283);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(CentredOn(screen->availableGeometry(), size()));
    }

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(10, 4, 472, 270);
    auto* logo = new QLabel(frame);
    logo->setGeometry(24, 53, 121, 159);
    logo->setScaledContents(true);
    logo->setPixmap(Picture(QStringLiteral("logo"), logo->devicePixelRatioF()));

    AddLabel(frame, QStringLiteral("Licencia para uso personal y familiar"), {8, 16, 457, 17}, 8.25,
             false, Qt::AlignRight);
    AddLabel(frame, QStringLiteral("Kelvarn™"), {157, 47, 133, 29}, 18, true, Qt::AlignLeft);
    AddLabel(frame, QStringLiteral("Ondamar"), {160, 76, 228, 44}, 27.75, true, Qt::AlignLeft);
    AddLabel(frame, QStringLiteral("Para Windows 95/98/NT/2000/XP"), {211, 156, 246, 19}, 12, true,
             Qt::AlignRight);
    AddLabel(frame, QStringLiteral("Version " ONDAMAR_VERSION), {350, 180, 107, 19}, 12, true,
             Qt::AlignRight);
    AddLabel(frame, QStringLiteral("Copyright © 2026"), {304, 204, 161, 17}, 8.25, false,
             Qt::AlignLeft);
    AddLabel(frame, QStringLiteral("Kelvarn Company"), {304, 218, 161, 17}, 8.25, false,
             Qt::AlignLeft);
    AddLabel(frame, QString(), {10, 244, 457, 13}, 8.25, false, Qt::AlignLeft);  // a warning

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    timer_.setInterval(1500);
    connect(&timer_, &QTimer::timeout, this, [this] { HandOver(); });
    timer_.start();
}

void Splash::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The main window is built once the splash is on screen, so that the splash comes first
    // and the hand-over has no empty moment.
    if (firstPainted_) QTimer::singleShot(0, this, std::exchange(firstPainted_, nullptr));
}

void Splash::keyPressEvent(QKeyEvent* /*event*/) { HandOver(); }

void Splash::closeEvent(QCloseEvent* event) {
    event->accept();
    HandOver();
}

// Closed first, the main window shown second: the two are never on screen together.
void Splash::HandOver() {
    if (std::exchange(handedOver_, true)) return;
    timer_.stop();
    close();
    handOver_();
}
