#pragma once
// Whether a plain file stands at a path (UTF-8): not a folder, not hidden, not a system file.

#include <string>

class FileSearch {
public:
    virtual ~FileSearch() = default;
    virtual bool PlainFileExists(const std::string& path) = 0;
};

// On POSIX a hidden file is one whose name begins with "."; "\" counts as a separator too,
// because the paths searched for come from the Windows registry.
FileSearch& SystemFileSearch();
