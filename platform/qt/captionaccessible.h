#pragma once
// What a screen reader gets from the labels whose caption is a value rather than a name: the
// grid cells, whose caption is the mark of a ship or a shot, and the status and message lines.
// Qt's own label interface reads the caption as the name, which loses a cell's place in its
// grid and tells nothing when the mark changes.

class QAccessibleEvent;
class QLabel;
class QString;

// From now on readers get the label's accessible name as its name and its caption as its
// value. A ClickLabel so marked is a button whose press does what a mouse click does. Mark a
// label before anything asks for its accessible interface: Qt keeps the first one it made.
void ShowCaptionAsValue(QLabel* label);

// Sets the caption of a marked label and tells readers of the new value.
void SetCaption(QLabel* label, const QString& caption);

// Where the news of a new caption go: Qt's accessibility, which passes them on while a screen
// reader listens and drops them otherwise. A test has no reader and no way to switch Qt's on,
// so it takes them itself. Returns the sink it replaces.
using CaptionNewsSink = void (*)(QAccessibleEvent* event);
CaptionNewsSink SetCaptionNewsSink(CaptionNewsSink sink);
