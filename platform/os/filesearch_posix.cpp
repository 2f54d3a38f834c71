#include "filesearch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

class PosixFileSearch final : public FileSearch {
public:
    bool PlainFileExists(const std::string& path) override {
        std::string local = path;
        std::replace(local.begin(), local.end(), '\\', '/');
        const std::filesystem::path file(local);
        if (file.filename().string().starts_with('.')) return false;
        std::error_code ignored;
        return std::filesystem::is_regular_file(file, ignored);
    }
};

}  // namespace

FileSearch& SystemFileSearch() {
    static PosixFileSearch search;
    return search;
}
