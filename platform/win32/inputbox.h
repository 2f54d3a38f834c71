#pragma once
// The name prompt: a dialog with the request's title, its prompt, an empty one-line field and
// the request's OK and Cancel captions.

#include "win32api.h"

#include <optional>
#include <string>

#include "windowservices.h"

// Modal over owner (or over no window); the typed text, or nothing when cancelled.
std::optional<std::string> ShowSystemInputBox(HWND owner, const InputBoxRequest& request);

// The controls' identifiers, for whoever drives the dialog.
constexpr int kInputBoxPrompt = 100;
constexpr int kInputBoxField = 101;
