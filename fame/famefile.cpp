#include "famefile.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "codepage.h"
#include "fileaccess.h"
#include "numbertext.h"
#include "sharedappend.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kItemSeparator = "\",\"";
// Far longer than another copy's save, which takes milliseconds; short enough that a program
// holding the lock for as long as it likes cannot hold the game with it.
constexpr auto kLockWait = std::chrono::seconds(2);

constexpr std::string_view kPipeReason = "fame.txt es una tubería con nombre, no un archivo";
constexpr std::string_view kDeviceReason = "fame.txt es un dispositivo, no un archivo";

FameSaveResult Failure(std::string reason) { return FameSaveResult{false, std::move(reason)}; }

std::string SystemErrorText(const std::error_code& error) {
    return "error del sistema (código " + std::to_string(error.value()) + ")";
}

std::string RefusalReason(AppendRefusal refusal) {
    switch (refusal) {
        case AppendRefusal::inUse:
            return "el archivo está en uso por otro programa";
        case AppendRefusal::foreignLink:
            return "fame.txt es un enlace a un archivo de otro usuario";
        case AppendRefusal::danglingLink:
            return "fame.txt es un enlace a un archivo que no existe";
        case AppendRefusal::pipe:
            return std::string(kPipeReason);
        case AppendRefusal::device:
            return std::string(kDeviceReason);
    }
    return "no se pudo escribir en el archivo";
}

std::string ReasonFor(const std::error_code& error) {
    if (error.category() == AppendRefusalCategory()) {
        return RefusalReason(static_cast<AppendRefusal>(error.value()));
    }
    if (error.category() != std::generic_category()) return SystemErrorText(error);
#ifdef EDQUOT
    if (error.value() == EDQUOT) return "no queda espacio en el disco";
#endif
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "permiso denegado";
        case std::errc::read_only_file_system:
            return "el disco está protegido contra escritura";
        case std::errc::is_a_directory:
            return "hay una carpeta con el nombre del archivo";
        case std::errc::no_such_file_or_directory:
        case std::errc::not_a_directory:
            return "la carpeta no existe";
        case std::errc::no_space_on_device:
            return "no queda espacio en el disco";
        case std::errc::file_too_large:
            return "el archivo es demasiado grande";
        case std::errc::filename_too_long:
            return "la ruta del archivo es demasiado larga";
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return "hay demasiados archivos abiertos";
        case std::errc::device_or_resource_busy:
        case std::errc::text_file_busy:
            return "el archivo está en uso";
        case std::errc::io_error:
            return "error de lectura o escritura en el disco";
        default:
            return SystemErrorText(error);
    }
}

// Looks at what stands in the file's place before opening it: a folder there fails plainly,
// and a pipe or device is never opened, since opening one may block or stir it.
std::optional<FameSaveResult> RefusePlace(const fs::path& file) {
    switch (KindOf(file)) {
        case FileKind::folder:
            return Failure("hay una carpeta con el nombre del archivo");
        case FileKind::pipe:
            return Failure(std::string(kPipeReason));
        case FileKind::device:
            return Failure(std::string(kDeviceReason));
        case FileKind::other:
            return Failure("fame.txt no es un archivo normal");
        case FileKind::missing:
        case FileKind::regular:
            break;
    }
    return std::nullopt;
}

// Where the file goes, or why it cannot go there.
std::optional<FameSaveResult> RefuseFolder(const fs::path& folder) {
    // An empty folder would put the file in the current folder, which plays no part here.
    if (folder.empty()) return Failure("no se conoce la carpeta del programa");
    return RefusePlace(folder / kFameFileName);
}

FameSaveResult Appended(const fs::path& folder, std::string_view bytes, const LockWait& wait) {
    if (auto refused = RefuseFolder(folder)) return *refused;
    const std::error_code error = AppendShared(folder / kFameFileName, bytes, kLineEnd, wait);
    if (!error) return {};
    std::error_code ignored;
    if (error == std::errc::no_such_file_or_directory && !fs::is_directory(folder, ignored)) {
        return Failure("la carpeta no existe");
    }
    return Failure(ReasonFor(error));
}

std::string RecordLine(const std::string& name, std::int16_t count) {
    std::string fileName = Utf8ToAnsi(name);
    for (char& c : fileName) {
        if (c == '\r' || c == '\n') c = '?';
    }
    std::string line;
    line.reserve(fileName.size() + 16);
    line += '"';
    line += fileName;
    line += kItemSeparator;
    line += SignSlotText(count);
    line += '"';
    line += kLineEnd;
    return line;
}

}  // namespace

FameSaveResult EnsureFameFile(const fs::path& folder) {
    try {
        return Appended(folder, {}, LockWait{});
    } catch (...) {
        return Failure("no se pudo crear el archivo");
    }
}

FameSaveResult AppendFameRecord(const fs::path& folder, const std::string& name, std::int16_t count,
                                std::function<void()> whileWaiting) {
    try {
        return Appended(folder, RecordLine(name, count),
                        LockWait{kLockWait, std::move(whileWaiting)});
    } catch (...) {
        return Failure("no se pudo escribir en el archivo");
    }
}

FameTable ReadFameTable(const fs::path& folder) {
    try {
        if (folder.empty()) return {};
        // The file in one read: a large hall of fame reads in a fraction of the time that a
        // read per line takes.
        return FameTable(ReadWholeFile(folder / kFameFileName).value_or(std::string()));
    } catch (...) {
        return {};
    }
}

std::vector<FameRecord> ReadFameRecords(const fs::path& folder) {
    std::vector<FameRecord> records;
    try {
        const FameTable table = ReadFameTable(folder);
        records.reserve(table.size());
        for (std::size_t i = 0; i < table.size(); ++i) records.push_back(table.Record(i));
    } catch (...) {
        // Keep what was read before the failure.
    }
    return records;
}
