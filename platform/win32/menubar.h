#pragma once
// A window's menus as the Win32 menu bar: items in the order of the description, a top-level
// item with nothing under it as a command on the bar itself, and hidden items left out (a
// Win32 menu cannot hide an item, so the bar is built anew when one is shown or hidden).
// Bare function keys reach the items through an accelerator table.

#include "win32api.h"

#include <string>
#include <vector>

#include "formmodel.h"
#include "handles.h"
#include "windowdesign.h"

// Menu item i of the description has the command identifier kFirstMenuCommand + i.
constexpr UINT kFirstMenuCommand = 0x8000;

// The menu bar with the items the model shows; null when the description has no menus.
UniqueMenu BuildMenuBar(const FormModel& model);

// Null when no item has a function key.
UniqueAccelerators BuildAccelerators(const std::vector<MenuDesign>& menus);

// The caption with its function key after a tab, as menus show a shortcut.
std::wstring MenuCaption(const MenuDesign& menu);
