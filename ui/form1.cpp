#include "form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "application.h"
#include "captionaccessible.h"
#include "clicklabel.h"
#include "famefile.h"
#include "frmfame.h"
#include "gametimer.h"
#include "helpmessages.h"
#include "numbertext.h"
#include "systemcolours.h"
#include "twips.h"
#include "wrapcheckbox.h"

namespace {

constexpr int kCells = 100;
constexpr int kTimerIntervalMs = 1000;
constexpr int kCellPitch = 360;  // a cell is 375 wide: neighbours overlap by one pixel
constexpr int kCellSize = 375;
constexpr int kGridTop = 3480;
constexpr int kComputerGridLeft = 360;
constexpr int kPlayerGridLeft = 4680;

const QColor kWindowBlue(0, 0, 255);

// Back colour for every state; text colour only for the enabled states, so a disabled
// control still greys out its text.
void SetColours(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    widget->setPalette(palette);
    // Buttons fill with the Button role by default; the back colour is the Window one.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

// A named font; when the family is missing the system substitutes its own. The designs'
// fonts are narrower than the usual substitutes, whose captions would overflow their
// controls, so a substitute is drawn condensed.
QFont NamedFont(const QString& family, double points, bool italic = false) {
    constexpr int kSubstituteStretch = 80;
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(italic);
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0) {
        font.setStretch(kSubstituteStretch);
    }
    return font;
}

QColor HighlightText() { return SystemColourValue(SystemColour::highlightText); }

std::filesystem::path FolderPath(const QString& folder) {
    return std::filesystem::path(folder.toStdU16String());
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, QRect twips) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twips);
    return widget;
}

// A reader names a cell by its grid, row and column and reads its caption as its text.
ClickLabel* MakeCell(QWidget* parent, const QString& name, int left, int top,
                     const QString& accessibleName, const QString& accessibleDescription) {
    auto* cell = new ClickLabel(parent);
    ShowCaptionAsText(cell);
    cell->setObjectName(name);
    cell->setAccessibleName(accessibleName);
    cell->setAccessibleDescription(accessibleDescription);
    cell->setGeometry(TwipsRect(left, top, kCellSize, kCellSize));
    cell->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(cell, SystemColourValue(SystemColour::btnFace),
               SystemColourValue(SystemColour::btnText));
    return cell;
}

}  // namespace

Form1::Form1(const QString& fameFolder, QWidget* parent) : Form1(fameFolder, nullptr, parent) {}

Form1::Form1(const QString& fameFolder, std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent), fameFolder_(fameFolder), random_(std::move(random)) {
    BuildWindow();
    BuildPictures();
    BuildControls();
    BuildCaptions();
    BuildCoordinateLabels();
    BuildGrids();
    BuildMenus();
    BuildTimers();
    SetTabOrder();
    CentreOnScreen();
    Load();
}

Form1::~Form1() = default;

ClickLabel* Form1::Cell(Grid grid, int index) const { return view_.Cell(grid, index); }

void Form1::BuildWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ondamar"));
    setWindowIcon(QIcon(QStringLiteral(":/ondamar.ico")));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    // The default font of the controls without a named one; the menus keep the system's.
    client_->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25));
    client_->setFixedSize(TwipsSize(10650, 9555));
    SetColours(client_, kWindowBlue, HighlightText());
    client_->setAccessibleName(QStringLiteral("Área de juego"));
    setCentralWidget(client_);
    // The client area alone sets the size; the user cannot drag the edges.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    controls_.window = this;
}

void Form1::BuildPictures() {
    auto* picture1 = Place(new QFrame(client_), "Picture1", TwipsRect(240, 240, 3615, 2055));
    picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture1->setFocusPolicy(Qt::StrongFocus);
    picture1->setAccessibleName(QStringLiteral("Título de Ondamar"));
    SetColours(picture1, SystemColourValue(SystemColour::btnFace),
               SystemColourValue(SystemColour::btnText));
    // The title picture, unscaled from the top-left of the frame's inside and clipped to it.
    auto* title = new QLabel(picture1);
    title->setObjectName(QStringLiteral("titlePicture"));
    title->setGeometry(picture1->contentsRect());
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setPixmap(QPixmap(QStringLiteral(":/title.gif")));
    title->setAccessibleName(QStringLiteral("Imagen del título"));
    title->setAccessibleDescription(QStringLiteral("El nombre del programa y un velero"));

    auto* lblVersion = Place(new QLabel(QStringLiteral("version"), title), "lblVersion",
                             TwipsRect(1560, 1440, 1335, 375));
    SetColours(lblVersion, kWindowBlue, HighlightText());
    lblVersion->setFont(NamedFont(QStringLiteral("Tahoma"), 9.75));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* image1 = Place(new QLabel(client_), "Image1", TwipsRect(0, 7440, 9555, 1545));
    const QPixmap strip(QStringLiteral(":/strip.jpg"));
    image1->setPixmap(strip);
    image1->setAccessibleName(QStringLiteral("Barcos de guerra en el mar"));
    if (!strip.isNull()) image1->resize(strip.size());
}

void Form1::BuildControls() {
    auto* chkDificultad =
        Place(new WrapCheckBox(QStringLiteral("Nivel de dificultad alto"), client_),
              "chkDificultad", TwipsRect(8400, 4320, 1935, 195));
    auto* check2 =
        Place(new WrapCheckBox(QStringLiteral("Ver tamaño de los barcos tocados"), client_),
              "Check2", TwipsRect(8400, 3840, 2175, 375));

    command1_ = Place(new QPushButton(QStringLiteral("enter"), client_), "Command1",
                      TwipsRect(7080, 1920, 1335, 255));
    // Enter in Text1 must not press it.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    command1_->hide();
    text1_ = Place(new QLineEdit(client_), "Text1", TwipsRect(7080, 1440, 1335, 375));
    text1_->hide();
    // The panel's button says "enter": readers get what the two are for, in Spanish.
    text1_->setAccessibleName(QStringLiteral("Código de trucos"));
    command1_->setAccessibleName(QStringLiteral("Comprobar código"));
    command1_->setAccessibleDescription(
        QStringLiteral("Con el código correcto muestra los barcos de la computadora"));

    auto* cmdReset = Place(new QPushButton(QStringLiteral("Reiniciar"), client_), "cmdReset",
                           TwipsRect(8400, 4680, 1215, 615));
    cmdReset->setAccessibleDescription(QStringLiteral("Empieza una partida nueva"));

    for (int size = 5; size >= 1; --size) {
        const QByteArray name = "Option" + QByteArray::number(size);
        auto* option = Place(new QRadioButton(QStringLiteral("Barco %1").arg(size), client_),
                             name.constData(), TwipsRect(8400, 5400 + 360 * (size - 1), 855, 255));
        SetColours(option, kWindowBlue, QColor(255, 255, 255));
        option->setAccessibleDescription(size == 1
                                             ? QStringLiteral("Barco de 1 casilla")
                                             : QStringLiteral("Barco de %1 casillas").arg(size));
        controls_.options.at(static_cast<std::size_t>(size - 1)) = option;
    }
    controls_.options[0]->setChecked(true);
    // Bound only now, so the initial choice above reaches no game. An option's Click is its
    // turning on, by the player or by the game; turning off raises nothing.
    for (int size = 1; size <= 5; ++size) {
        connect(controls_.options.at(static_cast<std::size_t>(size - 1)), &QRadioButton::toggled,
                this, [this, size](bool on) {
                    if (on) session_->SelectSize(static_cast<std::int16_t>(size));
                });
    }

    auto* check1 = Place(new WrapCheckBox(QStringLiteral("Horizontal"), client_), "Check1",
                         TwipsRect(8400, 3480, 1095, 255));
    check1->setChecked(true);
    check1->setAccessibleDescription(
        QStringLiteral("Marcado, el próximo barco va en horizontal; sin marcar, en vertical"));

    for (QCheckBox* box : {chkDificultad, check2, check1}) {
        SetColours(box, kWindowBlue, HighlightText());
    }
    controls_.check1 = check1;
    controls_.check2 = check2;
    controls_.chkDificultad = chkDificultad;

    connect(cmdReset, &QPushButton::clicked, this, &Form1::ResetClicked);
    connect(command1_, &QPushButton::clicked, this, &Form1::Reveal);
}

void Form1::BuildCaptions() {
    auto* label6 = Place(
        new QLabel(QStringLiteral("Para conocer los trucos, visite ") + MakerWebAddress(), client_),
        "Label6", TwipsRect(0, 9240, 10695, 255));
    SetColours(label6, SystemColourValue(SystemColour::btnFace), QColor(192, 0, 0));
    label6->setFont(NamedFont(QStringLiteral("Tahoma"), 9.75));
    label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QFont captionFont = NamedFont(QStringLiteral("Technical"), 27.75, true);
    auto* label5 = Place(new QLabel(QStringLiteral("Tus barcos"), client_), "Label5",
                         TwipsRect(5160, 2400, 2655, 615));
    auto* label4 = Place(new ClickLabel(QStringLiteral("Mis barcos"), client_), "Label4",
                         TwipsRect(840, 2400, 2775, 615));
    for (QLabel* caption : {static_cast<QLabel*>(label5), static_cast<QLabel*>(label4)}) {
        SetColours(caption, kWindowBlue, QColor(255, 255, 128));
        caption->setFont(captionFont);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    label4->setAccessibleDescription(
        QStringLiteral("Los barcos de la computadora, a la izquierda"));
    label5->setAccessibleDescription(QStringLiteral("Tus barcos, a la derecha"));
    connect(label4, &ClickLabel::clicked, this, [this] { mnuCheats_->setVisible(true); });

    auto* lblMensajes = Place(new QLabel(client_), "lblMensajes", TwipsRect(3960, 1200, 2295, 375));
    ShowCaptionAsText(lblMensajes);
    SetColours(lblMensajes, kWindowBlue, QColor(224, 224, 224));
    lblMensajes->setFont(NamedFont(QStringLiteral("Tahoma"), 9));
    auto* lblEstado = Place(new QLabel(client_), "lblEstado", TwipsRect(3960, 480, 4815, 375));
    ShowCaptionAsText(lblEstado);
    SetColours(lblEstado, kWindowBlue, QColor(255, 192, 128));
    lblEstado->setFont(NamedFont(QStringLiteral("Comic Sans MS"), 9));
    for (QLabel* line : {lblMensajes, lblEstado}) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line->setWordWrap(true);
    }
    lblMensajes->setAccessibleName(QStringLiteral("Mensajes"));
    lblMensajes->setAccessibleDescription(QStringLiteral("Los últimos disparos"));
    lblEstado->setAccessibleName(QStringLiteral("Estado"));
    lblEstado->setAccessibleDescription(QStringLiteral("De quién es el turno"));
    controls_.lblMensajes = lblMensajes;
    controls_.lblEstado = lblEstado;
}

void Form1::BuildCoordinateLabels() {
    const QFont digitFont = NamedFont(QStringLiteral("Tahoma"), 18);
    for (int k = 0; k < 40; ++k) {
        const int digit = k % 10;
        int left = 0;
        int top = 0;
        if (k < 10) {
            left = 480 + kCellPitch * digit;
            top = 3000;
        } else if (k < 20) {
            left = 4800 + kCellPitch * digit;
            top = 3000;
        } else {
            left = k < 30 ? 120 : 4440;
            top = kGridTop + kCellPitch * digit;
        }
        auto* label = new QLabel(QString::number(digit), client_);
        label->setObjectName(QStringLiteral("Label3_%1").arg(k));
        label->setGeometry(TwipsRect(left, top, 255, 375));
        label->setFont(digitFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetColours(label, kWindowBlue, QColor(255, 0, 0));
        label->setAccessibleName(k < 20 ? QStringLiteral("Columna %1").arg(digit)
                                        : QStringLiteral("Fila %1").arg(digit));
    }
}

void Form1::BuildGrids() {
    for (int i = 0; i < kCells; ++i) {
        const int left = kCellPitch * (i % 10);
        const int top = kGridTop + kCellPitch * (i / 10);
        const auto slot = static_cast<std::size_t>(i);
        ClickLabel* computerCell =
            MakeCell(client_, QStringLiteral("Label1_%1").arg(i), kComputerGridLeft + left, top,
                     QStringLiteral("Mis barcos, fila %1, columna %2").arg(i / 10).arg(i % 10),
                     QStringLiteral("Disparo a los barcos de la computadora"));
        ClickLabel* playerCell =
            MakeCell(client_, QStringLiteral("Label2_%1").arg(i), kPlayerGridLeft + left, top,
                     QStringLiteral("Tus barcos, fila %1, columna %2").arg(i / 10).arg(i % 10),
                     QStringLiteral("Lugar para tus barcos"));
        controls_.computerCells[slot] = computerCell;
        controls_.playerCells[slot] = playerCell;
        connect(computerCell, &ClickLabel::clicked, this,
                [this, i] { session_->FirePlayerShot(i); });
        connect(playerCell, &ClickLabel::clicked, this,
                [this, i] { session_->PlacePlayerShip(i); });
    }

    // Line2 runs along the left edge of the left grid, over the cells' own edge.
    auto* line2 = Place(new QFrame(client_), "Line2", TwipsRect(360, 3480, 15, 3600));
    SetColours(line2, SystemColourValue(SystemColour::windowText),
               SystemColourValue(SystemColour::windowText));
    line2->setAccessibleName(QStringLiteral("Borde de Mis barcos"));
}

void Form1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Menú"));

    QMenu* mnuar = bar->addMenu(QStringLiteral("Archivo"));
    mnuar->setObjectName(QStringLiteral("mnuar"));
    QAction* mnuReiniciar = mnuar->addAction(QStringLiteral("Reiniciar"));
    mnuReiniciar->setObjectName(QStringLiteral("mnuReiniciar"));
    QAction* mnuSalir = mnuar->addAction(QStringLiteral("Salir"));
    mnuSalir->setObjectName(QStringLiteral("mnuSalir"));
    mnuSalir->setShortcut(QKeySequence(Qt::Key_F4));

    QMenu* mnuOp = bar->addMenu(QStringLiteral("Opciones"));
    mnuOp->setObjectName(QStringLiteral("mnuOp"));
    // The menu ends in two separator lines; Qt would fold them away.
    mnuOp->setSeparatorsCollapsible(false);
    QAction* mnuFama = mnuOp->addAction(QStringLiteral("Salón de la fama"));
    mnuFama->setObjectName(QStringLiteral("mnuFama"));
    mnuOp->addSeparator()->setObjectName(QStringLiteral("nl"));
    mnuOp->addSeparator()->setObjectName(QStringLiteral("bbv"));

    QMenu* help = bar->addMenu(QStringLiteral("Ayuda"));
    help->setObjectName(QStringLiteral("help"));
    QAction* mnuAyuda = help->addAction(QStringLiteral("Ayuda"));
    mnuAyuda->setObjectName(QStringLiteral("mnuAyuda"));
    mnuAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* mnuEvolucion = help->addAction(QStringLiteral("Evolución"));
    mnuEvolucion->setObjectName(QStringLiteral("mnuEvolucion"));
    mnuEvolucion->setShortcut(QKeySequence(Qt::Key_F8));
    QAction* mnuAcerca = help->addAction(QStringLiteral("Acerca del Autor"));
    mnuAcerca->setObjectName(QStringLiteral("mnuAcerca"));
    mnuAcerca->setShortcut(QKeySequence(Qt::Key_F12));

    // A command on the menu bar itself, with no menu under it.
    mnuCheats_ = bar->addAction(QStringLiteral("Trucos"));
    mnuCheats_->setObjectName(QStringLiteral("mnuCheats"));
    mnuCheats_->setVisible(false);

    connect(mnuReiniciar, &QAction::triggered, this, &Form1::ResetClicked);
    connect(mnuSalir, &QAction::triggered, this, [] { EndProgram(); });
    connect(mnuFama, &QAction::triggered, this, &Form1::ShowFame);
    connect(mnuAyuda, &QAction::triggered, this, [this] { ShowHelpSequence(this); });
    connect(mnuEvolucion, &QAction::triggered, this, [this] { ShowHistorySequence(this); });
    connect(mnuAcerca, &QAction::triggered, this, &Form1::aboutRequested);
    connect(mnuCheats_, &QAction::triggered, this, &Form1::ShowRevealPanel);
}

void Form1::BuildTimers() {
    controls_.timer1 = new GameTimer(
        kTimerIntervalMs, [this] { session_->PlacementTick(); }, this);
    controls_.timer2 = new GameTimer(
        kTimerIntervalMs, [this] { session_->ComputerTurnTick(); }, this);
}

void Form1::SetTabOrder() {
    QWidget* order[] = {
        controls_.check1,
        controls_.options[0],
        controls_.options[1],
        controls_.options[2],
        controls_.options[3],
        controls_.options[4],
        client_->findChild<QPushButton*>(QStringLiteral("cmdReset")),
        text1_,
        command1_,
        controls_.check2,
        controls_.chkDificultad,
        client_->findChild<QFrame*>(QStringLiteral("Picture1")),
    };
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    controls_.check1->setFocus();
}

void Form1::Load() {
    const QString version = QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    setWindowTitle(ApplicationTitle() + QLatin1Char(' ') + version);
    client_->findChild<QLabel*>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Versión ") + version);

    if (!random_) random_ = MakeTimeSeededRandom();
    const std::filesystem::path folder = FolderPath(fameFolder_);
    session_ = std::make_unique<GameSession>(view_, *random_,
                                             [folder](const std::string& name, std::int16_t count) {
                                                 return AppendFameRecord(folder, name, count);
                                             });
    session_->Begin();
    // A folder that cannot take the file shows up at the first win, where the game says
    // the record could not be kept.
    EnsureFameFile(folder);
}

void Form1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    adjustSize();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!IsEnding()) EndProgram();
}

void Form1::ResetClicked() { session_->ConfirmReset(); }

void Form1::ShowFame() {
    if (fame_) {
        fame_->raise();
        fame_->activateWindow();
        return;
    }
    // No owner: it has its own task-bar button and may lie behind this window.
    auto* window = new frmFame(fameFolder_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    fame_ = window;
    window->show();
}

void Form1::ShowRevealPanel() {
    command1_->show();
    text1_->show();
}

void Form1::Reveal() {
    // Exact: case counts and blanks are not trimmed.
    if (text1_->text() != RevealCode()) return;
    for (int i = 0; i < kCells; ++i) {
        ClickLabel* cell = Cell(Grid::computerGrid, i);
        // Cells already marked, by a shot or an earlier reveal, keep their marks.
        if (!cell->text().isEmpty()) continue;
        SetCaption(cell,
                   QString::fromStdString(PlainNumberText(session_->ComputerCell(i / 10, i % 10))));
    }
    text1_->hide();
    command1_->hide();
}
