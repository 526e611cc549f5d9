// Device and application facts: language and country from the desktop's locale, the stable
// device id in the user's folder, the application's settings, opening addresses, display
// settings and object tags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/device/Application.h"
#include "platform/device/CountryCodes.h"
#include "platform/device/DeviceId.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DisplaySettings.h"
#include "platform/device/Locale.h"
#include "platform/store/UserData.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets locale variables for one test and puts the old values back.
class LocaleEnv {
public:
    // Variables missing from the given map are unset, not left alone, so the settings of the
    // machine running the tests cannot leak into a case.
    LocaleEnv(std::map<std::string, std::string> values) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            const char* old = std::getenv(name);
            // Copied before the variable changes, because the pointer from getenv may not outlive
            // setenv. An empty optional records "was not set", which differs from being set to an
            // empty text.
            m_Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            if (it != values.end()) {
                ::setenv(name, it->second.c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    // Undoes both kinds of change: values are written back, and names that did not exist before
    // are removed again. The environment belongs to the whole process, so without this later tests
    // would see the case's locale.
    ~LocaleEnv() {
        for (auto& [name, value] : m_Saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_Saved;
};

TEST(Locale, ParsesPosixNames) {
    struct Case {
        const char* name;
        const char* language;
        const char* territory;
    };
    // The encoding after the dot and the variant after the "@" are dropped, and a hyphen serves as
    // well as an underscore. A numeric territory is left out while its language stays, but a
    // one-letter language voids the whole name, so "e_GB" loses its GB too.
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "DE"}, {"pt_BR", "pt", "BR"},   {"sr_RS@latin", "sr", "RS"}, {"en-US", "en", "US"},
        {"es_419", "es", ""},        {"fil", "fil", ""},      {"C", "", ""},               {"POSIX", "", ""},
        {"C.UTF-8", "", ""},         {"", "", ""},            {"12_34", "", ""},           {"e_GB", "", ""},
    };
    for (const Case& c : cases) {
        const LocaleName l = Locale::Parse(c.name);
        EXPECT_EQ(l.language, c.language) << c.name;
        EXPECT_EQ(l.territory, c.territory) << c.name;
    }
}

TEST(DeviceInfo, LanguageAndCountryComeFromTheDesktopLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
        const char* country;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. In the list, "ko" names no territory, so
    // the country is still GBR from LANG, while "pt_BR" brings its own and gives BRA. An
    // unassigned territory such as ZZ leaves the country empty but keeps the language.
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, "de", "DEU"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr", "FRA"},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "de_DE"}}, "ja", "JPN"},
        // The preferred-language list picks the language; the country stays the locale's.
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "ko:en"}}, "ko", "GBR"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "pt_BR:pt"}}, "pt", "BRA"},
        // Under the C locale the list is ignored and the desktop reads English.
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en", ""},
        {{}, "en", ""},
        // Chinese says which script: traditional for Taiwan, Hong Kong and Macau.
        {{{"LANG", "zh_TW.UTF-8"}}, "zh_TW", "TWN"},
        {{{"LANG", "zh_HK.UTF-8"}}, "zh_TW", "HKG"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN", "CHN"},
        {{{"LANG", "zh_SG"}}, "zh_CN", "SGP"},
        {{{"LANG", "es_419.UTF-8"}}, "es", ""},
        {{{"LANG", "xx_ZZ"}}, "xx", ""},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old environment is back before the next row is
        // set up.
        LocaleEnv env(c.env);
        std::string where;
        for (const auto& [k, v] : c.env) where += k + "=" + v + " ";
        // Nothing is reset between the rows, so both calls have to follow the environment as it is
        // now, not as it was at the first call.
        EXPECT_EQ(DeviceInfo::Language(), c.language) << where;
        EXPECT_EQ(DeviceInfo::Country(), c.country) << where;
    }
}

TEST(CountryCodes, MapsAssignedCodesOnly) {
    EXPECT_EQ(CountryCodes::Alpha3("GB"), "GBR");
    EXPECT_EQ(CountryCodes::Alpha3("gb"), "GBR");
    EXPECT_EQ(CountryCodes::Alpha3("AD"), "AND");  // first of the table
    EXPECT_EQ(CountryCodes::Alpha3("ZW"), "ZWE");  // last
    // UK is in common use, but the assigned two-letter code is GB, so it finds nothing. A
    // three-letter code is not accepted as input either.
    EXPECT_EQ(CountryCodes::Alpha3("UK"), "");
    EXPECT_EQ(CountryCodes::Alpha3("GBR"), "");
    EXPECT_EQ(CountryCodes::Alpha3(""), "");
}

// Points the user folder into a temporary one, so a test starts without an id file and leaves the
// real user's id alone.
class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override { UserData::SetFolder(dir.Path() / "user"); }
    // Drops the folder override and then clears static state, so that neither the folder nor an id
    // carries over into the next test.
    void TearDown() override {
        UserData::SetFolder(std::nullopt);
        StaticResets::RunAll();
    }
    // What a new process sees: only the files.
    static void Restart() { StaticResets::RunAll(); }
    // Reads the first line without its line break, so the comparison holds whether or not the file
    // ends with one.
    static std::string FileText() {
        std::ifstream in(DeviceId::File());
        std::string line;
        std::getline(in, line);
        return line;
    }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir.Path() / "user")) {
            // rfind with position 0 matches at the start of the name only. The prefix is compared
            // because the rest of the name is not fixed here.
            if (e.path().filename().string().rfind("device-id.damaged-", 0) == 0) out.push_back(e.path());
        }
        return out;
    }
    // Built before SetUp and destroyed after TearDown, so the folder exists for as long as
    // UserData points into it.
    testsupport::TempFolder dir{"device_id"};
};

TEST_F(DeviceIdTest, IsTheSameAfterARestart) {
    const std::string first = DeviceInfo::DeviceId();
    EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
    // Eight digits, a dash, four digits and a dash come first, so index 14 is the first digit of
    // the third group, where a UUID carries its version.
    EXPECT_EQ(first[14], '4') << "a random (version 4) id";
    EXPECT_EQ(FileText(), first);
    Restart();
    EXPECT_EQ(DeviceInfo::DeviceId(), first);
    EXPECT_EQ(DeviceInfo::DeviceId(), first);

    // A new installation (the folder emptied) gets another id.
    fs::remove(DeviceId::File());
    Restart();
    const std::string second = DeviceInfo::DeviceId();
    EXPECT_TRUE(DeviceId::IsWellFormed(second));
    EXPECT_NE(second, first);
}

TEST_F(DeviceIdTest, ADamagedFileIsKeptAsideAndANewIdMade) {
    // Four kinds of damage: an empty file, plain words, 36 hex digits without dashes (the right
    // length but the wrong shape), and an id whose last group is one digit short.
    for (const char* damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF0123", "12345678-1234-4123-8123-12345678901"}) {
        fs::create_directories(DeviceId::File().parent_path());
        {
            // The braces around the stream matter: it is flushed and closed before the id is asked
            // for, otherwise the file could still look empty.
            std::ofstream out(DeviceId::File(), std::ios::trunc);
            out << damaged;
        }
        Log::Capture log;
        const std::string id = DeviceInfo::DeviceId();
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << damaged;
        EXPECT_TRUE(log.Contains("does not hold an id", LogLevel::Error)) << damaged;
        EXPECT_EQ(FileText(), id);
        Restart();
        EXPECT_EQ(DeviceInfo::DeviceId(), id) << "the new id holds after a restart";
        // A hard stop, because the lines below index the first copy and would read past an empty
        // list.
        ASSERT_EQ(DamagedCopies().size(), 1u);
        std::ifstream kept(DamagedCopies()[0]);
        // The copy must hold the old content byte for byte, so the whole file is read, not just a
        // line.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), damaged);
        // Removing the copy keeps the count at one for the next row, which makes a copy of its
        // own.
        fs::remove(DamagedCopies()[0]);
    }
}

TEST_F(DeviceIdTest, AnUnwritableFolderStillGivesOneIdForTheRun) {
    // The user folder's place is taken by a plain file: nothing can be written below it.
    { std::ofstream(dir.Path() / "user") << "x"; }
    Log::Capture log;
    const std::string id = DeviceInfo::DeviceId();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_TRUE(log.Contains("cannot keep the id", LogLevel::Error));
    // There is no file to read back, so the second answer can only match if the id is held in
    // memory for the run.
    EXPECT_EQ(DeviceInfo::DeviceId(), id);
}

TEST(DeviceInfo, OnlineStateCanBeSetForPlayWithoutANetwork) {
    HeadlessBackend backend;
    DeviceInfo::SetOnlineOverride(false);
    EXPECT_FALSE(DeviceInfo::IsOnline());
    DeviceInfo::SetOnlineOverride(true);
    EXPECT_TRUE(DeviceInfo::IsOnline());
    // Clears the override. From here the answer depends on the machine, so the test asks only that
    // two reads agree, not what they say.
    StaticResets::RunAll();
    const bool fromInterfaces = DeviceInfo::IsOnline();
    EXPECT_EQ(DeviceInfo::IsOnline(), fromInterfaces);
    EXPECT_FALSE(DeviceInfo::Model().empty());
    EXPECT_NE(DeviceInfo::OperatingSystem().find("Linux"), std::string::npos) << DeviceInfo::OperatingSystem();
}

TEST(Application, VersionAndIdentifierAreSettings) {
    EXPECT_EQ(Application::identifier(), Settings::Get("app.identifier"));
    EXPECT_FALSE(Application::version().empty());
    // 1 is the default, and it is also the fallback further down when the setting is not a number;
    // that case logs an error naming the key as well.
    EXPECT_EQ(Application::versionCode(), 1);
    Settings::Set("app.version_code", "12");
    EXPECT_EQ(Application::versionCode(), 12);
    Settings::Set("app.version_code", "twelve");
    Log::Capture log;
    EXPECT_EQ(Application::versionCode(), 1);
    EXPECT_TRUE(log.Contains("app.version_code", LogLevel::Error));
    // Puts the changed version code back, so later tests see the defaults again.
    Settings::Reset();
    EXPECT_EQ(Application::persistentDataPath(), UserData::Folder());
}

TEST(Application, OpensOnlyWebMailAndStoreAddressesAndNeverLogsThem) {
    std::vector<std::string> opened;
    // The opener records addresses in a local vector by reference, so it must not outlive this
    // test; the last line puts the previous opener back.
    Application::UrlOpener previous = Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case. An address with a blank or a line break is
    // refused, as is a scheme with nothing after it, and a web address needs the two slashes after
    // its colon.
    const Case cases[] = {
        {"https://example.com/dev?id=secret-token", true},
        {"http://example.com", true},
        {"HTTPS://example.com/x", true},
        {"mailto:help@example.com?subject=Hi", true},
        {"market://details?id=com.sweetmatch.game", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https:", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        Log::Capture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        // A refused address must not reach the opener at all; returning false afterwards would not
        // be enough.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        // Goes through the log lines of accepted and refused addresses alike, because a message
        // about a refusal could give the address away just as well.
        for (const LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find("example.com"), std::string::npos) << line.text;
        }
    }
    // Without an opener (headless) nothing opens.
    Application::SetUrlOpener({});
    Log::Capture log;
    EXPECT_FALSE(Application::OpenURL("https://example.com/secret"));
    // A missing opener is a warning, not an error, since running headless is a normal state.
    EXPECT_TRUE(log.Contains("nothing opens addresses", LogLevel::Warning));
    // An opener that fails is reported as a failure.
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
    Application::SetUrlOpener(previous);
}

TEST(DisplaySettings, ChangesCountAndResetToTheDefaults) {
    HeadlessBackend backend;
    // The counter belongs to the process and may already have moved in other tests, so the checks
    // are relative to this starting value.
    const std::uint64_t start = DisplaySettings::generation();
    EXPECT_EQ(DisplaySettings::vSyncCount(), 1);
    EXPECT_EQ(DisplaySettings::targetFrameRate(), 60);
    EXPECT_FALSE(DisplaySettings::fullScreen());
    DisplaySettings::SetVSyncCount(0);
    DisplaySettings::SetTargetFrameRate(30);
    DisplaySettings::SetFullScreen(true);
    // Three setters that each change a value move the counter by three.
    EXPECT_EQ(DisplaySettings::generation(), start + 3);
    EXPECT_EQ(DisplaySettings::vSyncCount(), 0);
    EXPECT_EQ(DisplaySettings::targetFrameRate(), 30);
    EXPECT_TRUE(DisplaySettings::fullScreen());
    // A rate of -1 selects the default of 60, and one that is too high is cut to 1000 instead of
    // being refused.
    DisplaySettings::SetTargetFrameRate(-1);
    EXPECT_EQ(DisplaySettings::targetFrameRate(), 60);
    DisplaySettings::SetTargetFrameRate(100000);
    EXPECT_EQ(DisplaySettings::targetFrameRate(), 1000);
    StaticResets::RunAll();
    EXPECT_EQ(DisplaySettings::vSyncCount(), 1);
    EXPECT_FALSE(DisplaySettings::fullScreen());
    // Five setter calls have been made by now, so the reset must push the counter past start + 5.
    // Returning it to its first value would hide the change from a reader comparing generations.
    EXPECT_GT(DisplaySettings::generation(), start + 5) << "a reset is a change the window applies";
}

TEST(GameObjectTag, IsUntaggedUntilSetAndClonesKeepIt) {
    HeadlessBackend backend;
    GameObject* truck = GameObject::Create("Truck");
    EXPECT_EQ(truck->tag(), "Untagged");
    truck->SetTag("FoodTruck");
    EXPECT_TRUE(truck->CompareTag("FoodTruck"));
    // Tags are compared with case, so a different spelling is a different tag.
    EXPECT_FALSE(truck->CompareTag("foodtruck"));
    // Added before the clone is made, so the copy has to carry the tags of children as well as
    // that of the root.
    GameObject* child = GameObject::Create("Wheel", truck);
    child->SetTag("Wheel");
    GameObject* clone = GameObject::Instantiate(truck);
    EXPECT_TRUE(clone->CompareTag("FoodTruck"));
    // Searches below the clone, so it finds the copied wheel and not the original one.
    EXPECT_TRUE(clone->transform()->Find("Wheel")->gameObject()->CompareTag("Wheel"));
}

}  // namespace
