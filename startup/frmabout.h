#pragma once
// The about window: name, version, a word of thanks with the maker's web address, and a
// button that starts the system's information tool. Shown modeless.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Shows the one about window of the program, owned by owner; when it is open already it
    // only comes to the front, without a second load.
    static void ShowModeless(QWidget* owner);

private:
    void LayOut();
    void Load();
    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    std::array<QFrame*, 2> Line1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};
