#pragma once
// The program's help and version history: two fixed sequences of message boxes, each box
// shown and waited for in turn. Neither reads or changes the game.

class QWidget;

void ShowHelpSequence(QWidget* parent);     // the six help boxes, "Ayuda 1/6" to "Ayuda 6/6"
void ShowHistorySequence(QWidget* parent);  // the ten boxes of the version history
