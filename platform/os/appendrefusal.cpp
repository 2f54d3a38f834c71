#include "appendrefusal.h"

#include <string>

namespace {

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "shared append"; }
    std::string message(int value) const override {
        switch (static_cast<AppendRefusal>(value)) {
            case AppendRefusal::inUse:
                return "the file is in use by another program";
            case AppendRefusal::foreignLink:
                return "a link to a file of another user";
            case AppendRefusal::danglingLink:
                return "a link to a file that does not exist";
            case AppendRefusal::pipe:
                return "a named pipe, not a file";
            case AppendRefusal::device:
                return "a device, not a file";
        }
        return "refused";
    }
};

}  // namespace

const std::error_category& AppendRefusalCategory() {
    static const RefusalCategory category;
    return category;
}
