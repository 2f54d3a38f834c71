#pragma once
// The hall-of-fame window: the names and counts of fame.txt in two lists, read once when the
// window is made. It has no commands; it is read and closed.

#include <QString>
#include <QWidget>

class QLabel;
class QListView;

class frmFame : public QWidget {
    Q_OBJECT
public:
    // Always a window of its own, with its own task-bar button, even when given a parent.
    explicit frmFame(const QString& fameFolder, QWidget* parent = nullptr);

private:
    void LayOut();
    void Load(const QString& fameFolder);

    QLabel* Label1;
    QLabel* Label2;
    QListView* List1;
    QListView* List2;
};
