// The preference store: typed values, the file store's write-through and atomic file, damaged
// files kept aside, the user's data folder and swapping the current store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/UserData.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Tests the stores from the values up to the choice of the current store: typed access in memory,
// the file on disk, the data folder and the scoped swap. The file tests mostly open a second
// FilePrefStore on the same path, since only a new reader shows what really reached the disk.
// Forked children play the other running or ended copies of the game. The environment, the chosen
// folder and the current store belong to the whole process, so a test that changes them has to put
// them back. Each temporary folder goes away with its object's scope.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X in place, so the pattern has to be a
        // writable string.
        std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
        m_Path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

// Binary mode keeps the bytes as they are, so damaged copies can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is written out
// before a store opens the file.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The pid of a process that has ended.
pid_t DeadPid() {
    // Waiting for the child matters: until it is reaped, an ended process keeps its pid and would
    // still look alive.
    const pid_t child = ::fork();
    // _exit leaves the child at once, without running the exit handlers it copied from the test
    // program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The directory gives its entries in no fixed order, so callers may rely on the number of
        // copies but not on their sequence.
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) copies.push_back(entry.path());
    }
    return copies;
}

}  // namespace

TEST(PrefStore, TypedValuesDefaultsAndDeletes) {
    MemoryPrefStore store;
    store.SetString("name", "Ann");
    store.SetInt("gold", -42);
    store.SetFloat("volume", 0.25);

    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_EQ(store.GetInt("gold", 7), -42);
    EXPECT_DOUBLE_EQ(store.GetFloat("volume", 1.0), 0.25);
    // A getter of another type, or a missing key, gives its default.
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("gold", "def"), "def");
    EXPECT_DOUBLE_EQ(store.GetFloat("gold", 1.5), 1.5);
    EXPECT_EQ(store.GetString("missing", "def"), "def");
    EXPECT_TRUE(store.HasKey("gold"));
    // Keys are case sensitive.
    EXPECT_FALSE(store.HasKey("Gold"));

    // Setting a key again replaces its type along with its value, so the integer getter falls back
    // to its default.
    store.SetString("gold", "now a text");
    EXPECT_EQ(store.GetInt("gold", 7), 7);
    store.DeleteKey("gold");
    EXPECT_FALSE(store.HasKey("gold"));
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(store.Save());
}

TEST(FilePrefStore, EveryChangeIsOnDiskWithoutSave) {
    TempFolder dir;
    const fs::path file = dir.Path() / "sub" / "prefs.dat";  // the folder is created on demand
    FilePrefStore store(file);
    EXPECT_EQ(store.State(), FilePrefStore::LoadState::Fresh);

    // Entries are split by tabs and line ends, so these characters must be escaped to survive. The
    // string serves as key and as value, which covers both sides of an entry.
    const std::string awkward = "tab\there\nline\\back\r \xED\x95\x9C\xEA\xB8\x80";
    store.SetString("plain", "value");
    store.SetString(awkward, awkward);
    // The smallest integer has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    store.SetInt("big", INT64_MIN);
    store.SetInt("max", INT64_MAX);
    // One third has no short decimal form. The exact comparison below holds only if the file keeps
    // enough digits to give back the same double.
    store.SetFloat("third", 1.0 / 3.0);

    // A second reader sees everything as if the process had been killed right here.
    FilePrefStore again(file);
    EXPECT_EQ(again.State(), FilePrefStore::LoadState::Loaded);
    EXPECT_EQ(again.Values(), store.Values());
    EXPECT_EQ(again.GetString(awkward), awkward);
    EXPECT_EQ(again.GetInt("big"), INT64_MIN);
    EXPECT_EQ(again.GetFloat("third"), 1.0 / 3.0);

    store.DeleteKey("plain");
    // The temporary store reads the file afresh, so this checks the disk and not the memory of the
    // first store.
    EXPECT_FALSE(FilePrefStore(file).HasKey("plain"));
    store.DeleteAll();
    EXPECT_EQ(FilePrefStore(file).Count(), 0u);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path(), file);  // no temporary left behind
    }

    // A temporary left by a killed writer is dropped on opening and never read.
    const std::string left = file.string() + ".tmp-" + std::to_string(DeadPid());
    WriteFile(left, "half a file");
    FilePrefStore reopened(file);
    EXPECT_EQ(reopened.State(), FilePrefStore::LoadState::Loaded);
    EXPECT_FALSE(fs::exists(left));
}

TEST(FilePrefStore, OpeningRemovesOnlyTemporariesNoLiveProcessOwns) {
    TempFolder dir;
    const fs::path file = dir.Path() / "prefs.dat";
    // The child only sleeps, which keeps its pid alive until it is killed at the end.
    const pid_t writer = ::fork();  // a running copy of the game, in the middle of a write
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string live = file.string() + ".tmp-" + std::to_string(writer);
    const std::string dead = file.string() + ".tmp-" + std::to_string(DeadPid());
    // The parent's pid stands for a number that was given to another process after the writer
    // died; only the age of the file can tell.
    const std::string reused = file.string() + ".tmp-" + std::to_string(::getppid());  // alive, but the file is old
    // The suffix is not a pid, so the file cannot be assigned to a writer and has to stay.
    const std::string foreign = file.string() + ".tmp-backup";
    for (const std::string& path : {live, dead, reused, foreign}) WriteFile(path, "half a file");
    // One minute past the age limit, so the file counts as stale although its pid is alive.
    fs::last_write_time(reused, fs::file_time_type::clock::now() - FilePrefStore::StaleTemporaryAge - std::chrono::minutes(1));

    FilePrefStore store(file);
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(reused));
    EXPECT_TRUE(fs::exists(foreign));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
}

// Another process opening the store while this one writes must not break the writes.
TEST(FilePrefStore, StoreOpenedWhileAnotherProcessWritesKeepsThatWriteWhole) {
    TempFolder dir;
    const fs::path file = dir.Path() / "prefs.dat";
    constexpr int kWrites = 150;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child cannot report test failures to the parent, so it counts its logged errors and
        // turns the result into its exit code.
        Log::Capture log;
        FilePrefStore store(file);
        for (int i = 0; i < kWrites; ++i) store.SetInt("count", i);
        ::_exit(log.Count(LogLevel::Error) == 0 && store.Save() ? 0 : 1);
    }
    int status = 0;
    // waitpid with WNOHANG returns 0 while the writer runs, so the file is opened again and again
    // between its writes. The do loop makes sure of at least one opening. Before the first write
    // the state may be Fresh, but a half-written file would show as Damaged.
    do {
        FilePrefStore reader(file);
        EXPECT_NE(reader.State(), FilePrefStore::LoadState::Damaged);
    } while (::waitpid(writer, &status, WNOHANG) == 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write of the other process failed";
    EXPECT_EQ(FilePrefStore(file).GetInt("count"), kWrites - 1);
}

TEST(FilePrefStore, DamagedFilesAreKeptAsideAndReported) {
    MemoryPrefStore reference;
    for (int i = 0; i < 20; ++i) reference.SetString("key" + std::to_string(i), "value number " + std::to_string(i));
    reference.SetInt("count", 12345);
    const std::string good = FilePrefStore::Serialize(reference.Values());
    // The unchanged text must parse, otherwise the cases below could fail for a reason other than
    // their damage.
    ASSERT_TRUE(FilePrefStore::Parse(good).has_value());

    std::string garbled = good;
    // This flips a single bit and keeps the length; in a letter it only switches between upper and
    // lower case.
    garbled[good.size() / 2] ^= 0x20;
    std::string badType = FilePrefStore::Serialize({{"k", PrefStore::Value(std::string("v"))}});
    // An entry begins with its type letter, a tab and the key, and "s" marks a string.
    badType[badType.find("s\tk")] = 'x';
    // For the cut after a line the search starts at size - 2, which skips a newline at the very
    // end and finds the one before it. The whole last line goes and the remaining lines are
    // intact, yet the file must still be refused.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only, cut", good.substr(0, 10)},
        {"cut mid-entry", good.substr(0, good.size() - 7)},
        {"cut after a line", good.substr(0, good.rfind('\n', good.size() - 2) + 1)},
        {"one byte changed", garbled},
        {"not ours", "{\"gold\": 100}"},
        {"unknown type letter", badType},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const fs::path file = dir.Path() / "prefs.dat";
        WriteFile(file, text);
        Log::Capture capture;
        FilePrefStore store(file);
        // An empty file is damaged too; Fresh is the state for a file that does not exist.
        EXPECT_EQ(store.State(), FilePrefStore::LoadState::Damaged);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(capture.Contains("kept as", LogLevel::Error));
        ASSERT_TRUE(store.DamagedCopy().has_value());
        EXPECT_EQ(ReadFile(*store.DamagedCopy()), text);

        // The store goes on working, and a second damage does not overwrite the first copy.
        store.SetInt("gold", 5);
        // The first change after the damage puts a readable file back at the original path.
        EXPECT_EQ(FilePrefStore(file).GetInt("gold"), 5);
        WriteFile(file, text);
        FilePrefStore second(file);
        EXPECT_EQ(second.State(), FilePrefStore::LoadState::Damaged);
        // Two copies mean that the second one got a name of its own.
        EXPECT_EQ(DamagedCopies(dir.Path()).size(), 2u);
        EXPECT_EQ(ReadFile(*store.DamagedCopy()), text);
    }
}

TEST(FilePrefStore, FailedWriteIsReportedAndRetriedBySave) {
    TempFolder dir;
    // A plain file stands where the store needs a folder, so neither the folder nor the file in it
    // can be created, whatever rights the user has.
    const fs::path blocker = dir.Path() / "notafolder";
    WriteFile(blocker, "x");
    FilePrefStore store(blocker / "prefs.dat");
    Log::Capture capture;
    store.SetInt("gold", 1);
    EXPECT_EQ(store.GetInt("gold"), 1);  // kept in memory
    EXPECT_GE(capture.Count(LogLevel::Error), 1);
    EXPECT_FALSE(store.Save());

    fs::remove(blocker);
    // The value is not set again: Save writes what was kept in memory and creates the folder now
    // that the path is free.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FilePrefStore(blocker / "prefs.dat").GetInt("gold"), 1);
}

TEST(UserData, FolderPrecedence) {
    // The value is copied into a string because a later setenv may invalidate the pointer from
    // getenv. An unset variable is kept apart from an empty one, so that it can be unset again.
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    const auto user = keep("GAME_USER_DIR"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");

    put("GAME_USER_DIR", std::nullopt);
    put("XDG_DATA_HOME", std::nullopt);
    put("HOME", "/home/ann");
    // The sources follow from weakest to strongest, each set while the weaker ones remain. HOME
    // and XDG_DATA_HOME get the game's folder name added; GAME_USER_DIR and the command line are
    // taken as they are.
    EXPECT_EQ(UserData::Folder(), fs::path("/home/ann/.local/share/sweetmatch"));
    put("XDG_DATA_HOME", "/data/x");
    EXPECT_EQ(UserData::Folder(), fs::path("/data/x/sweetmatch"));
    put("GAME_USER_DIR", "/tmp/elsewhere");
    EXPECT_EQ(UserData::Folder(), fs::path("/tmp/elsewhere"));
    const char* args[] = {"game", "--user-dir", "/opt/saves", "--other"};
    EXPECT_TRUE(UserData::UseCommandLine(4, args));
    EXPECT_EQ(UserData::Folder(), fs::path("/opt/saves"));
    EXPECT_EQ(PlayerPrefs::UserStoreFile(), fs::path("/opt/saves/prefs.dat"));
    const char* joined[] = {"game", "--user-dir=/opt/other"};
    EXPECT_TRUE(UserData::UseCommandLine(2, joined));
    EXPECT_EQ(UserData::Folder(), fs::path("/opt/other"));
    // The option comes last and has no value, so the call returns false.
    const char* missing[] = {"game", "--user-dir"};
    Log::Capture capture;
    EXPECT_FALSE(UserData::UseCommandLine(2, missing));

    // The folder from the command line would otherwise outlive this test and override the restored
    // variables.
    UserData::SetFolder(std::nullopt);
    put("GAME_USER_DIR", user);
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
}

TEST(PlayerPrefs, ScopedStoresNestAndRestore) {
    ScopedPrefStore outer;
    PlayerPrefs::Store().SetInt("level", 1);
    {
        TempFolder dir;
        // Declared after the folder, the inner store is destroyed first, so the outer store is
        // current again before the folder is removed.
        ScopedPrefStore inner(std::make_shared<FilePrefStore>(dir.Path() / "prefs.dat"));
        EXPECT_FALSE(PlayerPrefs::Store().HasKey("level"));
        PlayerPrefs::Store().SetInt("level", 2);
        // Comparing addresses proves that it is the same store, not one with equal values.
        EXPECT_EQ(&PlayerPrefs::Store(), &inner.Store());
    }
    EXPECT_EQ(&PlayerPrefs::Store(), &outer.Store());
    EXPECT_EQ(PlayerPrefs::Store().GetInt("level"), 1);
}
