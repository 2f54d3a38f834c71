#pragma once
// The main window: the two grids, the size options and check boxes, the menus and the hidden
// reveal panel. Each control event calls one operation of the game; the game answers through
// Form1View.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

#include "form1view.h"
#include "gamesession.h"
#include "randomsource.h"

class QAction;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class frmFame;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // fameFolder holds fame.txt. Without a random source the window seeds its own from the
    // time of day when it loads.
    explicit Form1(const QString& fameFolder, QWidget* parent = nullptr);
    Form1(const QString& fameFolder, std::unique_ptr<RandomSource> random,
          QWidget* parent = nullptr);
    ~Form1() override;

    GameSession& Session() { return *session_; }
    GameTimer& PlacementTimer() { return *controls_.timer1; }
    GameTimer& ComputerTimer() { return *controls_.timer2; }
    ClickLabel* Cell(Grid grid, int index) const;

signals:
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildGrids();
    void BuildCoordinateLabels();
    void BuildPictures();
    void BuildCaptions();
    void BuildControls();
    void BuildMenus();
    void BuildTimers();
    void SetTabOrder();
    void CentreOnScreen();
    void Load();

    void ResetClicked();  // the button and the menu item share it
    void ShowFame();
    void ShowRevealPanel();
    void Reveal();

    QString fameFolder_;
    std::unique_ptr<RandomSource> random_;
    Form1Controls controls_;
    Form1View view_{controls_};
    std::unique_ptr<GameSession> session_;

    QWidget* client_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QAction* mnuCheats_ = nullptr;
    QPointer<QWidget> fame_;
};
