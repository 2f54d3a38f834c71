#include "frmabout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <string>

#include "application.h"
#include "dialogs.h"
#include "sysinfo.h"
#include "twips.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void MakeBlack(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// One stroke of the etched rule: a filled strip of the line's colour and width.
QFrame* MakeLine(QWidget* parent, const char* name, QPoint from, int toX, int width,
                 const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(from.x(), from.y(), toX - from.x(), width);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    LayOut();
    Load();
}

void frmAbout::LayOut() {
    setWindowTitle(QStringLiteral("Acerca del autor"));
    setWindowIcon(QIcon(QStringLiteral(":/about.ico")));
    setModal(false);
    setSizeGripEnabled(false);
    // A fixed place on the screen, not centred; the geometry of a window is its client area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint screenCorner = screen ? screen->geometry().topLeft() : QPoint();
    setFixedSize(TwipsSize(5730, 3555));
    setGeometry(QRect(screenCorner + TwipsPoint(2340, 1935), TwipsSize(5730, 3555)));

    picIcon = MakeLabel(this, "picIcon", QString(), TwipsRect(240, 240, 540, 540));
    const QPixmap picture(QStringLiteral(":/aboutpic.png"));
    if (!picture.isNull()) {
        picIcon->setPixmap(picture);
        picIcon->resize(picture.size());
    }
    picIcon->setAccessibleName(QStringLiteral("Icono de Ondamar"));

    lblTitle = MakeLabel(this, "lblTitle", QStringLiteral("Kelvarn Ondamar"),
                         TwipsRect(1080, 240, 3885, 480));
    MakeBlack(lblTitle);
    lblVersion = MakeLabel(this, "lblVersion", QString(), TwipsRect(1050, 780, 3885, 225));
    lblDescription = MakeLabel(this, "lblDescription",
                               QStringLiteral("Muchas gracias por usar este programa. Para más "
                                              "información, ayuda, trucos y más visite ") +
                                   MakerWebAddress() + QStringLiteral("."),
                               TwipsRect(1050, 1125, 3885, 1170));
    MakeBlack(lblDescription);
    lblDescription->setWordWrap(true);

    // Grey above, white one step lower and to the right: an etched rule across the window.
    Line1[1] = MakeLine(this, "Line1_1", TwipsPoint(90, 2445), TwipsToPixels(5654), 1,
                        QColor(128, 128, 128));
    Line1[0] = MakeLine(this, "Line1_0", TwipsPoint(105, 2460), TwipsToPixels(5654), 2, Qt::white);
    for (QFrame* stroke : Line1) stroke->setAccessibleName(QStringLiteral("Línea divisoria"));

    lblDisclaimer = MakeLabel(this, "lblDisclaimer", QString(), TwipsRect(255, 2625, 3870, 825));
    MakeBlack(lblDisclaimer);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAccessibleName(QStringLiteral("Aviso"));

    cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), TwipsRect(4245, 2625, 1260, 345));
    cmdSysInfo = MakeButton(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                            TwipsRect(4260, 3075, 1245, 345));
    // The captions stay as designed, in English; readers hear what the buttons do in Spanish.
    cmdOK->setAccessibleName(QStringLiteral("Aceptar"));
    cmdOK->setAccessibleDescription(QStringLiteral("Cierra esta ventana"));
    cmdSysInfo->setAccessibleName(QStringLiteral("Información del sistema"));
    cmdSysInfo->setAccessibleDescription(
        QStringLiteral("Abre la herramienta de información del sistema"));
    // Enter presses OK and Escape rejects the dialog: both close it, as OK's Click does.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
}

void frmAbout::Load() {
    lblVersion->setText(QStringLiteral("Versión %1.%2").arg(kVersionMajor).arg(kVersionMinor));
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo(SystemRegistry(), SystemFileSearch(), SystemProgramStart(),
                 [this](const std::string& text) {
                     ShowNotice(this, QString::fromStdString(text), QString(), NoticeStyle::plain);
                 });
}

void frmAbout::ShowModeless(QWidget* owner) {
    static QPointer<frmAbout> open;
    if (open.isNull()) {
        open = new frmAbout(owner);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
}
