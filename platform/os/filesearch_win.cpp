#include "filesearch.h"

#include <windows.h>

#include "widetext_win.h"

namespace {

class WindowsFileSearch final : public FileSearch {
public:
    bool PlainFileExists(const std::string& path) override {
        const auto widePath = WidePath(path);
        if (!widePath || widePath->empty()) return false;
        const DWORD attributes = ::GetFileAttributesW(widePath->c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return false;
        constexpr DWORD kNotPlain =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        return (attributes & kNotPlain) == 0;
    }
};

}  // namespace

FileSearch& SystemFileSearch() {
    static WindowsFileSearch search;
    return search;
}
