#pragma once
// The program's help and version history: two fixed sequences of message boxes over the owner
// window, each box shown and waited for in turn. Neither reads or changes the game.

#include "runtime.h"

void ShowHelpSequence(Runtime& runtime, Window* owner);     // "Ayuda 1/6" to "Ayuda 6/6"
void ShowHistorySequence(Runtime& runtime, Window* owner);  // the ten boxes of the history
