#include "qtwindow.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QAction>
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
#include "menustyle.h"
#include "qtfonts.h"
#include "qtlistbox.h"
#include "qtpictures.h"
#include "qtservices.h"
#include "systemcolours.h"
#include "twips.h"
#include "wrapcheckbox.h"

namespace {

// Marks a label that grows to its text whenever its caption changes.
constexpr char kFitText[] = "fitText";
// Marks a control drawn in a stand-in face, condensed whenever its text would not fit.
constexpr char kCondense[] = "condenseToFit";

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::pair<std::string, int> Key(ControlRef control) {
    return {std::string(control.name), control.index};
}

QString ObjectName(const ControlDesign& design) {
    if (design.index < 0) return QString::fromStdString(design.name);
    return QStringLiteral("%1_%2").arg(QString::fromStdString(design.name)).arg(design.index);
}

// A window that names no font draws in the dialog font, as on Windows.
FontDesign WindowFont(const WindowDesign& design) {
    return design.font.face.empty() ? SystemDialogFont() : design.font;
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

// Back colour for every state; text colour only for the enabled states, so a disabled control
// still greys out its text. Buttons and text boxes colour their own faces.
void ApplyColours(QWidget* widget, ControlKind kind, const std::optional<Colour>& back,
                  const std::optional<Colour>& text) {
    if (!back && !text) return;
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

// The places were measured with the designs' fonts; a wider stand-in grows a label away from
// its aligned edge instead of cutting its text.
void FitToText(QLabel* label) {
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

// A line of lineWidth pixels from one end to the other, drawn as a filled strip.
QRect LineRect(const ControlDesign& design) {
    const QPoint from = TwipsPoint(design.left, design.top);
    const QPoint to = TwipsPoint(design.left + design.width, design.top + design.height);
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int width = std::max(std::abs(to.x() - from.x()), design.lineWidth);
    const int height = std::max(std::abs(to.y() - from.y()), design.lineWidth);
    return {left, top, width, height};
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
    if (window_.design_.keyPreview) {
        event->accept();
        window_.UserKey(event->key());
        return;
    }
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((enter || key == Qt::Key_Escape) && window_.PressButton(!enter)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
    : services_(services), design_(design), events_(events) {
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
    client_->setFont(NamedFont(WindowFont(design_), client_->font()));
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

    for (const ControlDesign& control : design_.controls) BuildControl(control);
    BuildMenus();
    SetTabOrder();
    widget_->adjustSize();
    Place();
}

void QtWindow::Place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    switch (design_.placement) {
        case WindowPlacement::centreScreen: {
            const QRect area = screen->availableGeometry();
            widget_->move(area.x() + (area.width() - widget_->width()) / 2,
                          area.y() + (area.height() - widget_->height()) / 2);
            break;
        }
        case WindowPlacement::fixedOnScreen:
            // The geometry of a window is its client area.
            widget_->setGeometry(
                QRect(screen->geometry().topLeft() + TwipsPoint(design_.left, design_.top),
                      widget_->size()));
            break;
        case WindowPlacement::systemDefault:
            break;
    }
}

void QtWindow::BuildControl(const ControlDesign& design) {
    QWidget* parent = client_;
    if (!design.container.empty()) {
        QWidget* container = Control({design.container, -1});
        // A picture box holds its controls over its picture, inside its border.
        auto* inside =
            container->findChild<QLabel*>(QStringLiteral("picture"), Qt::FindDirectChildrenOnly);
        parent = inside ? inside : container;
    }
    const QRect place = TwipsRect(design.left, design.top, design.width, design.height);
    const QString caption = Text(design.caption);
    const ControlRef ref{design.name, design.index};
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
                             [this, name = design.name, index = design.index] {
                                 Raise([&](WindowEvents& e) { e.Click(name, index); });
                             });
            widget = label;
            break;
        }
        case ControlKind::checkBox: {
            auto* box = new WrapCheckBox(caption, parent);
            box->setChecked(design.value != 0);
            widget = box;
            break;
        }
        case ControlKind::optionButton: {
            auto* option = new QRadioButton(caption, parent);
            option->setChecked(design.value != 0);
            // An option's Click is its turning on, by the user or by the program.
            QObject::connect(option, &QRadioButton::toggled, widget_,
                             [this, name = design.name, index = design.index](bool on) {
                                 if (on) Raise([&](WindowEvents& e) { e.Click(name, index); });
                             });
            widget = option;
            break;
        }
        case ControlKind::commandButton: {
            auto* button = new QPushButton(caption, parent);
            // Enter presses the window's default button only, never the one with the focus.
            button->setAutoDefault(false);
            button->setDefault(design.isDefault);
            QObject::connect(button, &QPushButton::clicked, widget_,
                             [this, name = design.name, index = design.index] {
                                 Raise([&](WindowEvents& e) { e.Click(name, index); });
                             });
            widget = button;
            break;
        }
        case ControlKind::textBox: {
            auto* box = new QLineEdit(caption, parent);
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
            picture->setPixmap(PictureResource(design.picture));
            // Readers meet the picture as an image of its own: it goes by its box's name.
            picture->setAccessibleName(Text(design.accessibleName));
            widget = box;
            break;
        }
        case ControlKind::image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(design.stretch);
            image->setPixmap(PictureResource(design.picture));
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
    widget->setFont(NamedFont(design.font, widget->font()));
    // A line is a strip filled with its text colour.
    if (design.kind == ControlKind::line) {
        ApplyColours(widget, design.kind, design.text, std::nullopt);
    } else {
        ApplyColours(widget, design.kind, design.back, design.text);
    }
    if (auto* image = qobject_cast<QLabel*>(widget); image && design.kind == ControlKind::image &&
                                                     !design.stretch && !image->pixmap().isNull()) {
        image->resize(image->pixmap().size());
    }
    if (!design.accessibleName.empty()) widget->setAccessibleName(Text(design.accessibleName));
    if (!design.accessibleDescription.empty()) {
        widget->setAccessibleDescription(Text(design.accessibleDescription));
    }
    widget->setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    widget->setEnabled(design.enabled);
    if (!design.visible) widget->hide();
    controls_[Key(ref)] = widget;
    if (design.fitText) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setProperty(kFitText, true);
            FitToText(label);
        }
    } else if ((qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) &&
               IsStandInFace(design.font.face.empty() ? WindowFont(design_) : design.font)) {
        widget->setProperty(kCondense, true);
        CondenseToFit(widget);
    }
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
            QObject::connect(action, &QAction::triggered, widget_, [this, name = item.name] {
                Raise([&](WindowEvents& e) { e.MenuClick(name); });
            });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setVisible(item.visible);
        menus_[item.name] = action;
    }
}

void QtWindow::SetTabOrder() {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& control : design_.controls) {
        if (control.tabIndex >= 0) order.push_back(&control);
    }
    std::stable_sort(
        order.begin(), order.end(),
        [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(Control({order[i - 1]->name, order[i - 1]->index}),
                             Control({order[i]->name, order[i]->index}));
    }
    // The focus starts on the first control of the order that can take it.
    for (const ControlDesign* control : order) {
        if (control->visible && control->enabled) {
            Control({control->name, control->index})->setFocus();
            break;
        }
    }
}

void QtWindow::LoadOnce() {
    if (loaded_) return;
    loaded_ = true;
    Raise([](WindowEvents& e) { e.Load(); });
}

void QtWindow::Raise(std::function<void(WindowEvents&)> event) {
    if (services_.IsQuitting()) return;
    event(events_);
}

void QtWindow::UserClosed() {
    if (closingByProgram_ || services_.IsQuitting()) return;
    Raise([](WindowEvents& e) { e.Unload(); });
}

void QtWindow::UserKey(int key) {
    Raise([key](WindowEvents& e) { e.KeyPress(key); });
}

bool QtWindow::PressButton(bool cancel) {
    for (const ControlDesign& control : design_.controls) {
        if (control.kind != ControlKind::commandButton) continue;
        if (!(cancel ? control.isCancel : control.isDefault)) continue;
        auto* button = static_cast<QPushButton*>(Control({control.name, control.index}));
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    return false;
}

void QtWindow::Show() {
    if (IsOpen()) {
        widget_->raise();
        widget_->activateWindow();
        return;
    }
    LoadOnce();
    if (services_.IsQuitting()) return;
    widget_->show();
    widget_->activateWindow();
}

void QtWindow::ShowModal() {
    LoadOnce();
    if (services_.IsQuitting() || !widget_) return;
    widget_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(widget_, &FormWidget::closed, &loop, &QEventLoop::quit);
    widget_->show();
    widget_->activateWindow();
    // The end of the program leaves this loop too.
    loop.exec();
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

QWidget* QtWindow::Control(ControlRef control) const {
    const auto found = controls_.find(Key(control));
    if (found == controls_.end()) {
        throw std::out_of_range(design_.name + " has no control " + std::string(control.name));
    }
    return found->second;
}

QAction* QtWindow::MenuAction(std::string_view menu) const {
    const auto found = menus_.find(menu);
    if (found == menus_.end()) {
        throw std::out_of_range(design_.name + " has no menu " + std::string(menu));
    }
    return found->second;
}

void QtWindow::SetCaption(ControlRef control, std::string_view caption) {
    QWidget* widget = Control(control);
    const QString text = Text(caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        ::SetCaption(label, text);
        if (label->property(kFitText).toBool()) FitToText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    }
    if (widget->property(kCondense).toBool()) CondenseToFit(widget);
}

std::string QtWindow::Caption(ControlRef control) const {
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title().toStdString();
    return {};
}

void QtWindow::SetBackColour(ControlRef control, const Colour& colour) {
    QWidget* widget = Control(control);
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ToQColor(colour));
    widget->setPalette(palette);
    // A control drawn over its container's colour until now paints its own from here on.
    if (widget->backgroundRole() == QPalette::Window) widget->setAutoFillBackground(true);
}

void QtWindow::SetEnabled(ControlRef control, bool on) { Control(control)->setEnabled(on); }

bool QtWindow::IsEnabled(ControlRef control) const { return Control(control)->isEnabled(); }

void QtWindow::SetVisible(ControlRef control, bool on) { Control(control)->setVisible(on); }

bool QtWindow::IsVisible(ControlRef control) const { return !Control(control)->isHidden(); }

void QtWindow::SetValue(ControlRef control, int value) {
    QWidget* widget = Control(control);
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        if (value != 0) {
            // Turns the others off; its toggle, when it was off, raises its Click.
            option->setChecked(true);
            return;
        }
        // An exclusive group refuses to turn its last option off.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setCheckState(value == 0   ? Qt::Unchecked
                           : value == 1 ? Qt::Checked
                                        : Qt::PartiallyChecked);
    }
}

int QtWindow::Value(ControlRef control) const {
    QWidget* widget = Control(control);
    if (auto* option = qobject_cast<QRadioButton*>(widget)) return option->isChecked() ? 1 : 0;
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        switch (box->checkState()) {
            case Qt::Unchecked:
                return 0;
            case Qt::Checked:
                return 1;
            case Qt::PartiallyChecked:
                return 2;
        }
    }
    return 0;
}

void QtWindow::SetListItems(ControlRef control, std::vector<std::string> items) {
    if (auto* list = qobject_cast<QListView*>(Control(control))) SetListBoxItems(list, items);
}

void QtWindow::SetAccessibleDescription(ControlRef control, std::string_view text) {
    QWidget* widget = Control(control);
    const auto own = std::find_if(
        design_.controls.begin(), design_.controls.end(),
        [&](const ControlDesign& c) { return c.name == control.name && c.index == control.index; });
    // Only a label whose caption is read as a value has readers' words for its look; any
    // other control takes the text as its own description.
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && own != design_.controls.end() && own->captionIsValue) {
        SetLookDescription(label, Text(text));
        return;
    }
    widget->setAccessibleDescription(text.empty() && own != design_.controls.end()
                                         ? Text(own->accessibleDescription)
                                         : Text(text));
}

void QtWindow::SetMenuVisible(std::string_view menu, bool on) { MenuAction(menu)->setVisible(on); }

bool QtWindow::IsMenuVisible(std::string_view menu) const { return MenuAction(menu)->isVisible(); }
