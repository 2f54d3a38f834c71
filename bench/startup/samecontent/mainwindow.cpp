#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

#include "centred.h"
#include "faces.h"
#include "pictures.h"
#include "separatorstyle.h"

namespace {

constexpr QColor kBlue(0, 0, 255);
constexpr QColor kYellow(255, 255, 128);

QColor SystemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// The text colour for the enabled states; a disabled control still greys its text.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A control that paints its own background over what lies under it.
void SetBackColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

template <typename Control>
Control* Placed(Control* control, const QRect& place) {
    control->setGeometry(place);
    return control;
}

// The picture unscaled from the top-left of the inside of its sunken border, clipped there,
// with the version written over it.
QWidget* AddTitlePicture(QWidget* client) {
    auto* box = Placed(new QFrame(client), {16, 16, 241, 137});
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setBackgroundRole(QPalette::Button);
    box->setForegroundRole(QPalette::ButtonText);
    box->setAutoFillBackground(true);
    box->setFocusPolicy(Qt::StrongFocus);
    auto* picture = Placed(new QLabel(box), box->contentsRect());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(Picture(QStringLiteral("title"), box->devicePixelRatioF()));

    QLabel* version =
        Label(picture, QStringLiteral("Versión " ONDAMAR_MAJOR_MINOR), {104, 96, 89, 25},
              DesignFont("Tahoma", 9.75), SystemColour(QPalette::HighlightedText));
    // In the window's colours rather than the roles that it takes from the box.
    version->setBackgroundRole(QPalette::Window);
    version->setForegroundRole(QPalette::WindowText);
    SetBackColour(version, kBlue);
    return box;
}

// The check boxes, the buttons and the size options, in the order that Tab takes them.
std::vector<QWidget*> AddControls(QWidget* client) {
    auto* hard = Placed(new QCheckBox(QStringLiteral("Nivel de dificultad alto"), client),
                        {560, 288, 129, 13});
    auto* sizes = Placed(new QCheckBox(QStringLiteral("Ver tamaño de los barcos\ntocados"), client),
                         {560, 256, 145, 25});
    // The reveal panel, hidden until it is asked for.
    auto* enter = Placed(new QPushButton(QStringLiteral("enter"), client), {472, 128, 89, 17});
    enter->hide();
    auto* code = Placed(new QLineEdit(client), {472, 96, 89, 25});
    code->hide();
    auto* reset = Placed(new QPushButton(QStringLiteral("Reiniciar"), client), {560, 312, 81, 41});

    // "Barco 1" to "Barco 5" are a little too wide for their places in the stand-in face at 96
    // DPI.
    const QFont optionFont = DesignFont("MS Sans Serif", 8.25, false, false, 97);
    std::vector<QWidget*> order(6);
    for (int size = 5; size >= 1; --size) {
        auto* option = Placed(new QRadioButton(QStringLiteral("Barco %1").arg(size), client),
                              {560, 360 + 24 * (size - 1), 57, 17});
        option->setFont(optionFont);
        option->setChecked(size == 1);
        order[static_cast<std::size_t>(size)] = option;
    }
    auto* horizontal =
        Placed(new QCheckBox(QStringLiteral("Horizontal"), client), {560, 232, 73, 17});
    horizontal->setChecked(true);
    order.front() = horizontal;
    order.insert(order.end(), {reset, code, enter, sizes, hard});
    return order;
}

void AddStripAndCaptions(QWidget* client) {
    auto* strip = Placed(new QLabel(client), {0, 496, 637, 103});
    strip->setPixmap(Picture(QStringLiteral("strip"), strip->devicePixelRatioF()));
    // 3 pixels wider than the window, as drawn.
    QLabel* tricks = Label(client, QStringLiteral("Para conocer los trucos, visite " ONDAMAR_WEB),
                           {0, 616, 713, 17}, DesignFont("Tahoma", 9.75), QColor(192, 0, 0));
    tricks->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetBackColour(tricks, SystemColour(QPalette::Button));
    // A title lettering that the system lacks; its stand-in is a little too wide for "Tus barcos".
    Label(client, QStringLiteral("Tus barcos"), {344, 160, 177, 41},
          DesignFont("Technical", 27.75, false, true, 98), kYellow);
    Label(client, QStringLiteral("Mis barcos"), {56, 160, 185, 41},
          DesignFont("Technical", 27.75, false, true), kYellow);
}

// The 40 digits over and beside the grids.
void AddCoordinates(QWidget* client) {
    const QFont font = DesignFont("Tahoma", 18);
    for (int k = 0; k < 40; ++k) {
        const int digit = k % 10;
        const QPoint place = k < 20 ? QPoint((k < 10 ? 32 : 320) + 24 * digit, 200)
                                    : QPoint(k < 30 ? 8 : 296, 232 + 24 * digit);
        Label(client, QString::number(digit), {place, QSize(17, 25)}, font, Qt::red);
    }
}

// Sunken button-face cells; neighbours overlap by one pixel.
void AddGrid(QWidget* client, int left) {
    for (int i = 0; i < 100; ++i) {
        auto* cell =
            Placed(new QLabel(client), {left + 24 * (i % 10), 232 + 24 * (i / 10), 25, 25});
        cell->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // where the game writes its marks
        cell->setBackgroundRole(QPalette::Button);
        cell->setForegroundRole(QPalette::ButtonText);
        cell->setAutoFillBackground(true);
    }
}

QMenuBar* MenuBar(QWidget* window) {
    static SeparatorStyle* const separators = [] {
        auto* style = new SeparatorStyle;
        style->setParent(qApp);
        return style;
    }();
    auto* bar = new QMenuBar(window);
    auto menu = [bar](const QString& title) {
        QMenu* added = bar->addMenu(title);
        added->setSeparatorsCollapsible(false);
        added->setStyle(separators);
        return added;
    };
    QMenu* file = menu(QStringLiteral("Archivo"));
    file->addAction(QStringLiteral("Reiniciar"));
    file->addAction(QStringLiteral("Salir"))->setShortcut(Qt::Key_F4);
    QMenu* options = menu(QStringLiteral("Opciones"));
    options->addAction(QStringLiteral("Salón de la fama"));
    options->addSeparator();
    options->addSeparator();
    QMenu* help = menu(QStringLiteral("Ayuda"));
    help->addAction(QStringLiteral("Ayuda"))->setShortcut(Qt::Key_F1);
    help->addAction(QStringLiteral("Evolución"))->setShortcut(Qt::Key_F8);
    help->addAction(QStringLiteral("Acerca del Autor"))->setShortcut(Qt::Key_F12);
    // Shown by a click on "Mis barcos".
    bar->addAction(QStringLiteral("Trucos"))->setVisible(false);
    return bar;
}

}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ondamar " ONDAMAR_MAJOR_MINOR));
    client_->setFixedSize(710, 637);
    client_->setFont(DesignFont("MS Sans Serif", 8.25));
    SetBackColour(client_, kBlue);
    SetTextColour(client_, SystemColour(QPalette::HighlightedText));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar(this));
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* picture = AddTitlePicture(client_);
    std::vector<QWidget*> order = AddControls(client_);
    order.push_back(picture);
    AddStripAndCaptions(client_);
    AddTextLines();
    AddCoordinates(client_);
    AddGrid(client_, 24);
    AddGrid(client_, 312);
    // The left grid's edge, over its cells.
    SetBackColour(Placed(new QFrame(client_), {24, 232, 1, 241}), SystemColour(QPalette::Text));
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();

    adjustSize();
    // The window's inside in the middle, as the game places it: the frame that a window manager
    // adds is not known before the window is shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry({CentredOn(screen->availableGeometry(), size()), size()});
    }
    placementTimer_.setTimerType(Qt::PreciseTimer);
    placementTimer_.setInterval(1000);
    connect(&placementTimer_, &QTimer::timeout, this, [this] {
        status_->setText(QStringLiteral("Ubique los cinco barcos en el tablero de la derecha"));
    });
}

// The game's placement starts as its window opens.
void MainWindow::showEvent(QShowEvent* /*event*/) {
    if (!placementTimer_.isActive()) placementTimer_.start();
}

// The two lines that the game writes: the last shots and whose turn it is.
void MainWindow::AddTextLines() {
    Label(client_, QString(), {264, 80, 153, 25}, DesignFont("Tahoma", 9), QColor(224, 224, 224))
        ->setWordWrap(true);
    status_ = Label(client_, QString(), {264, 32, 321, 25}, DesignFont("Comic Sans MS", 9),
                    QColor(255, 192, 128));
    status_->setWordWrap(true);
}
