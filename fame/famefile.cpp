#include "famefile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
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

FameSaveResult Failure(std::string reason) { return FameSaveResult{false, std::move(reason)}; }

std::string SystemErrorText(const std::error_code& error) {
    return "error del sistema (código " + std::to_string(error.value()) + ")";
}

std::string ReasonFor(const std::error_code& error) {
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
// and a pipe or device would block the open, so anything but a regular file is refused.
std::optional<FameSaveResult> RefusePlace(const fs::path& file) {
    switch (KindOf(file)) {
        case FileKind::folder:
            return Failure("hay una carpeta con el nombre del archivo");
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

FameSaveResult Appended(const fs::path& folder, std::string_view bytes) {
    if (auto refused = RefuseFolder(folder)) return *refused;
    const std::error_code error = AppendShared(folder / kFameFileName, bytes, kLineEnd);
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

std::string_view DropFirst(std::string_view text, char c) {
    if (!text.empty() && text.front() == c) text.remove_prefix(1);
    return text;
}

std::string_view DropLast(std::string_view text, char c) {
    if (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view text) { return DropLast(DropFirst(text, '"'), '"'); }

// The written form splits at the last "," of the line. A line cut short or edited by hand
// that lacks it still gives a record: split at its last comma, or all of it is the name.
std::optional<FameRecord> ParseLine(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
    std::string_view name;
    std::string_view count;
    if (const auto split = line.rfind(kItemSeparator); split != std::string_view::npos) {
        name = DropFirst(line.substr(0, split), '"');
        count = DropLast(line.substr(split + kItemSeparator.size()), '"');
    } else if (const auto comma = line.rfind(','); comma != std::string_view::npos) {
        name = Unquote(line.substr(0, comma));
        count = Unquote(line.substr(comma + 1));
    } else {
        name = Unquote(line);
    }
    return FameRecord{AnsiToUtf8(name), AnsiToUtf8(count)};
}

// An upper bound on the records, so the list is allocated once; memchr is many times faster
// here than a loop over the bytes.
std::size_t LineCount(std::string_view bytes) {
    std::size_t lines = 1;
    for (auto at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        ++lines;
    }
    return lines;
}

}  // namespace

FameSaveResult EnsureFameFile(const fs::path& folder) {
    try {
        return Appended(folder, {});
    } catch (...) {
        return Failure("no se pudo crear el archivo");
    }
}

FameSaveResult AppendFameRecord(const fs::path& folder, const std::string& name,
                                std::int16_t count) {
    try {
        return Appended(folder, RecordLine(name, count));
    } catch (...) {
        return Failure("no se pudo escribir en el archivo");
    }
}

std::vector<FameRecord> ReadFameRecords(const fs::path& folder) {
    std::vector<FameRecord> records;
    try {
        if (folder.empty()) return records;
        // The file in one read: a large hall of fame reads in a fraction of the time that a
        // read per line takes.
        const std::string bytes = ReadWholeFile(folder / kFameFileName).value_or(std::string());
        std::string_view rest = bytes;
        records.reserve(LineCount(rest));
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            if (auto record = ParseLine(rest.substr(0, end))) records.push_back(std::move(*record));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    } catch (...) {
        // Keep what was read before the failure.
    }
    return records;
}
