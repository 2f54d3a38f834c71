#pragma once
// The windows' pictures and icons by the names the designs give them. Each is read from its
// PNG copy where the program holds one, so that no image-format plugin is loaded to draw it;
// on a screen of a higher density (its ratio of device pixels to the windows' own above 1),
// from its render at twice the size where there is one.

#include <QIcon>
#include <QPixmap>
#include <string>

QPixmap PictureResource(const std::string& name, qreal ratio = 1);
QIcon IconResource(const std::string& name);
