#include "listitems.h"

#include <limits>
#include <ostream>
#include <utility>

namespace {

class FixedTexts final : public ListSource {
public:
    explicit FixedTexts(std::vector<std::string> texts) : texts_(std::move(texts)) {}
    std::size_t Count() const override { return texts_.size(); }
    std::string Entry(std::size_t index, std::size_t /*limit*/) const override {
        return texts_[index];
    }

private:
    std::vector<std::string> texts_;
};

}  // namespace

ListItems::ListItems(std::vector<std::string> texts)
    : source_(std::make_shared<const FixedTexts>(std::move(texts))) {}

ListItems::ListItems(std::initializer_list<std::string> texts)
    : ListItems(std::vector<std::string>(texts)) {}

ListItems::ListItems(std::shared_ptr<const ListSource> source) : source_(std::move(source)) {}

std::string ListItems::operator[](std::size_t index) const {
    return source_->Entry(index, std::numeric_limits<std::size_t>::max());
}

std::string ListItems::Shown(std::size_t index, std::size_t limit) const {
    return source_->Entry(index, limit);
}

std::vector<std::string> ListItems::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) texts.push_back((*this)[i]);
    return texts;
}

bool operator==(const ListItems& items, const std::vector<std::string>& texts) {
    if (items.size() != texts.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (items[i] != texts[i]) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const ListItems& items) {
    out << '{';
    for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ", \"" : "\"") << items[i] << '"';
    return out << '}';
}
