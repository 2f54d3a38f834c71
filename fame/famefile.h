#pragma once
// The hall-of-fame file, fame.txt in the application's folder: one line per win,
// "name","count" and CR LF, in Windows-1252, only ever created and appended to.
//
// None of the three operations throws or leaves the file open; a failure to create or append
// comes back as a FameSaveResult with a reason in Spanish for the player.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "famerecorder.h"
#include "fametable.h"

inline constexpr char kFameFileName[] = "fame.txt";

// Creates the file empty when it is missing; an existing file is left byte for byte.
FameSaveResult EnsureFameFile(const std::filesystem::path& folder);

// The name is written unchanged except where the file cannot hold it: a character outside
// Windows-1252 becomes "?", and so does a CR or LF, which would split the record's line.
// A file whose last line has no line end gets one first, so the new record stays its own line.
// The record goes in whole or not at all, as one write at the file's end under a lock that
// every copy of the program takes, so copies running at once share the file: a write that
// fails part of the way takes back its own bytes and nobody else's. A lock that another
// program holds is waited for about two seconds, with whileWaiting (the window's pending
// events) run between tries, then the record is refused. Nothing is appended to a pipe, a
// device, or through a link to a file of another user.
FameSaveResult AppendFameRecord(const std::filesystem::path& folder, const std::string& name,
                                std::int16_t count, std::function<void()> whileWaiting = {});

// Every non-empty line is one record, in file order. The name ends at the line's last ","
// (a count never holds one), so a name with double quotes reads back whole. A missing or
// unreadable file gives what could be read, maybe nothing.
FameTable ReadFameTable(const std::filesystem::path& folder);
// The same records, each converted.
std::vector<FameRecord> ReadFameRecords(const std::filesystem::path& folder);
