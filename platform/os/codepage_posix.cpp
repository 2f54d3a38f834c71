#include "codepage.h"

#include "cp1252.h"

std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToCp1252(utf8); }

std::string AnsiToUtf8(std::string_view bytes) { return Cp1252ToUtf8(bytes); }
