#include "filesearch.h"

#include <windows.h>

namespace {

class WindowsFileSearch final : public FileSearch {
public:
    bool PlainFileExists(const std::string& path) override {
        const DWORD attributes = ::GetFileAttributesA(path.c_str());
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
