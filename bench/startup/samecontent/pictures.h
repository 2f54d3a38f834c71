#pragma once
// The game's pictures as the game reads them: the PNG copies that its build makes, read as
// PNG and nothing else, so that no image-format plugin is loaded to find out what they are.

#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap Picture(const QString& resource);

// The program's icon, its 32 x 32 and its 16 x 16 image.
QIcon ProgramIcon();
