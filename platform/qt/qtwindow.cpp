#include "qtwindow.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

#include "captionaccessible.h"
#include "clicklabel.h"
#include "etchedframe.h"
#include "fontstandins.h"
#include "menustyle.h"
#include "optionbutton.h"
#include "qtfonts.h"
#include "qtlistbox.h"
#include "qtpictures.h"
#include "systemcolours.h"
#include "windowplacement.h"
#include "wrapcheckbox.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QRect ToRect(const Box& box) { return {box.left, box.top, box.width, box.height}; }
Box ToBox(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The role of the palette a system colour is, where no container has changed it: containers
// here change only Window and WindowText, so a control can paint through the others and share
// its parent's palette rather than hold a copy of its own, as each of the 200 grid cells
// otherwise would.
std::optional<QPalette::ColorRole> SharedRole(const Colour& colour) {
    if (!colour.system) return std::nullopt;
    const auto role = SystemColourRole(*colour.system);
    if (role == QPalette::Window || role == QPalette::WindowText) return std::nullopt;
    return role;
}

// Back colour for every state; text colour only for the enabled states, so a disabled control
// still greys out its text. Buttons and text boxes paint their faces in roles of their own;
// the others paint their ground in their background role, and labels their text in their
// foreground one (check boxes and options draw theirs in WindowText).
void ShowColours(QWidget* widget, ControlKind kind, const ControlColours& colours) {
    // A picture has no ground of its own: what stands behind it shows through.
    if (kind == ControlKind::image) return;
    QPalette palette = widget->palette();
    bool ownPalette = false;
    const auto setEdge = [&](QPalette::ColorRole role, const std::optional<Colour>& colour) {
        if (!colour) return;
        palette.setColor(role, ToQColor(*colour));
        ownPalette = true;
    };
    setEdge(QPalette::Shadow, colours.innerShadow);
    setEdge(QPalette::Midlight, colours.innerLight);
    const auto setText = [&](QPalette::ColorRole role, const Colour& colour) {
        palette.setColor(QPalette::Active, role, ToQColor(colour));
        palette.setColor(QPalette::Inactive, role, ToQColor(colour));
        ownPalette = true;
    };
    const bool ownFace = kind == ControlKind::commandButton || kind == ControlKind::textBox ||
                         kind == ControlKind::listBox;
    if (ownFace) {
        const bool button = kind == ControlKind::commandButton;
        const QPalette::ColorRole back = button ? QPalette::Button : QPalette::Base;
        const QPalette::ColorRole text = button ? QPalette::ButtonText : QPalette::Text;
        if (SharedRole(colours.back) != back) {
            palette.setColor(back, ToQColor(colours.back));
            ownPalette = true;
        }
        if (SharedRole(colours.text) != text) setText(text, colours.text);
    } else {
        if (const auto role = SharedRole(colours.back)) {
            widget->setBackgroundRole(*role);
        } else {
            palette.setColor(QPalette::Window, ToQColor(colours.back));
            widget->setBackgroundRole(QPalette::Window);
            ownPalette = true;
        }
        widget->setAutoFillBackground(true);
        const auto textRole = SharedRole(colours.text);
        if (kind == ControlKind::label && textRole) {
            widget->setForegroundRole(*textRole);
        } else if (kind != ControlKind::line) {
            setText(QPalette::WindowText, colours.text);
            widget->setForegroundRole(QPalette::WindowText);
        }
    }
    if (ownPalette) widget->setPalette(palette);
}

// The character a key types, as the key preview hears it: Enter 13, Escape 27, Tab (with
// Shift too) 9, Backspace 8, else the first character of its text; 0 for none.
int TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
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

// The client area, in the window's colours; without a title bar the window still wears the
// raised frame of a fixed dialog, over the area's edge.
class ClientArea final : public QWidget {
public:
    ClientArea(QWidget* parent, bool framed) : QWidget(parent), framed_(framed) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!framed_) return;
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false);
    }

private:
    bool framed_;
};

bool SameFont(const FontDesign& a, const FontDesign& b) {
    return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

FormWidget::FormWidget(QtWindow& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(window) {}

void FormWidget::closeEvent(QCloseEvent* event) {
    const QPointer<FormWidget> self(this);
    if (!closingByProgram_ && !window_.form_.CloseAsked()) {
        event->ignore();
        return;
    }
    event->accept();
    if (self) emit closed();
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
    if ((enter || key == Qt::Key_Escape) && window_.form_.DialogKey(enter)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab, and Qt's own moves of the focus, go where the window's tab order says.
bool FormWidget::focusNextPrevChild(bool next) {
    window_.form_.TabKey(next);
    return true;
}

// Every key typed into one of its controls reaches the key preview before the control.
bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    return Preview(*static_cast<QKeyEvent*>(event));
}

bool FormWidget::Preview(const QKeyEvent& event) {
    const int typed = TypedCharacter(event);
    return typed != 0 && window_.form_.KeyTyped(typed);
}

QtWindow& QtWindow::Of(Window& window) {
    return static_cast<QtWindow&>(static_cast<FormWindow&>(window).Backend());
}

QtWindow::QtWindow(FormWindow& form, QtWindow* owner) : form_(form), model_(form.Model()) {
    const WindowDesign& design = model_.Design();
    widget_ =
        new FormWidget(*this, owner ? owner->Widget() : nullptr, FlagsOf(design, owner != nullptr));
    widget_->setObjectName(QString::fromStdString(design.name));
    widget_->setWindowTitle(Text(design.caption));
    if (!design.icon.empty()) widget_->setWindowIcon(IconResource(design.icon));

    client_ = new ClientArea(widget_, design.frame == WindowFrame::noTitle);
    // A window that names no font draws in the dialog font, as on Windows.
    client_->setFont(NamedFont(EffectiveFont({}, design.font), client_->font()));
    ShowColours(client_, ControlKind::frame, form_.ColoursOf(std::nullopt));
    // Readers name the window by its title; the name of its area also names a window without
    // a title.
    if (!design.accessibleName.empty()) {
        client_->setAccessibleName(Text(design.accessibleName));
        if (design.caption.empty()) widget_->setAccessibleName(Text(design.accessibleName));
    }
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The client area alone sets the size; the user cannot drag the edges.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    controls_.resize(model_.Count(), nullptr);
}

QtWindow::~QtWindow() {
    if (!widget_) return;
    widget_->closingByProgram_ = true;
    delete widget_.data();
}

// --- Making

QWidget* QtWindow::MakeWidget(std::size_t index, QWidget* parent) {
    const ControlState& state = model_.At(index);
    const ControlDesign& design = *state.design;
    const QString caption = Text(state.caption);
    switch (design.kind) {
        case ControlKind::label: {
            auto* label = new ClickLabel(form_, index, parent);
            if (design.captionIsValue) InstallCaptionAccessibility();
            label->setText(caption);
            label->setAlignment(AlignmentOf(design.alignment));
            label->setWordWrap(design.wordWrap);
            if (design.border) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            return label;
        }
        case ControlKind::checkBox: {
            auto* box = new WrapCheckBox(form_, index, parent);
            box->setText(caption);
            box->setChecked(state.value != 0);
            return box;
        }
        case ControlKind::optionButton: {
            auto* option = new OptionButton(form_, index, parent);
            option->setText(caption);
            option->setChecked(state.value != 0);
            return option;
        }
        case ControlKind::commandButton: {
            auto* button = new QPushButton(caption, parent);
            // Enter reaches the window, whose model chooses the button it presses.
            button->setAutoDefault(false);
            button->setDefault(design.isDefault);  // its look
            QObject::connect(button, &QPushButton::clicked, widget_,
                             [this, index] { form_.Clicked(index); });
            return button;
        }
        case ControlKind::textBox: {
            auto* box = new QLineEdit(caption, parent);
            // The user's typing, a reader's editing, and the program's own text alike.
            QObject::connect(
                box, &QLineEdit::textChanged, widget_,
                [this, index](const QString& text) { form_.Typed(index, text.toStdString()); });
            return box;
        }
        case ControlKind::listBox:
            return MakeListBox(parent);
        case ControlKind::frame:
            return new EtchedFrame(caption, parent);
        case ControlKind::pictureBox: {
            auto* box = new QFrame(parent);
            if (design.border) box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            // The picture unscaled from the top-left of the inside, clipped to it.
            auto* picture = new QLabel(box);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(PictureResource(design.picture, box->devicePixelRatioF()));
            // Readers meet the picture as an image of its own: it goes by its box's name.
            picture->setAccessibleName(Text(design.accessibleName));
            return box;
        }
        case ControlKind::image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(design.stretch);
            image->setPixmap(PictureResource(design.picture, image->devicePixelRatioF()));
            return image;
        }
        case ControlKind::line:
            return new QFrame(parent);
    }
    return new QWidget(parent);
}

void QtWindow::MakeControl(std::size_t index) {
    const ControlDesign& design = *model_.At(index).design;
    QWidget* parent = client_;
    if (const auto container = model_.ContainerOf(index)) {
        // A picture box holds its controls over its picture, inside its border.
        parent = controls_[*container];
        if (QLabel* picture = PictureOf(*container)) parent = picture;
    }
    // No object name: readers and the window go by the model's names, and a name would give
    // each of the controls a block of its own.
    QWidget* widget = MakeWidget(index, parent);
    ShowColours(widget, design.kind, form_.ColoursOf(index));
    // A label read as a value gives readers its name and description from the model itself.
    if (!design.captionIsValue) {
        if (!design.accessibleName.empty()) widget->setAccessibleName(Text(design.accessibleName));
        if (!design.accessibleDescription.empty()) {
            widget->setAccessibleDescription(Text(design.accessibleDescription));
        }
    }
    widget->setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    widget->setEnabled(model_.EnabledOnScreen(index));
    if (!model_.At(index).visible) widget->hide();
    if (model_.Design().keyPreview) widget->installEventFilter(widget_);
    controls_[index] = widget;
}

void QtWindow::MakeMenus() {
    const std::vector<MenuDesign>& menus = model_.Design().menus;
    if (menus.empty()) return;
    auto* bar = new QMenuBar(widget_);
    widget_->layout()->setMenuBar(bar);
    if (!model_.Design().menuBarAccessibleName.empty()) {
        bar->setAccessibleName(Text(model_.Design().menuBarAccessibleName));
    }
    std::map<std::string, QMenu*, std::less<>> submenus;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const MenuDesign& item = menus[i];
        QMenu* parentMenu = item.parent.empty() ? nullptr : submenus.at(item.parent);
        QAction* action = nullptr;
        if (item.separator) {
            action = parentMenu->addSeparator();
        } else if (model_.MenuHasItems(i)) {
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
                             [this, i] { form_.MenuChosen(i); });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setVisible(model_.IsMenuShown(i));
        menus_.push_back(action);
    }
}

// --- Measuring

bool QtWindow::FaceInstalled(std::string_view face) const { return IsFontInstalled(face); }

TextExtent QtWindow::MeasureText(const FontDesign& font, int stretch, std::string_view text,
                                 int wrapWidth) const {
    const QFontMetrics metrics(NamedFont(font, client_->font(), stretch));
    const QString caption = Text(text);
    TextExtent extent{0, text.empty() ? 0 : 1, metrics.lineSpacing(), metrics.ascent()};
    if (text.empty()) return extent;
    if (wrapWidth <= 0) {
        // At a fractional scale each glyph stands on a whole device pixel, which can take a
        // text up to a pixel beyond its advance.
        const qreal ratio = client_->devicePixelRatioF();
        const int rounding = ratio == std::floor(ratio) ? 0 : 1;
        extent.width = metrics.horizontalAdvance(caption) + rounding;
        return extent;
    }
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, wrapWidth, 0xFFFF), Qt::TextWordWrap, caption);
    extent.width = wrapped.width();
    extent.lines = std::max(1, (wrapped.height() + metrics.leading()) / metrics.lineSpacing());
    return extent;
}

Box QtWindow::TextArea(std::size_t control, const Box& place) const {
    const QWidget* widget = controls_[control];
    const QRect rect(0, 0, place.width, place.height);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int frame = label->frameWidth();
        return ToBox(rect.adjusted(frame, frame, -frame, -frame));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = rect;
        option.text = button->text();
        if (qobject_cast<const QCheckBox*>(button)) {
            return ToBox(
                button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button));
        }
        if (qobject_cast<const QRadioButton*>(button)) {
            return ToBox(
                button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button));
        }
        // A push button: its face less what the style draws around a text (asked with none,
        // as a style may give a captioned button a width of its own).
        option.text.clear();
        const QSize face =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button);
        return {0, 0, std::max(0, place.width - face.width()), place.height};
    }
    return {0, 0, place.width, place.height};
}

SchemeColours QtWindow::Scheme() const { return CurrentScheme(); }

std::optional<Box> QtWindow::PictureSize(std::size_t control) const {
    const auto* image = qobject_cast<const QLabel*>(controls_[control]);
    if (!image || image->pixmap().isNull()) return std::nullopt;
    const QSize size = image->pixmap().deviceIndependentSize().toSize();
    return Box{0, 0, size.width(), size.height()};
}

// --- Showing

void QtWindow::SetTitle(std::string_view title) { widget_->setWindowTitle(Text(title)); }

void QtWindow::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
    widget_->adjustSize();
    PlaceOnScreen();
}

void QtWindow::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = widget_->frameGeometry();
    const QPoint client = widget_->geometry().topLeft() - frame.topLeft();
    const WindowDesign& design = model_.Design();
    const std::optional<Box> place = FrameOnScreen(
        design.placement, ToBox(screen->availableGeometry()), ToBox(screen->geometry()),
        {frame.width(), frame.height(), client.x(), client.y()}, TwipsToPixels(design.left, 96),
        TwipsToPixels(design.top, 96));
    // The geometry of a window is its client area, inside the frame.
    if (place) {
        widget_->setGeometry(QRect(QPoint(place->left, place->top) + client, widget_->size()));
    }
}

void QtWindow::SetPlace(std::size_t control, const Box& place) {
    QWidget* widget = controls_[control];
    widget->setGeometry(ToRect(place));
    if (QLabel* picture = PictureOf(control)) {
        picture->setGeometry(static_cast<QFrame*>(widget)->contentsRect());
    }
}

// A control in the window's own font at its own width shares the window's: none holds a font
// of its own but where it must.
void QtWindow::SetFont(std::size_t control, const FontDesign& font, int stretch) {
    QWidget* widget = controls_[control];
    if (stretch == 100 && SameFont(font, EffectiveFont({}, model_.Design().font))) {
        if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(QFont());
        return;
    }
    widget->setFont(NamedFont(font, client_->font(), stretch));
}

void QtWindow::SetColours(std::size_t control, const ControlColours& colours) {
    ShowColours(controls_[control], model_.At(control).design->kind, colours);
}

void QtWindow::SetCaption(std::size_t control, std::string_view caption) {
    QWidget* widget = controls_[control];
    const QString text = Text(caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        ::SetCaption(label, text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    }
}

void QtWindow::SetShown(std::size_t control, bool on) { controls_[control]->setVisible(on); }

void QtWindow::SetEnabled(std::size_t control, bool on) { controls_[control]->setEnabled(on); }

void QtWindow::SetChecked(std::size_t control, bool on) {
    static_cast<QAbstractButton*>(controls_[control])->setChecked(on);
}

void QtWindow::SetListItems(std::size_t control, ListItems items) {
    if (auto* list = qobject_cast<QListView*>(controls_[control])) SetListBoxItems(list, items);
}

// A label whose caption is read as a value tells its look in words, which readers read from
// the form model; any other control takes the text as its own description.
void QtWindow::SetDescription(std::size_t control, std::string_view text) {
    auto* label = qobject_cast<ClickLabel*>(controls_[control]);
    if (label && label->Design().captionIsValue) {
        TellDescriptionChanged(label);
        return;
    }
    controls_[control]->setAccessibleDescription(Text(text));
}

void QtWindow::SetMenuShown(std::size_t menu, bool on) { menus_[menu]->setVisible(on); }

void QtWindow::Focus(std::optional<std::size_t> control) {
    if (control) {
        controls_[*control]->setFocus(Qt::TabFocusReason);
    } else {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<std::size_t> QtWindow::IndexOf(const QWidget* widget) const {
    for (; widget && widget != widget_; widget = widget->parentWidget()) {
        const auto found = std::find(controls_.begin(), controls_.end(), widget);
        if (found != controls_.end()) return static_cast<std::size_t>(found - controls_.begin());
    }
    return std::nullopt;
}

std::optional<std::size_t> QtWindow::Focused() const { return IndexOf(widget_->focusWidget()); }

void QtWindow::Show(bool modal) {
    if (modal) widget_->setWindowModality(Qt::ApplicationModal);
    widget_->show();
    widget_->activateWindow();
}

void QtWindow::BringToFront() {
    widget_->raise();
    widget_->activateWindow();
}

void QtWindow::RunModal() {
    QEventLoop loop;
    QObject::connect(widget_, &FormWidget::closed, &loop, &QEventLoop::quit);
    QObject::connect(widget_, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The end of the program leaves this loop too.
    loop.exec();
}

void QtWindow::Close() {
    if (!widget_) return;
    widget_->closingByProgram_ = true;
    widget_->close();
    // From the user's close (its Unload) Qt's close() does nothing until that close is done;
    // the window still goes at once, before the handler goes on.
    widget_->hide();
    widget_->closingByProgram_ = false;
    emit widget_->closed();
}

QWidget* QtWindow::Control(ControlRef control) const { return controls_[model_.IndexOf(control)]; }

// A picture box's only direct child is the label that shows its picture.
QLabel* QtWindow::PictureOf(std::size_t control) const {
    if (model_.At(control).design->kind != ControlKind::pictureBox) return nullptr;
    return controls_[control]->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QAction* QtWindow::MenuAction(std::string_view menu) const {
    return menus_[model_.MenuIndex(menu)];
}
