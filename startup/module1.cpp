/*
 * Builds the splash around the callback and blocks until it has closed.
 */
#include "module1.h"

#include <utility>

#include "frmsplash.h"

void RunStartup(Runtime& runtime, std::function<void()> showMainWindow) {
    frmSplash splash(runtime, std::move(showMainWindow));
    splash.ShowModal();
}
