#pragma once
// What the program knows of itself and its run: name, version, folder, events, its end.

#include <QString>
#include <memory>

#include "randomsource.h"
#include "version.h"


QString ApplicationTitle();   // "Ondamar"
QString ApplicationFolder();  // the folder that holds the executable
// The player's own data folder (~/.local/share/Ondamar on Linux); call it once the
// application's name is set.
QString UserDataFolder();

// Built-in texts, set when the program is built.
QString RevealCode();
QString MakerWebAddress();

// Runs every waiting event, then returns.
void PumpEvents();

// Seconds since midnight, fraction included, in single precision.
float SecondsSinceMidnight();
// The game's random source, seeded once from the time of day.
std::unique_ptr<RandomSource> MakeTimeSeededRandom();

// Ends the program at once: both game timers stop first, then every window closes;
// no tick or notice of the game runs after it.
void EndProgram();
bool IsEnding();
