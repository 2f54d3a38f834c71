#pragma once
// What a screen reader gets from the labels whose caption the game changes: the grid cells,
// whose caption is the mark of a ship or a shot, and the status and message lines. Qt's own
// label interface reads the caption as the name, which loses a cell's place in its grid, and
// offers no text, so the desktop's reader bus has nothing to read the caption from. A marked
// label keeps its accessible name and offers its caption as its text, with news of each change.

class QAccessibleEvent;
class QLabel;
class QString;

// From now on readers get the label's accessible name as its name and its caption as its
// text. A pressable ClickLabel so marked is a button whose press does what a mouse click does.
// Mark a label before anything asks for its accessible interface: Qt keeps the first one made.
void ShowCaptionAsText(QLabel* label, bool pressable);

// Sets the caption of a marked label and tells readers of the new text.
void SetCaption(QLabel* label, const QString& caption);

// What the look of a marked label shows a sighted player beyond its caption (a cell's
// colour), in words; readers get it as the description in place of the label's own, and
// hear of each change. An empty text gives the label's own description back.
void SetLookDescription(QLabel* label, const QString& words);

// Where the news of a new caption or look go: Qt's accessibility, which passes them on while
// a screen reader listens and drops them otherwise. A test has no reader and no way to switch
// Qt's on, so it takes them itself. Returns the sink it replaces.
using CaptionNewsSink = void (*)(QAccessibleEvent* event);
CaptionNewsSink SetCaptionNewsSink(CaptionNewsSink sink);
