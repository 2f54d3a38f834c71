#pragma once
// What a list box holds: entries that the toolkit reads as it draws them, from a source that
// the window's code gives. A list of a million entries costs the toolkit nothing per entry,
// and the lists of one window can share one source. Read-only and cheap to copy.

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class ListSource {
public:
    virtual ~ListSource() = default;
    virtual std::size_t Count() const = 0;
    // Entry index in UTF-8, whole, or cut at a character's end once it holds at least limit
    // bytes: a row shows a start of it without all of a huge entry being converted.
    virtual std::string Entry(std::size_t index, std::size_t limit) const = 0;
};

class ListItems {
public:
    ListItems() = default;
    // Fixed texts, for lists that the code fills itself.
    ListItems(std::vector<std::string> texts);  // NOLINT(google-explicit-constructor)
    ListItems(std::initializer_list<std::string> texts);
    explicit ListItems(std::shared_ptr<const ListSource> source);

    std::size_t size() const { return source_ ? source_->Count() : 0; }
    bool empty() const { return size() == 0; }
    // The whole entry; index below size().
    std::string operator[](std::size_t index) const;
    // As much as a row can show: at least limit bytes of it when it is longer.
    std::string Shown(std::size_t index, std::size_t limit) const;
    std::vector<std::string> Texts() const;

    friend bool operator==(const ListItems& items, const std::vector<std::string>& texts);

private:
    std::shared_ptr<const ListSource> source_;
};

std::ostream& operator<<(std::ostream& out, const ListItems& items);
