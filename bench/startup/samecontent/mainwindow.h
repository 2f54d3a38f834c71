#pragma once
// The game's main window as the player sees it before the first ship is placed: the title
// picture, the two 10 x 10 grids with their coordinates, the options, the strip of ships and
// the menus, on blue, in the middle of the screen. Every second the status line asks for the
// fleet, as the game's placement timer does.

#include <QTimer>
#include <QWidget>

class QLabel;

class MainWindow final : public QWidget {
public:
    MainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddTextLines();

    QWidget* client_;
    QLabel* status_ = nullptr;
    QTimer placementTimer_;
};
