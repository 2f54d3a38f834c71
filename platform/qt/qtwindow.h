#pragma once
// One window of the program on Qt Widgets: the toolkit's side of a FormWindow. A top-level
// widget holding a fixed client area (and the menu bar, when it has menus), with a real widget
// for every control, each shown as FormWindow tells; every input of the user goes up to
// FormWindow. What stays here is Qt's alone: which widget draws each kind and how it takes its
// colours and fonts, measuring text with Qt's metrics, the key events Qt delivers to widgets
// (Tab through focusNextPrevChild, the preview through an event filter), application modality
// for a modal loop, and where the window goes on the screen.

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formbackend.h"
#include "formwindow.h"

class QAction;
class QKeyEvent;
class QLabel;
class QtWindow;

// The top-level widget: tells its window of the close button and of the keys that reach it.
// A plain widget rather than a dialog, so readers meet the main window as a window, not a
// dialog.
class FormWidget final : public QWidget {
    Q_OBJECT
public:
    FormWidget(QtWindow& window, QWidget* parent, Qt::WindowFlags flags);
    QtWindow& Backend() const { return window_; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class QtWindow;
    // True when the key goes no further.
    bool Preview(const QKeyEvent& event);

    QtWindow& window_;
    bool closingByProgram_ = false;
};

class QtWindow final : public FormBackend {
public:
    QtWindow(FormWindow& form, QtWindow* owner);
    ~QtWindow() override;

    // The backend of a window the Qt services made.
    static QtWindow& Of(Window& window);

    void MakeControl(std::size_t control) override;
    void MakeMenus() override;
    Dpi ScreenDpi() const override { return {}; }  // Qt's logical pixels
    SchemeColours Scheme() const override;
    bool FaceInstalled(std::string_view face) const override;
    TextExtent MeasureText(const FontDesign& font, int stretch, std::string_view text,
                           int wrapWidth) const override;
    Box TextArea(std::size_t control, const Box& place) const override;
    std::optional<Box> PictureSize(std::size_t control) const override;
    void SetTitle(std::string_view title) override;
    void SetClientSize(int width, int height) override;
    void SetPlace(std::size_t control, const Box& place) override;
    void SetFont(std::size_t control, const FontDesign& font, int stretch) override;
    void SetColours(std::size_t control, const ControlColours& colours) override;
    void SetCaption(std::size_t control, std::string_view caption) override;
    void SetShown(std::size_t control, bool on) override;
    void SetEnabled(std::size_t control, bool on) override;
    void SetChecked(std::size_t control, bool on) override;
    void SetListItems(std::size_t control, ListItems items) override;
    void SetDescription(std::size_t control, std::string_view text) override;
    void SetMenuShown(std::size_t menu, bool on) override;
    void Focus(std::optional<std::size_t> control) override;
    std::optional<std::size_t> Focused() const override;
    void Show(bool modal) override;
    void BringToFront() override;
    void Hold(bool) override {}  // a modal loop or box holds the others itself
    void RunModal() override;
    void Close() override;

    FormWindow& Form() const { return form_; }
    // The real widgets, for the toolkit's own tests and for owners of dialogs.
    FormWidget* Widget() const { return widget_; }
    QWidget* Client() const { return client_; }
    QWidget* Control(ControlRef control) const;
    QAction* MenuAction(std::string_view menu) const;
    // The control that holds the widget, itself or as a part, or none.
    std::optional<std::size_t> IndexOf(const QWidget* widget) const;

private:
    friend class FormWidget;
    QWidget* MakeWidget(std::size_t control, QWidget* parent);
    QLabel* PictureOf(std::size_t control) const;
    void PlaceOnScreen();

    FormWindow& form_;
    const FormModel& model_;
    QPointer<FormWidget> widget_;
    QWidget* client_ = nullptr;
    std::vector<QWidget*> controls_;  // as the model orders them
    std::vector<QAction*> menus_;
};
