#include "fametable.h"

#include <cstring>
#include <utility>

#include "codepage.h"

namespace {

constexpr std::string_view kItemSeparator = "\",\"";

struct Items {
    std::string_view name;
    std::string_view count;
};

std::string_view DropFirst(std::string_view text, char c) {
    if (!text.empty() && text.front() == c) text.remove_prefix(1);
    return text;
}

std::string_view DropLast(std::string_view text, char c) {
    if (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view text) { return DropLast(DropFirst(text, '"'), '"'); }

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsBlank(std::string_view line) {
    return WithoutLineEnd(line).find_first_not_of(" \t") == std::string_view::npos;
}

// The written form splits at the last "," of the line. A line cut short or edited by hand
// that lacks it still gives a record: split at its last comma, or all of it is the name.
Items Split(std::string_view line) {
    line = WithoutLineEnd(line);
    if (const auto split = line.rfind(kItemSeparator); split != std::string_view::npos) {
        return {DropFirst(line.substr(0, split), '"'),
                DropLast(line.substr(split + kItemSeparator.size()), '"')};
    }
    if (const auto comma = line.rfind(','); comma != std::string_view::npos) {
        return {Unquote(line.substr(0, comma)), Unquote(line.substr(comma + 1))};
    }
    return {Unquote(line), {}};
}

// Each byte of the code page is at least one byte of UTF-8, so limit bytes of it are enough.
std::string Converted(std::string_view bytes, std::size_t limit) {
    return AnsiToUtf8(bytes.substr(0, limit));
}

std::size_t LineEnd(std::string_view bytes, std::size_t start) {
    const void* end = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - bytes.data())
               : bytes.size();
}

}  // namespace

FameTable::FameTable(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view all = bytes_;
    // An upper bound on the records, so the list is allocated once.
    std::size_t lines = 1;
    for (std::size_t at = 0; (at = LineEnd(all, at)) < all.size(); ++at) ++lines;
    starts_.reserve(lines);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = LineEnd(all, start);
        if (!IsBlank(all.substr(start, end - start))) starts_.push_back(start);
        start = end + 1;
    }
}

std::string_view FameTable::Line(std::size_t index) const {
    const std::size_t start = starts_[index];
    const std::string_view all = bytes_;
    return all.substr(start, LineEnd(all, start) - start);
}

FameRecord FameTable::Record(std::size_t index) const {
    const Items items = Split(Line(index));
    return {Converted(items.name, kWhole), Converted(items.count, kWhole)};
}

std::string FameTable::Name(std::size_t index, std::size_t limit) const {
    return Converted(Split(Line(index)).name, limit);
}

std::string FameTable::CountText(std::size_t index, std::size_t limit) const {
    return Converted(Split(Line(index)).count, limit);
}
