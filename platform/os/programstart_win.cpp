#include "programstart.h"

#include <windows.h>

#include <vector>

namespace {

class WindowsProgramStart final : public ProgramStart {
public:
    bool Start(const std::string& command) override {
        if (command.empty()) return false;
        // The application name is the whole text, so nothing in it is parsed; the quoted
        // command line only gives the program its own path as its first argument.
        std::string line = "\"" + command + "\"";
        std::vector<char> commandLine(line.begin(), line.end());
        commandLine.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessA(command.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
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
