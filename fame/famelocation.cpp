#include "famelocation.h"

#include <system_error>

#include "famefile.h"

namespace fs = std::filesystem;

namespace {

// Made when missing; false when it cannot be a folder.
bool MakeFolder(const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

}  // namespace

fs::path ResolveFameFolder(const fs::path& programFolder, const fs::path& userDataFolder) {
    // Creating or opening the file for appending is the only honest test: permission bits say
    // nothing to root, and a read-only mount only shows when the open fails.
    if (EnsureFameFile(programFolder).saved) return programFolder;
    if (!MakeFolder(userDataFolder)) return programFolder;
    return userDataFolder;
}
