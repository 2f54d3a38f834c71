#pragma once
// The system's message box with the request's own button captions (the system's follow a
// language the machine may lack), the yes/no box's with their first letters as access keys,
// and No as the default of a yes/no box, whose Escape and close button answer No.

#include "win32api.h"

#include "windowservices.h"

// Modal over owner; with no owner, over every window of the thread.
MessageBoxResult ShowSystemMessageBox(HWND owner, const MessageBoxRequest& request);

// The flags that give the kind's icon, buttons and default.
UINT MessageBoxFlags(MessageBoxKind kind);
