#include "module1.h"

#include <utility>

#include "frmsplash.h"

void RunStartup(std::function<void()> showMainWindow) {
    frmSplash splash(std::move(showMainWindow));
    splash.exec();
}
