#include "programstart.h"

#include <windows.h>

#include "widetext_win.h"

namespace {

class WindowsProgramStart final : public ProgramStart {
public:
    bool Start(const std::string& command) override {
        const auto program = WidePath(command);
        if (!program || program->empty()) return false;
        // The application name is the whole text, so nothing in it is parsed and no search
        // path is used; the quoted command line only gives the program its own path as its
        // first argument. CreateProcessW may write into the command line, so it is a copy.
        std::wstring commandLine = L"\"" + *program + L"\"";

        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessW(program->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)) {
            return false;
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

ProgramStart& SystemProgramStart() {
    static WindowsProgramStart start;
    return start;
}
