#pragma once
// Starts another program without waiting for it, its window normal, shown and focused.
// The whole command text (UTF-8) is the program's path: no shell and no argument splitting,
// so a path with blanks or shell characters starts that very file or fails.

#include <string>

class ProgramStart {
public:
    virtual ~ProgramStart() = default;
    // False when the text names no program that could be started.
    virtual bool Start(const std::string& command) = 0;
};

ProgramStart& SystemProgramStart();
