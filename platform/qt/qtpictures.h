#pragma once
// The windows' pictures and icons by the names the designs give them. Each is read from its
// PNG copy where the program holds one, so that no image-format plugin is loaded to draw it.

#include <QIcon>
#include <QPixmap>
#include <string>

QPixmap PictureResource(const std::string& name);
QIcon IconResource(const std::string& name);
