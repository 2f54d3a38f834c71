#pragma once
// Opening a path longer than the system's limit (PATH_MAX): the kernel refuses such a path
// whole, so it is walked one folder at a time with openat.

#include <sys/types.h>

#include <filesystem>

// As open(2); a long path is opened through its folders. -1 with errno set on failure.
int OpenPath(const std::filesystem::path& path, int flags, mode_t mode = 0);
// The folder that holds path, opened for openat (O_PATH), and path's last part in name; -1
// with errno set on failure.
int OpenParent(const std::filesystem::path& path, std::filesystem::path& name);
