#include "sysinfo.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string_view>

#include "codepage.h"

namespace {

// Query and set value, create and enumerate subkeys, notify, create link, with read control:
// the rights this command asks for, neither full access nor read only.
constexpr std::uint32_t kKeyAccess = 0x2003F;
constexpr std::uint32_t kBufferSize = 1024;

constexpr const char* kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kToolFile = "\\MSINFO32.EXE";
constexpr const char* kUnavailable = "System Information Is Unavailable At This Time";

// Closes an opened key on every way out of GetKeyValue, the throw included.
class OpenKey {
public:
    OpenKey(RegistrySeam& registry, RegistryKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.RegCloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    RegistrySeam& registry_;
    RegistryKey key_;
};

std::string LittleEndianDecimal(std::string_view data) {
    std::uint32_t value = 0;
    for (std::size_t i = data.size() < 4 ? data.size() : 4; i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(data[i]);
    }
    return std::to_string(value);
}

// True when a tool was started; false for every failure, thrown ones included.
bool TryStartSysInfo(RegistrySeam& registry, FileSearch& files, ProgramStart& programs) {
    try {
        std::string path;
        if (GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, "PATH", path)) {
            // Taken as read: the start itself tells whether it names a program.
            return programs.Start(path);
        }
        if (!GetKeyValue(registry, kHkeyLocalMachine, kLocationKey, "MSINFO", path)) return false;
        const std::string command = path + kToolFile;
        return files.PlainFileExists(command) && programs.Start(command);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool GetKeyValue(RegistrySeam& registry, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey key = 0;
    if (registry.RegOpenKeyExA(KeyRoot, KeyName, 0, kKeyAccess, key) != kRegistrySuccess) {
        KeyVal.clear();
        return false;
    }
    const OpenKey closer(registry, key);

    std::array<std::uint8_t, kBufferSize> buffer{};
    std::uint32_t size = kBufferSize;
    std::uint32_t type = 0;
    // A size beyond the buffer can only come from a faulty seam; it is read as a failure.
    if (registry.RegQueryValueExA(key, SubKeyRef, type, buffer.data(), size) != kRegistrySuccess ||
        size > kBufferSize) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) throw SysInfoError("registry value of size 0");

    std::string_view data(reinterpret_cast<const char*>(buffer.data()), size);
    if (data.back() == '\0') data.remove_suffix(1);

    if (type == kRegSz) {
        KeyVal = AnsiToUtf8(data);
    } else if (type == kRegDword) {
        KeyVal = LittleEndianDecimal(data);
    }
    return true;
}

void StartSysInfo(RegistrySeam& registry, FileSearch& files, ProgramStart& programs,
                  const std::function<void(const std::string&)>& showNotice) {
    if (!TryStartSysInfo(registry, files, programs)) showNotice(kUnavailable);
}
