// window_facts: prints what the scripts and benchmarks need to know of the windows, read from
// the program's own designs, so that none of them restates a title, a size or a place:
//   title WINDOW TEXT                 the title once the window has loaded
//   client WINDOW WIDTH HEIGHT        the client area
//   control WINDOW NAME INDEX LEFT TOP WIDTH HEIGHT CONTAINER
//                                     INDEX -1 outside a control array; the place is inside
//                                     CONTAINER, or "-" for the window itself
// All in twips, 15 to the pixel at 96 DPI.

#include <cstdio>
#include <string>

#include "form1.h"
#include "program.h"
#include "windowdesign.h"

namespace {

void Print(const WindowDesign& window) {
    std::printf("client %s %d %d\n", window.name.c_str(), window.clientWidth, window.clientHeight);
    for (const ControlDesign& control : window.controls) {
        std::printf("control %s %s %d %d %d %d %d %s\n", window.name.c_str(), control.name.c_str(),
                    control.index, control.left, control.top, control.width, control.height,
                    control.container.empty() ? "-" : control.container.c_str());
    }
}

}  // namespace

int main() {
    std::printf("title Form1 %s\n", Form1Title().c_str());
    for (const WindowDesign& window : ProgramDesigns()) {
        Print(window);
    }
    return 0;
}
