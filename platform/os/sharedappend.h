#pragma once
// Appending to a file that several copies of the program may write at once. The bytes go out
// in one write at the file's end, under an exclusive lock that every copy takes for the append
// and its undo, so no other copy writes in between: a write that fails takes back only its own
// bytes, back to the length found under the lock. Readers take no lock and are never held up.

#include <filesystem>
#include <string_view>
#include <system_error>

// Opens the file for appending, creating it empty when it is missing, and appends bytes. When
// the file does not end in a line feed, separator goes first, so bytes start a line of their
// own. With no bytes, only makes sure the file exists. The error says why it failed, in
// std::generic_category() where the system's code has a portable name.
std::error_code AppendShared(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view separator);
