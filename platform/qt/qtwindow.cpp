#include "qtwindow.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "captionaccessible.h"
#include "clicklabel.h"
#include "etchedframe.h"
#include "fontstandins.h"
#include "formgeometry.h"
#include "menustyle.h"
#include "qtfonts.h"
#include "qtlistbox.h"
#include "qtpictures.h"
#include "qtservices.h"
#include "readablecolours.h"
#include "systemcolours.h"
#include "twips.h"
#include "windowplacement.h"
#include "wrapcheckbox.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ObjectName(const ControlDesign& design) {
    if (design.index < 0) return QString::fromStdString(design.name);
    return QStringLiteral("%1_%2").arg(QString::fromStdString(design.name)).arg(design.index);
}

Qt::Alignment AlignmentOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlignment::centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlignment::left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A control in a system colour and the one the style writes on it (the button face and its
// text, a field and its text) paints through those roles of the palette it inherits, as long as
// no container has changed them: it then shares its parent's palette rather than holding a copy
// of its own, as each of the 200 grid cells otherwise would.
bool PaintThroughSystemRoles(QWidget* widget, const std::optional<Colour>& back,
                             const std::optional<Colour>& text) {
    if (!back || !back->system || !text || !text->system) return false;
    const auto backRole = SystemColourRole(*back->system);
    const auto textRole = SystemColourRole(*text->system);
    const bool pair = (backRole == QPalette::Button && textRole == QPalette::ButtonText) ||
                      (backRole == QPalette::Base && textRole == QPalette::Text);
    if (!pair) return false;
    const QPalette inherited = widget->palette();
    const QPalette system = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {*backRole, *textRole}) {
            if (inherited.brush(group, role) != system.brush(group, role)) return false;
        }
    }
    widget->setBackgroundRole(*backRole);
    widget->setForegroundRole(*textRole);
    widget->setAutoFillBackground(true);
    return true;
}

// Back colour for every state; text colour only for the enabled states, so a disabled control
// still greys out its text. Buttons and text boxes colour their own faces.
void ApplyColours(QWidget* widget, ControlKind kind, const std::optional<Colour>& designedBack,
                  const std::optional<Colour>& designedText, bool border = false) {
    const DrawnColours drawn =
        ReadableColours(kind, designedBack, designedText, border, CurrentScheme());
    if (drawn.innerShadow || drawn.innerLight) {
        QPalette palette = widget->palette();
        if (drawn.innerShadow) palette.setColor(QPalette::Shadow, ToQColor(*drawn.innerShadow));
        if (drawn.innerLight) palette.setColor(QPalette::Midlight, ToQColor(*drawn.innerLight));
        widget->setPalette(palette);
    }
    const std::optional<Colour>& back = drawn.back;
    const std::optional<Colour>& text = drawn.text;
    if (!back && !text) return;
    const bool ownFace = kind == ControlKind::commandButton || kind == ControlKind::textBox;
    if (!ownFace && PaintThroughSystemRoles(widget, back, text)) return;
    QPalette palette = widget->palette();
    QPalette::ColorRole backRole = QPalette::Window;
    QPalette::ColorRole textRole = QPalette::WindowText;
    if (kind == ControlKind::commandButton) {
        backRole = QPalette::Button;
        textRole = QPalette::ButtonText;
    } else if (kind == ControlKind::textBox) {
        backRole = QPalette::Base;
        textRole = QPalette::Text;
    }
    if (back) palette.setColor(backRole, ToQColor(*back));
    if (text) {
        palette.setColor(QPalette::Active, textRole, ToQColor(*text));
        palette.setColor(QPalette::Inactive, textRole, ToQColor(*text));
    }
    widget->setPalette(palette);
    if (back && backRole == QPalette::Window) {
        widget->setBackgroundRole(QPalette::Window);
        widget->setAutoFillBackground(true);
    }
}

QRect ToRect(const Box& box) { return {box.left, box.top, box.width, box.height}; }
Box ToBox(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// A line from one end to the other, both included, drawn as a filled strip.
QRect LineRect(const ControlDesign& design) {
    const QPoint from = TwipsPoint(design.left, design.top);
    const QPoint to = TwipsPoint(design.left + design.width, design.top + design.height);
    return ToRect(LineStrip(from.x(), from.y(), to.x(), to.y(), design.lineWidth));
}

// An exclusive group refuses to turn its last option off; the model's group spans the window.
void TurnOff(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The character a key types, as the key preview reports it: Enter 13, Escape 27, Tab 9,
// Backspace 8; 0 for a key that types none.
int TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    const QString text = event.text();
    return text.isEmpty() || !text.at(0).isPrint() ? 0 : text.at(0).unicode();
}

Qt::WindowFlags FlagsOf(const WindowDesign& design, bool owned) {
    if (design.frame == WindowFrame::noTitle) {
        // A tool window keeps it off the task bar; frameless, it has no title bar.
        return Qt::Tool | Qt::FramelessWindowHint;
    }
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    if (design.taskBar) return flags | Qt::Window;
    return flags | (owned ? Qt::Dialog : Qt::Tool);
}

}  // namespace

FormWidget::FormWidget(QtWindow& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(window) {}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    window_.UserClosed();
    emit closed();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A key that a control let through has been previewed on its way to the control.
    const QWidget* focus = QApplication::focusWidget();
    const bool throughAControl = focus && focus != this && isAncestorOf(focus);
    if (!throughAControl && Preview(*event)) {
        event->accept();
        return;
    }
    if ((enter || key == Qt::Key_Escape) && window_.PressButton(!enter)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Every key typed into one of its controls reaches the key preview before the control.
bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    return Preview(*static_cast<QKeyEvent*>(event));
}

bool FormWidget::Preview(const QKeyEvent& event) {
    if (!window_.design_.keyPreview) return false;
    const int typed = TypedCharacter(event);
    if (typed == 0) return false;
    // The window's handler may close or delete it; the key then goes no further.
    const QPointer<FormWidget> self(this);
    window_.UserKey(typed);
    return !self || !isVisible() || window_.services_.IsEnding();
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (window_.design_.frame != WindowFrame::noTitle) return;
    // Without a title bar the window still wears the raised frame of a fixed dialog.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

QtWindow::QtWindow(QtServices& services, const WindowDesign& design, WindowEvents& events,
                   QtWindow* owner)
    : services_(services), model_(design), events_(events) {
    widget_ = new FormWidget(*this, owner ? owner->Widget() : nullptr,
                             FlagsOf(design_, owner != nullptr));
    Build();
}

QtWindow::~QtWindow() {
    closingByProgram_ = true;
    delete widget_.data();
}

void QtWindow::Build() {
    widget_->setObjectName(QString::fromStdString(design_.name));
    widget_->setWindowTitle(Text(design_.caption));
    if (!design_.icon.empty()) widget_->setWindowIcon(IconResource(design_.icon));

    client_ = new QWidget(widget_);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(TwipsSize(design_.clientWidth, design_.clientHeight));
    // A window that names no font draws in the dialog font, as on Windows.
    client_->setFont(NamedFont(EffectiveFont({}, design_.font), client_->font()));
    ApplyColours(client_, ControlKind::frame, design_.back, design_.text);
    // Readers name the window by its title; the name of its area also names a window without
    // a title.
    if (!design_.accessibleName.empty()) {
        client_->setAccessibleName(Text(design_.accessibleName));
        if (design_.caption.empty()) widget_->setAccessibleName(Text(design_.accessibleName));
    }

    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The client area alone sets the size; the user cannot drag the edges.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    controls_.resize(model_.Count(), nullptr);
    condensed_.resize(model_.Count(), false);
    for (std::size_t i = 0; i < model_.Count(); ++i) BuildControl(i);
    BuildMenus();
    SetTabOrder();
    widget_->adjustSize();
    Place();
}

void QtWindow::Place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = widget_->frameGeometry();
    const QPoint client = widget_->geometry().topLeft() - frame.topLeft();
    const QPoint fixed = TwipsPoint(design_.left, design_.top);
    const std::optional<Box> place = FrameOnScreen(
        design_.placement, ToBox(screen->availableGeometry()), ToBox(screen->geometry()),
        {frame.width(), frame.height(), client.x(), client.y()}, fixed.x(), fixed.y());
    // The geometry of a window is its client area, inside the frame.
    if (place) {
        widget_->setGeometry(QRect(QPoint(place->left, place->top) + client, widget_->size()));
    }
}

void QtWindow::BuildControl(std::size_t index) {
    const ControlDesign& design = *model_.At(index).design;
    QWidget* parent = client_;
    if (const auto containerIndex = model_.ContainerOf(index)) {
        QWidget* container = controls_[*containerIndex];
        // A picture box holds its controls over its picture, inside its border.
        auto* inside =
            container->findChild<QLabel*>(QStringLiteral("picture"), Qt::FindDirectChildrenOnly);
        parent = inside ? inside : container;
    }
    const QRect place = TwipsRect(design.left, design.top, design.width, design.height);
    const QString caption = Text(design.caption);
    QWidget* widget = nullptr;

    switch (design.kind) {
        case ControlKind::label: {
            auto* label = new ClickLabel(caption, parent);
            // Before anything asks for its accessible interface: Qt keeps the first one made.
            if (design.captionIsValue) ShowCaptionAsText(label, design.pressable);
            label->setAlignment(AlignmentOf(design.alignment));
            label->setWordWrap(design.wordWrap);
            if (design.border) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            QObject::connect(label, &ClickLabel::clicked, widget_,
                             [this, index] { RaiseClick(index); });
            widget = label;
            break;
        }
        case ControlKind::checkBox: {
            auto* box = new WrapCheckBox(caption, parent);
            box->setChecked(design.value != 0);
            QObject::connect(box, &QCheckBox::toggled, widget_,
                             [this, index](bool on) { model_.SetCheckValue(index, on ? 1 : 0); });
            widget = box;
            break;
        }
        case ControlKind::optionButton: {
            auto* option = new QRadioButton(caption, parent);
            option->setChecked(design.value != 0);
            // An option's Click is its turning on, by the user or by the program.
            QObject::connect(option, &QRadioButton::toggled, widget_, [this, index](bool on) {
                if (on) OptionTurnedOn(index);
            });
            widget = option;
            break;
        }
        case ControlKind::commandButton: {
            auto* button = new QPushButton(caption, parent);
            // Enter reaches the window, whose model chooses the button it presses.
            button->setAutoDefault(false);
            button->setDefault(design.isDefault);  // its look
            QObject::connect(button, &QPushButton::clicked, widget_,
                             [this, index] { RaiseClick(index); });
            widget = button;
            break;
        }
        case ControlKind::textBox: {
            auto* box = new QLineEdit(caption, parent);
            QObject::connect(box, &QLineEdit::textChanged, widget_,
                             [this, index](const QString& text) {
                                 model_.At(index).caption = text.toStdString();
                             });
            widget = box;
            break;
        }
        case ControlKind::listBox:
            widget = MakeListBox(parent);
            break;
        case ControlKind::frame: {
            auto* frame = new EtchedFrame(caption, parent);
            widget = frame;
            break;
        }
        case ControlKind::pictureBox: {
            auto* box = new QFrame(parent);
            if (design.border) box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            box->setGeometry(place);
            // The picture unscaled from the top-left of the inside, clipped to it.
            auto* picture = new QLabel(box);
            picture->setObjectName(QStringLiteral("picture"));
            picture->setGeometry(box->contentsRect());
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(PictureResource(design.picture, box->devicePixelRatioF()));
            // Readers meet the picture as an image of its own: it goes by its box's name.
            picture->setAccessibleName(Text(design.accessibleName));
            widget = box;
            break;
        }
        case ControlKind::image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(design.stretch);
            image->setPixmap(PictureResource(design.picture, image->devicePixelRatioF()));
            widget = image;
            break;
        }
        case ControlKind::line: {
            auto* line = new QFrame(parent);
            widget = line;
            break;
        }
    }

    widget->setObjectName(ObjectName(design));
    widget->setGeometry(design.kind == ControlKind::line ? LineRect(design) : place);
    const FontDesign font = EffectiveFont(design.font, design_.font);
    widget->setFont(NamedFont(font, widget->font()));
    // A line is a strip filled with its text colour.
    if (design.kind == ControlKind::line) {
        ApplyColours(widget, design.kind, design.text, std::nullopt);
    } else {
        ApplyColours(widget, design.kind, design.back, design.text, design.border);
    }
    if (auto* image = qobject_cast<QLabel*>(widget); image && design.kind == ControlKind::image &&
                                                     !design.stretch && !image->pixmap().isNull()) {
        image->resize(image->pixmap().deviceIndependentSize().toSize());
    }
    if (!design.accessibleName.empty()) widget->setAccessibleName(Text(design.accessibleName));
    if (!design.accessibleDescription.empty()) {
        widget->setAccessibleDescription(Text(design.accessibleDescription));
    }
    widget->setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    widget->setEnabled(design.enabled);
    if (!design.visible) widget->hide();
    if (design_.keyPreview) widget->installEventFilter(widget_);
    controls_[index] = widget;
    if (design.fitText) {
        FitLabel(index);
    } else if ((qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) &&
               IsStandInFace(font)) {
        condensed_[index] = true;
        CondenseToFit(widget);
    }
}

// The label measured afresh in its own font; where it then stands is the model's rule.
void QtWindow::FitLabel(std::size_t control) {
    auto* label = static_cast<QLabel*>(controls_[control]);
    const ControlDesign& design = *model_.At(control).design;
    const QRect designed = TwipsRect(design.left, design.top, design.width, design.height);
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    const int frame = 2 * label->frameWidth();
    label->setGeometry(
        ToRect(FitToText({designed.x(), designed.y(), designed.width(), designed.height()},
                         design.alignment, text.width() + frame, text.height() + frame)));
}

void QtWindow::BuildMenus() {
    if (design_.menus.empty()) return;
    auto* bar = new QMenuBar(widget_);
    widget_->layout()->setMenuBar(bar);
    if (!design_.menuBarAccessibleName.empty()) {
        bar->setAccessibleName(Text(design_.menuBarAccessibleName));
    }
    std::map<std::string, QMenu*, std::less<>> submenus;
    auto hasItems = [this](const std::string& name) {
        return std::any_of(design_.menus.begin(), design_.menus.end(),
                           [&](const MenuDesign& item) { return item.parent == name; });
    };
    for (const MenuDesign& item : design_.menus) {
        QMenu* parentMenu = nullptr;
        if (!item.parent.empty()) parentMenu = submenus.at(item.parent);
        QAction* action = nullptr;
        if (item.separator) {
            action = parentMenu->addSeparator();
        } else if (hasItems(item.name)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(Text(item.caption))
                                     : bar->addMenu(Text(item.caption));
            menu->setObjectName(QString::fromStdString(item.name));
            // Separators stand as designed, even two in a row at a menu's end.
            menu->setSeparatorsCollapsible(false);
            SpaceSeparators(menu);
            submenus[item.name] = menu;
            action = menu->menuAction();
        } else {
            // A command, in a menu or on the menu bar itself.
            action = parentMenu ? parentMenu->addAction(Text(item.caption))
                                : bar->addAction(Text(item.caption));
            if (item.functionKey > 0) {
                action->setShortcut(QKeySequence(Qt::Key_F1 + (item.functionKey - 1)));
            }
            QObject::connect(action, &QAction::triggered, widget_,
                             [this, menu = menus_.size(), name = item.name] {
                                 if (!model_.MenuReachable(menu)) return;
                                 Raise([&](WindowEvents& e) { e.MenuClick(name); });
                             });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setVisible(item.visible);
        menus_.push_back(action);
    }
}

void QtWindow::SetTabOrder() {
    const std::vector<std::size_t> order = model_.TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(controls_[order[i - 1]], controls_[order[i]]);
    }
    if (const auto first = model_.FirstFocus()) controls_[*first]->setFocus();
}

void QtWindow::LoadOnce() {
    if (model_.TakeLoad()) Raise([](WindowEvents& e) { e.Load(); });
}

void QtWindow::Raise(std::function<void(WindowEvents&)> event) {
    if (services_.IsEnding()) return;
    event(events_);
}

void QtWindow::UserClosed() {
    if (closingByProgram_ || services_.IsEnding()) return;
    Raise([](WindowEvents& e) { e.Unload(); });
}

void QtWindow::RaiseClick(std::size_t control) {
    const ControlDesign& design = *model_.At(control).design;
    Raise([&](WindowEvents& e) { e.Click(design.name, design.index); });
}

void QtWindow::OptionTurnedOn(std::size_t option) {
    const bool wasOff = model_.TurnOptionOn(option);
    ShowOptionValues();
    if (wasOff) RaiseClick(option);
}

void QtWindow::ShowOptionValues() {
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        auto* option = qobject_cast<QRadioButton*>(controls_[i]);
        if (!option || option->isChecked() == (model_.At(i).value != 0)) continue;
        if (model_.At(i).value != 0) {
            option->setChecked(true);
        } else {
            TurnOff(option);
        }
    }
}

std::size_t QtWindow::IndexOf(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        const auto found = std::find(controls_.begin(), controls_.end(), widget);
        if (found != controls_.end()) return static_cast<std::size_t>(found - controls_.begin());
    }
    return model_.Count();
}

void QtWindow::UserKey(int key) {
    Raise([key](WindowEvents& e) { e.KeyPress(key); });
}

bool QtWindow::PressButton(bool cancel) {
    std::optional<std::size_t> focused;
    if (const std::size_t at = IndexOf(QApplication::focusWidget()); at < model_.Count()) {
        focused = at;
    }
    const auto button = cancel ? model_.EscapeTarget() : model_.EnterTarget(focused);
    if (!button) return false;
    static_cast<QPushButton*>(controls_[*button])->click();
    return true;
}

void QtWindow::Show() {
    if (IsOpen()) {
        widget_->raise();
        widget_->activateWindow();
        return;
    }
    LoadOnce();
    if (services_.IsEnding()) return;
    widget_->show();
    widget_->activateWindow();
}

void QtWindow::ShowModal() {
    LoadOnce();
    if (services_.IsEnding() || !widget_) return;
    widget_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(widget_, &FormWidget::closed, &loop, &QEventLoop::quit);
    widget_->show();
    widget_->activateWindow();
    // The end of the program leaves this loop too.
    loop.exec();
    // The keyboard goes back to the owner, as it does on Windows; Qt leaves that to the
    // window manager, which the offscreen platform and a bare X server lack.
    if (services_.IsEnding() || !widget_) return;
    if (QWidget* owner = widget_->parentWidget(); owner && owner->isVisible()) {
        owner->activateWindow();
    }
}

void QtWindow::Close() {
    if (!widget_) return;
    closingByProgram_ = true;
    widget_->close();
    // From the user's close (its Unload) Qt's close() does nothing until that close is done;
    // the window still goes at once, before the handler goes on.
    widget_->hide();
    closingByProgram_ = false;
}

bool QtWindow::IsOpen() const { return widget_ && widget_->isVisible(); }

void QtWindow::SetTitle(std::string_view title) { widget_->setWindowTitle(Text(title)); }

std::string QtWindow::Title() const { return widget_->windowTitle().toStdString(); }

QWidget* QtWindow::Control(ControlRef control) const { return controls_[model_.IndexOf(control)]; }

QAction* QtWindow::MenuAction(std::string_view menu) const {
    return menus_[model_.MenuIndex(menu)];
}

void QtWindow::SetCaption(ControlRef control, std::string_view caption) {
    const std::size_t index = model_.IndexOf(control);
    model_.At(index).caption = caption;
    QWidget* widget = controls_[index];
    const QString text = Text(caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        ::SetCaption(label, text);
        if (model_.At(index).design->fitText) FitLabel(index);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    }
    if (condensed_[index]) CondenseToFit(widget);
}

std::string QtWindow::Caption(ControlRef control) const { return model_.Find(control).caption; }

void QtWindow::SetBackColour(ControlRef control, const Colour& colour) {
    const std::size_t index = model_.IndexOf(control);
    model_.At(index).back = colour;
    QWidget* widget = controls_[index];
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ToQColor(colour));
    // The text on the new back as the scheme can read it.
    const ControlDesign& design = *model_.At(index).design;
    const auto text =
        ReadableColours(design.kind, colour, design.text, false, CurrentScheme()).text;
    if (text) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, widget->foregroundRole(), ToQColor(*text));
        }
    }
    widget->setPalette(palette);
    // A control drawn over its container's colour until now paints its own from here on.
    if (widget->backgroundRole() == QPalette::Window) widget->setAutoFillBackground(true);
}

void QtWindow::SetEnabled(ControlRef control, bool on) {
    const std::size_t index = model_.IndexOf(control);
    model_.At(index).enabled = on;
    controls_[index]->setEnabled(on);
}

bool QtWindow::IsEnabled(ControlRef control) const { return model_.Find(control).enabled; }

void QtWindow::SetVisible(ControlRef control, bool on) {
    const std::size_t index = model_.IndexOf(control);
    model_.At(index).visible = on;
    controls_[index]->setVisible(on);
}

bool QtWindow::IsVisible(ControlRef control) const { return model_.Find(control).visible; }

void QtWindow::SetValue(ControlRef control, int value) {
    const std::size_t index = model_.IndexOf(control);
    switch (model_.At(index).design->kind) {
        case ControlKind::optionButton:
            if (value != 0) {
                // Its toggle, when it was off, turns the others off and raises its Click.
                static_cast<QRadioButton*>(controls_[index])->setChecked(true);
                return;
            }
            model_.At(index).value = 0;
            TurnOff(static_cast<QRadioButton*>(controls_[index]));
            return;
        case ControlKind::checkBox:
            model_.SetCheckValue(index, value);
            static_cast<QCheckBox*>(controls_[index])->setChecked(model_.At(index).value != 0);
            return;
        default:
            model_.At(index).value = value;
            return;
    }
}

int QtWindow::Value(ControlRef control) const { return model_.Find(control).value; }

void QtWindow::SetListItems(ControlRef control, ListItems items) {
    const std::size_t index = model_.IndexOf(control);
    if (auto* list = qobject_cast<QListView*>(controls_[index])) SetListBoxItems(list, items);
    model_.At(index).items = std::move(items);
}

void QtWindow::SetAccessibleDescription(ControlRef control, std::string_view text) {
    const std::size_t index = model_.IndexOf(control);
    model_.SetAccessibleDescription(index, text);
    const ControlState& state = model_.At(index);
    // Only a label whose caption is read as a value has readers' words for its look; any
    // other control takes the text as its own description.
    auto* label = qobject_cast<QLabel*>(controls_[index]);
    if (label && state.design->captionIsValue) {
        SetLookDescription(label, Text(state.accessibleDescription));
        return;
    }
    controls_[index]->setAccessibleDescription(Text(state.accessibleDescription));
}

void QtWindow::SetMenuVisible(std::string_view menu, bool on) {
    const std::size_t index = model_.MenuIndex(menu);
    model_.SetMenuShown(index, on);
    menus_[index]->setVisible(on);
}

bool QtWindow::IsMenuVisible(std::string_view menu) const {
    return model_.IsMenuShown(model_.MenuIndex(menu));
}
