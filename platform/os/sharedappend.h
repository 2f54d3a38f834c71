#pragma once
// Appending to a file that several copies of the program may write at once. The bytes go out
// in one write at the file's end, under an exclusive lock that every copy takes for the append
// and its undo, so no other copy writes in between: a write that fails takes back only its own
// bytes, back to the length found under the lock. Readers take no lock and are never held up.
//
// Only a file is appended to: a pipe or a device in its place is refused (AppendRefusal). On
// POSIX so is a link, unless it leads to a regular file of the user the program runs as (the
// rule the kernel applies to links in shared folders): a program run by root must not append
// through a link into somebody else's file, nor create one where a link points.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "appendrefusal.h"
#include "lockwait.h"

// Opens the file for appending, creating it empty when it is missing, and appends bytes. When
// the file does not end in a line feed, separator goes first, so bytes start a line of their
// own. With no bytes, only makes sure the file exists. A file or lock that another program
// holds is tried again until wait's limit, then refused as AppendRefusal::inUse. The error says
// why it failed, in std::generic_category() where the system's code has a portable name.
std::error_code AppendShared(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view separator, const LockWait& wait = {});
