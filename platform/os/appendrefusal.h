#pragma once
// Why the shared append refused a file that the system itself would have written: another
// program kept it in use past the wait, or what stands in its place is no file of this user's
// to append to. The player's words for each are the hall of fame's; message() is for logs.

#include <system_error>
#include <type_traits>

enum class AppendRefusal {
    inUse = 1,     // another program held the file, or its lock, for the whole wait
    foreignLink,   // a link to a file that another user owns
    danglingLink,  // a link to nothing, through which a file would be created
    pipe,          // a named pipe (FIFO)
    device,        // a character or block device
};

const std::error_category& AppendRefusalCategory();

inline std::error_code make_error_code(AppendRefusal refusal) {
    return {static_cast<int>(refusal), AppendRefusalCategory()};
}

template <>
struct std::is_error_code_enum<AppendRefusal> : std::true_type {};
