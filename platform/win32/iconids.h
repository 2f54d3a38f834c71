#pragma once
// The icons by number rather than by name: the system shows a program's first icon as its
// own, and numbers come after every named resource, sorted, so the program's icon is 1.

#define ONDAMAR_ICON_PROGRAM 1
#define ONDAMAR_ICON_FAME 2
#define ONDAMAR_ICON_ABOUT 3
