#include "famelocation.h"

#include <system_error>

#include "famefile.h"
#include "fileaccess.h"

namespace fs = std::filesystem;

namespace {

// Made when missing; false when it cannot be a folder.
bool MakeFolder(const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

// An empty folder would name the current folder's file, which plays no part here.
bool HoldsFameFile(const fs::path& folder) {
    return !folder.empty() && KindOf(folder / kFameFileName) == FileKind::regular;
}

}  // namespace

fs::path ResolveFameFolder(const fs::path& programFolder, const fs::path& userDataFolder) {
    // The player's file is never left behind, whatever its permissions say.
    if (HoldsFameFile(programFolder)) return programFolder;
    // Creating the file is the only honest test of the folder: permission bits say nothing to
    // root, and a read-only mount only shows when the creation fails.
    if (EnsureFameFile(programFolder).saved) return programFolder;
    if (!MakeFolder(userDataFolder)) return programFolder;
    return userDataFolder;
}
