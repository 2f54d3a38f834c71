#pragma once
// What a screen reader gets from the labels whose caption the game changes: the grid cells,
// whose caption is the mark of a ship or a shot, and the status and message lines. Qt's own
// label interface reads the caption as the name, which loses a cell's place in its grid, and
// offers no text, so the desktop's reader bus has nothing to read the caption from. Such a
// label (its design's caption is a value) keeps its accessible name and offers its caption as
// its text, with news of each change; its description is the form model's, which tells in
// words what its look shows a sighted player (a cell's colour). A pressable one is a button
// whose press the window takes as a click, when it takes one at all.

class QAccessibleEvent;
class QLabel;
class QString;

// From now on readers get the labels whose caption is a value as above. Before anything asks
// for a label's accessible interface: Qt keeps the first one made.
void InstallCaptionAccessibility();

// Sets the caption of a label and tells readers of the new text.
void SetCaption(QLabel* label, const QString& caption);

// Tells readers that the label's description has changed.
void TellDescriptionChanged(QLabel* label);

// Where the news of a new caption or look go: Qt's accessibility, which passes them on while
// a screen reader listens and drops them otherwise. A test has no reader and no way to switch
// Qt's on, so it takes them itself. Returns the sink it replaces.
using CaptionNewsSink = void (*)(QAccessibleEvent* event);
CaptionNewsSink SetCaptionNewsSink(CaptionNewsSink sink);
