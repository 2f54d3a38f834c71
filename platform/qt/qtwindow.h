#pragma once
// One window of the program over Qt Widgets, built from its description: a dialog-based top
// window holding a fixed client area (and the menu bar, when it has menus), with a real widget
// for every control. The form model holds the controls' state and rules; this window keeps the
// widgets in step with it and hands it the user's actions. It holds no text of its own.

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formmodel.h"
#include "windowservices.h"

class QAction;
class QKeyEvent;
class QtServices;
class QtWindow;

// The top-level widget: tells its window of the close button and of typed keys. A plain
// widget rather than a dialog, so readers meet the main window as a window, not a dialog.
class FormWidget final : public QWidget {
    Q_OBJECT
public:
    FormWidget(QtWindow& window, QWidget* parent, Qt::WindowFlags flags);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the key preview's handler closed the window: the key goes no further.
    bool Preview(const QKeyEvent& event);

    QtWindow& window_;
};

class QtWindow final : public Window {
public:
    QtWindow(QtServices& services, const WindowDesign& design, WindowEvents& events,
             QtWindow* owner);
    ~QtWindow() override;

    void Show() override;
    void ShowModal() override;
    void Close() override;
    bool IsOpen() const override;
    void SetTitle(std::string_view title) override;
    std::string Title() const override;
    void SetCaption(ControlRef control, std::string_view caption) override;
    std::string Caption(ControlRef control) const override;
    void SetBackColour(ControlRef control, const Colour& colour) override;
    void SetEnabled(ControlRef control, bool on) override;
    bool IsEnabled(ControlRef control) const override;
    void SetVisible(ControlRef control, bool on) override;
    bool IsVisible(ControlRef control) const override;
    void SetValue(ControlRef control, int value) override;
    int Value(ControlRef control) const override;
    void SetListItems(ControlRef control, ListItems items) override;
    void SetAccessibleDescription(ControlRef control, std::string_view text) override;
    void SetMenuVisible(std::string_view menu, bool on) override;
    bool IsMenuVisible(std::string_view menu) const override;

    // The real widgets, for the toolkit's own tests and for owners of dialogs.
    FormWidget* Widget() const { return widget_; }
    QWidget* Client() const { return client_; }
    QWidget* Control(ControlRef control) const;
    QAction* MenuAction(std::string_view menu) const;

private:
    friend class FormWidget;
    void Build();
    void BuildControl(std::size_t index);
    void BuildMenus();
    void SetTabOrder();
    void Place();
    void LoadOnce();
    void Raise(std::function<void(WindowEvents&)> event);
    void RaiseClick(std::size_t control);
    // The user or the program turned an option's widget on.
    void OptionTurnedOn(std::size_t option);
    void ShowOptionValues();
    void FitLabel(std::size_t control);
    std::size_t IndexOf(const QWidget* widget) const;
    void UserClosed();
    void UserKey(int key);
    // Enter and Escape press the button the form model chooses; false when it chose none.
    bool PressButton(bool cancel);

    QtServices& services_;
    FormModel model_;
    const WindowDesign& design_ = model_.Design();
    WindowEvents& events_;
    QPointer<FormWidget> widget_;
    QWidget* client_ = nullptr;
    std::vector<QWidget*> controls_;  // as the model orders them
    // Drawn in a stand-in face, so condensed whenever a caption would not fit; a flag here
    // rather than a property on each widget, which would cost it a list of its own.
    std::vector<bool> condensed_;
    std::vector<QAction*> menus_;
    bool closingByProgram_ = false;
};
