#pragma once
// The game's pictures as the game reads them: the PNG copies that its build makes, read as
// PNG and nothing else, so that no image-format plugin is loaded to find out what they are;
// on a screen of more than one device pixel to the pixel, the renders at twice the size.

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture by its name ("title", "strip", "logo") for a screen of that pixel ratio.
QPixmap Picture(const QString& name, qreal ratio);

// The program's icon, its 32 x 32 and its 16 x 16 image.
QIcon ProgramIcon();
