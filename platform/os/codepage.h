#pragma once
// The system's ANSI code page, in which the hall-of-fame file and the registry's texts are
// kept, and the program's own UTF-8: the conversion at those two edges and nowhere else. On
// Windows it is the code page the system names (CP_ACP); elsewhere, where there is none,
// Windows-1252 stands in.

#include <string>
#include <string_view>

// A character the code page cannot hold becomes "?".
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view bytes);
