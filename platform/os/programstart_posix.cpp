#include "programstart.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace {

class PosixProgramStart final : public ProgramStart {
public:
    bool Start(const std::string& command) override {
        if (command.empty()) return false;
        // posix_spawn, not posix_spawnp: the text is a path and never searched for on PATH.
        // glibc reports a failed exec as the call's result, so a path that names no
        // executable fails here rather than in a child that dies unseen.
        std::string program = command;
        char* argv[] = {program.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            return false;
        }
        // Nobody waits for the program; this thread only reaps it when it ends.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

}  // namespace

ProgramStart& SystemProgramStart() {
    static PosixProgramStart start;
    return start;
}
