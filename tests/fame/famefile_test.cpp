// The hall-of-fame file: each win appends exactly one Windows-1252 line "name","count" CR LF,
// reading gives every line back as one record in file order whatever its name holds or however
// it was cut or edited, and a file that cannot be written is reported, never thrown.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "famefile.h"

namespace fs = std::filesystem;

// Failure messages show records as text, not as object bytes; static, as another test file
// of this binary may print them its own way.
static void PrintTo(const FameRecord& record, std::ostream* out) {
    *out << "{\"" << record.name << "\", \"" << record.countText << "\"}";
}

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// A fresh folder of its own for each test, removed afterwards.
class FameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        std::mt19937_64 draw(seed());
        do {
            folder = fs::temp_directory_path() / ("ondamar-fame-" + std::to_string(draw()));
        } while (!fs::create_directory(folder));
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path File() const { return folder / "fame.txt"; }

    std::string FileBytes() const {
        std::ifstream stream(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    void WriteFileBytes(const std::string& bytes) const {
        std::ofstream stream(File(), std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
};

// ---- Writing ----

struct WriteCase {
    std::string label;
    std::string name;
    std::int16_t count;
    std::string bytes;
};

// Test listings show the case by its label.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.label; }

class FameFileWrite : public FameFolder, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FameFileWrite, AppendsExactlyTheRecordLine) {
    const WriteCase& c = GetParam();
    const FameSaveResult result = AppendFameRecord(folder, c.name, c.count);
    EXPECT_TRUE(result.saved) << result.reason;
    EXPECT_EQ(FileBytes(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Records, FameFileWrite,
    ::testing::Values(
        WriteCase{"Marinero", "Marinero", 23,
                  Bytes({0x22, 0x4D, 0x61, 0x72, 0x69, 0x6E, 0x65, 0x72, 0x6F, 0x22, 0x2C, 0x22,
                         0x20, 0x32, 0x33, 0x22, 0x0D, 0x0A})},
        WriteCase{"EmptyName", "", 23,
                  Bytes({0x22, 0x22, 0x2C, 0x22, 0x20, 0x32, 0x33, 0x22, 0x0D, 0x0A})},
        WriteCase{"Comma", "Ana, la del puerto", 7, "\"Ana, la del puerto\",\" 7\"\r\n"},
        WriteCase{"BlanksAtBothEnds", "  Ana  ", 0, "\"  Ana  \",\" 0\"\r\n"},
        WriteCase{"CountOf100", "Bea", 100, "\"Bea\",\" 100\"\r\n"},
        WriteCase{"NegativeCount", "Bea", -1, "\"Bea\",\"-1\"\r\n"},
        WriteCase{"Accented", "Íñigo Pérez", 13, "\"\xCD\xF1igo P\xE9rez\",\" 13\"\r\n"},
        WriteCase{"OutsideTheCodePage", "Łukasz 😀", 15, "\"?ukasz ?\",\" 15\"\r\n"},
        WriteCase{"InvalidUtf8", "Ana\xFF", 15, "\"Ana?\",\" 15\"\r\n"},
        WriteCase{"LineEndInName", "Ana\r\nBea", 15, "\"Ana??Bea\",\" 15\"\r\n"},
        WriteCase{"DoubleQuoteUnchanged", "Ana \"la\"", 15, "\"Ana \"la\"\",\" 15\"\r\n"}),
    [](const auto& info) { return info.param.label; });

TEST_F(FameFolder, ThreeWinsAreThreeLinesReadBackInOrder) {
    ASSERT_TRUE(AppendFameRecord(folder, "Ana", 13).saved);
    ASSERT_TRUE(AppendFameRecord(folder, "Bea", 40).saved);
    ASSERT_TRUE(AppendFameRecord(folder, "Cai", 100).saved);
    EXPECT_EQ(FileBytes(), "\"Ana\",\" 13\"\r\n\"Bea\",\" 40\"\r\n\"Cai\",\" 100\"\r\n");
    const std::vector<FameRecord> expected = {{"Ana", " 13"}, {"Bea", " 40"}, {"Cai", " 100"}};
    EXPECT_EQ(ReadFameRecords(folder), expected);
}

TEST_F(FameFolder, AppendingAfterALastLineWithoutLineEndStartsANewLine) {
    WriteFileBytes("\"Ana\",\" 13\"");
    ASSERT_TRUE(AppendFameRecord(folder, "Bea", 14).saved);
    EXPECT_EQ(FileBytes(), "\"Ana\",\" 13\"\r\n\"Bea\",\" 14\"\r\n");
}

TEST_F(FameFolder, AppendingLeavesEarlierBytesAlone) {
    const std::string earlier = "\"Ana\",\" 13\"\n\x81 hand \"edit\r\n";
    WriteFileBytes(earlier);
    ASSERT_TRUE(AppendFameRecord(folder, "Bea", 14).saved);
    EXPECT_EQ(FileBytes(), earlier + "\"Bea\",\" 14\"\r\n");
}

TEST_F(FameFolder, FolderEndingInASeparatorWorksTheSame) {
    const fs::path withSeparator = folder.string() + std::string(1, fs::path::preferred_separator);
    ASSERT_TRUE(EnsureFameFile(withSeparator).saved);
    ASSERT_TRUE(AppendFameRecord(withSeparator, "Ana", 13).saved);
    EXPECT_EQ(FileBytes(), "\"Ana\",\" 13\"\r\n");
    const std::vector<FameRecord> expected = {{"Ana", " 13"}};
    EXPECT_EQ(ReadFameRecords(withSeparator), expected);
}

// ---- Creating ----

TEST_F(FameFolder, EnsureCreatesAnEmptyFileThatHoldsNoRecords) {
    const FameSaveResult result = EnsureFameFile(folder);
    EXPECT_TRUE(result.saved) << result.reason;
    ASSERT_TRUE(fs::is_regular_file(File()));
    EXPECT_EQ(fs::file_size(File()), 0u);
    EXPECT_TRUE(ReadFameRecords(folder).empty());
}

TEST_F(FameFolder, EnsureLeavesAnExistingFileByteForByte) {
    const std::string existing = "\"Ana\",\" 13\"\r\n\"\xCD\xF1igo\",\" 5\"";  // no last line end
    WriteFileBytes(existing);
    EXPECT_TRUE(EnsureFameFile(folder).saved);
    EXPECT_TRUE(EnsureFameFile(folder).saved);
    EXPECT_EQ(FileBytes(), existing);
}

// ---- Reading ----

TEST_F(FameFolder, MissingFileHoldsNoRecords) {
    EXPECT_TRUE(ReadFameRecords(folder).empty());
    EXPECT_TRUE(ReadFameRecords(folder / "missing").empty());
    EXPECT_FALSE(fs::exists(File()));
}

struct ReadCase {
    std::string label;
    std::string bytes;
    std::vector<FameRecord> records;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.label; }

class FameFileRead : public FameFolder, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FameFileRead, GivesOneRecordPerLine) {
    WriteFileBytes(GetParam().bytes);
    EXPECT_EQ(ReadFameRecords(folder), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FameFileRead,
    ::testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"EmptyName", "\"\",\" 23\"\r\n", {{"", " 23"}}},
        ReadCase{"Accented", "\"\xCD\xF1igo P\xE9rez\",\" 13\"\r\n", {{"Íñigo Pérez", " 13"}}},
        ReadCase{"EuroAndUndefinedByte", "\"\x80\x81\",\" 1\"\r\n", {{"€\xC2\x81", " 1"}}},
        ReadCase{"DoubleQuoteThenMoreRecords",
                 "\"Ana \"la\" Grande\",\" 20\"\r\n\"Bea\",\" 21\"\r\n\"Cai\",\" 22\"\r\n",
                 {{"Ana \"la\" Grande", " 20"}, {"Bea", " 21"}, {"Cai", " 22"}}},
        ReadCase{"SeparatorInsideName",
                 "\"x\",\"y\",\" 5\"\r\n\"Bea\",\" 6\"\r\n",
                 {{"x\",\"y", " 5"}, {"Bea", " 6"}}},
        ReadCase{"BareLineFeeds",
                 "\"Ana\",\" 13\"\n\"Bea\",\" 14\"\n",
                 {{"Ana", " 13"}, {"Bea", " 14"}}},
        ReadCase{"MixedLineEnds",
                 "\"Ana\",\" 13\"\n\"Bea\",\" 14\"\r\n\"Cai\",\" 15\"\n",
                 {{"Ana", " 13"}, {"Bea", " 14"}, {"Cai", " 15"}}},
        ReadCase{"LastLineWithoutLineEnd",
                 "\"Ana\",\" 13\"\r\n\"Bea\",\" 14\"",
                 {{"Ana", " 13"}, {"Bea", " 14"}}},
        ReadCase{"CutInsideTheCount",
                 "\"Ana\",\" 13\"\r\n\"Bea\",\" 1",
                 {{"Ana", " 13"}, {"Bea", " 1"}}},
        ReadCase{"CutAfterTheComma", "\"Ana\",\" 13\"\r\n\"Bea\",", {{"Ana", " 13"}, {"Bea", ""}}},
        ReadCase{"CutInsideTheName", "\"Ana\",\" 13\"\r\n\"Be", {{"Ana", " 13"}, {"Be", ""}}},
        ReadCase{"EmptyLinesSkipped",
                 "\r\n\"Ana\",\" 13\"\r\n\r\n\n  \r\n\"Bea\",\" 14\"\r\n\r\n",
                 {{"Ana", " 13"}, {"Bea", " 14"}}},
        ReadCase{"EditedByHand",
                 "Ana, 13\r\n\"Bea\",14\r\nCai\r\n\"Dan\",\" 16\"\r\n",
                 {{"Ana", " 13"}, {"Bea", "14"}, {"Cai", ""}, {"Dan", " 16"}}}),
    [](const auto& info) { return info.param.label; });

// ---- Names that must read back as written ----

struct RoundTripCase {
    std::string label;
    std::string name;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.label; }

class FameFileRoundTrip : public FameFolder, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(FameFileRoundTrip, NameReadsBackWholeAndLaterRecordsUnshifted) {
    ASSERT_TRUE(AppendFameRecord(folder, "Ana", 13).saved);
    ASSERT_TRUE(AppendFameRecord(folder, GetParam().name, 23).saved);
    ASSERT_TRUE(AppendFameRecord(folder, "Bea", 14).saved);
    const std::vector<FameRecord> expected = {
        {"Ana", " 13"}, {GetParam().name, " 23"}, {"Bea", " 14"}};
    EXPECT_EQ(ReadFameRecords(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FameFileRoundTrip,
    ::testing::Values(RoundTripCase{"Plain", "Marinero"}, RoundTripCase{"Empty", ""},
                      RoundTripCase{"Comma", "Ana, la del puerto"},
                      RoundTripCase{"BlanksAtBothEnds", "  Ana  "},
                      RoundTripCase{"Accented", "Íñigo Pérez"},
                      RoundTripCase{"QuotesInside", "Ana \"la\" Grande"},
                      RoundTripCase{"OnlyAQuote", "\""}, RoundTripCase{"QuoteAtEnd", "ab\""},
                      RoundTripCase{"QuoteAtStart", "\"ab"}, RoundTripCase{"Separator", "x\",\"y"},
                      RoundTripCase{"QuotedComma", "\",\""}),
    [](const auto& info) { return info.param.label; });

TEST_F(FameFolder, CharacterOutsideTheCodePageReadsBackAsQuestionMark) {
    ASSERT_TRUE(AppendFameRecord(folder, "Łukasz", 13).saved);
    const std::vector<FameRecord> expected = {{"?ukasz", " 13"}};
    EXPECT_EQ(ReadFameRecords(folder), expected);
}

// ---- Failures ----

struct FailureCase {
    std::string label;
    void (*prepare)(const fs::path& folder);  // makes the failure inside the test's folder
    std::string appFolder;                    // the application folder, below the test's folder
    std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class FameFileFailure : public FameFolder, public ::testing::WithParamInterface<FailureCase> {
protected:
    fs::path AppFolder() const { return folder / GetParam().appFolder; }
};

TEST_P(FameFileFailure, EnsureReportsWithoutThrowing) {
    GetParam().prepare(folder);
    FameSaveResult result;
    EXPECT_NO_THROW(result = EnsureFameFile(AppFolder()));
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, GetParam().reason);
}

TEST_P(FameFileFailure, AppendReportsWithoutThrowing) {
    GetParam().prepare(folder);
    FameSaveResult result;
    EXPECT_NO_THROW(result = AppendFameRecord(AppFolder(), "Marinero", 23));
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, GetParam().reason);
}

TEST_P(FameFileFailure, ReadGivesNoRecordsWithoutThrowing) {
    GetParam().prepare(folder);
    std::vector<FameRecord> records = {{"stale", " 1"}};
    EXPECT_NO_THROW(records = ReadFameRecords(AppFolder()));
    EXPECT_TRUE(records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, FameFileFailure,
    ::testing::Values(
        FailureCase{"FolderInTheFilesPlace",
                    [](const fs::path& folder) { fs::create_directory(folder / "fame.txt"); }, ".",
                    "hay una carpeta con el nombre del archivo"},
        FailureCase{"ParentIsAFile",
                    [](const fs::path& folder) { std::ofstream(folder / "plain") << "x"; },
                    "plain/app", "la carpeta no existe"},
        FailureCase{"FolderMissing", [](const fs::path&) {}, "missing", "la carpeta no existe"}),
    [](const auto& info) { return info.param.label; });

TEST_F(FameFolder, FailedAppendLeavesTheFolderInTheFilesPlaceAlone) {
    fs::create_directory(File());
    EXPECT_FALSE(AppendFameRecord(folder, "Marinero", 23).saved);
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(fs::is_empty(File()));
}

TEST_F(FameFolder, MissingFolderIsNotCreated) {
    EXPECT_FALSE(AppendFameRecord(folder / "missing", "Marinero", 23).saved);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

#ifndef _WIN32
// ---- What the player is told of a place that is no file of theirs ----

struct RefusedPlaceCase {
    std::string label;
    void (*prepare)(const fs::path& folder);  // makes the place of fame.txt in the folder
    std::string reason;
};

void PrintTo(const RefusedPlaceCase& c, std::ostream* out) { *out << c.label; }

class FameFileRefusedPlace : public FameFolder,
                             public ::testing::WithParamInterface<RefusedPlaceCase> {};

TEST_P(FameFileRefusedPlace, AWinSaysWhatIsWrongAndWritesNothing) {
    GetParam().prepare(folder);
    const fs::path target = folder / "other.txt";  // where a link leads, made or not
    const bool targetThere = fs::exists(target);
    const FameSaveResult result = AppendFameRecord(folder, "Marinero", 23);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, GetParam().reason);
    EXPECT_EQ(EnsureFameFile(folder).reason, GetParam().reason);
    EXPECT_EQ(fs::exists(target), targetThere) << "a file was made where the link points";
    if (targetThere) {
        EXPECT_EQ(fs::file_size(target), 0u) << "the link's target was written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, FameFileRefusedPlace,
    ::testing::Values(
        RefusedPlaceCase{"Pipe",
                         [](const fs::path& folder) {
                             ASSERT_EQ(mkfifo((folder / "fame.txt").c_str(), 0600), 0);
                         },
                         "fame.txt es una tubería con nombre, no un archivo"},
        RefusedPlaceCase{
            "Device",
            [](const fs::path& folder) { fs::create_symlink("/dev/null", folder / "fame.txt"); },
            "fame.txt es un dispositivo, no un archivo"},
        RefusedPlaceCase{"LinkToAnotherUsersFile",
                         [](const fs::path& folder) {
                             std::ofstream(folder / "other.txt");
                             ASSERT_EQ(chown((folder / "other.txt").c_str(), 65534, 65534), 0);
                             fs::create_symlink(folder / "other.txt", folder / "fame.txt");
                         },
                         "fame.txt es un enlace a un archivo de otro usuario"},
        RefusedPlaceCase{"LinkToNothing",
                         [](const fs::path& folder) {
                             fs::create_symlink(folder / "other.txt", folder / "fame.txt");
                         },
                         "fame.txt es un enlace a un archivo que no existe"}),
    [](const auto& info) { return info.param.label; });

TEST_F(FameFolder, AWinGivesUpOnAFileThatAnotherProgramKeepsLockedServingTheWindowMeanwhile) {
    WriteFileBytes("\"Bea\",\" 40\"\r\n");
    // Another program that only reads the file, and holds every copy's lock.
    const int other = open(File().c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    int served = 0;
    const FameSaveResult result = AppendFameRecord(folder, "Marinero", 23, [&] { ++served; });
    close(other);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, "el archivo está en uso por otro programa");
    EXPECT_GT(served, 50) << "the window was served only " << served << " times";
    EXPECT_EQ(FileBytes(), "\"Bea\",\" 40\"\r\n");
}
#endif

#ifndef _WIN32
// ---- A write that fails part of the way ----

// A limit on the size of the files this process writes: a write past it fails with EFBIG, for
// root too, like a disk that fills up half-way through a record. Without the signal ignored,
// the first such write would end the test program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

struct CutWriteCase {
    std::string label;
    std::string bytes;  // the file before the win
    std::size_t room;   // how many more bytes fit
};

void PrintTo(const CutWriteCase& c, std::ostream* out) { *out << c.label; }

class FameFileCutWrite : public FameFolder, public ::testing::WithParamInterface<CutWriteCase> {};

TEST_P(FameFileCutWrite, LeavesTheFileAsItWasAndTheNextWinWhole) {
    const CutWriteCase& c = GetParam();
    WriteFileBytes(c.bytes);
    FameSaveResult result;
    {
        FileSizeLimit limit(c.bytes.size() + c.room);
        ASSERT_TRUE(limit.Set());
        result = AppendFameRecord(folder, "Marinero", 23);
    }
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, "el archivo es demasiado grande");
    EXPECT_EQ(FileBytes(), c.bytes);

    ASSERT_TRUE(AppendFameRecord(folder, "Bea", 14).saved);
    const bool lineEnded = c.bytes.empty() || c.bytes.back() == '\n';
    EXPECT_EQ(FileBytes(), c.bytes + (lineEnded ? "" : "\r\n") + "\"Bea\",\" 14\"\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FameFileCutWrite,
    ::testing::Values(CutWriteCase{"CutInsideTheName", "\"Ana\",\" 13\"\r\n", 4},
                      CutWriteCase{"CutInsideTheCount", "\"Ana\",\" 13\"\r\n", 14},
                      CutWriteCase{"CutBeforeTheLastByte", "\"Ana\",\" 13\"\r\n", 17},
                      CutWriteCase{"NothingFits", "\"Ana\",\" 13\"\r\n", 0},
                      CutWriteCase{"OnlyTheMissingLineEndFits", "\"Ana\",\" 13\"", 2},
                      CutWriteCase{"EmptyFile", "", 9}),
    [](const auto& info) { return info.param.label; });
#endif

}  // namespace
