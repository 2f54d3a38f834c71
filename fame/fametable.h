#pragma once
// The records of fame.txt as read: the file's bytes kept as they stand and where each record's
// line starts, so a hall of fame of millions of records costs little more than the file's own
// size, and a record is parsed and converted only when it is read.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

struct FameRecord {
    std::string name;       // UTF-8
    std::string countText;  // as stored, sign slot included: " 23"
    bool operator==(const FameRecord&) const = default;
};

class FameTable {
public:
    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

    FameTable() = default;
    // The file's bytes, in the system's ANSI code page. Every non-empty line is one record.
    explicit FameTable(std::string bytes);

    std::size_t size() const { return starts_.size(); }
    FameRecord Record(std::size_t index) const;
    // In UTF-8, whole, or cut at a character's end once it holds at least limit bytes.
    std::string Name(std::size_t index, std::size_t limit = kWhole) const;
    std::string CountText(std::size_t index, std::size_t limit = kWhole) const;

private:
    std::string_view Line(std::size_t index) const;

    std::string bytes_;
    std::vector<std::size_t> starts_;  // where each record's line starts
};
