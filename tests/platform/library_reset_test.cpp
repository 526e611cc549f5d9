// Controllers, clips and materials read from data files outlive a scene teardown while
// their files are unchanged; a file edited between two scenes is what the second one reads,
// a faulty file is reported again in every scene, and what a scene added by hand is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/anim/AnimLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticResets.h"
#include "platform/fx/MaterialLibrary.h"

namespace {

namespace fs = std::filesystem;
using engine::AnimLibrary;
using engine::Log;
using engine::LogLevel;
using engine::MaterialLibrary;

class LibraryResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("library_reset_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "Anim" / "Clips");
        fs::create_directories(dir / "Effects");
        engine::Resources::SetRoot(dir);
        engine::StaticResets::RunAll();
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        engine::StaticResets::RunAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Put(const std::string& file, const std::string& text) const {
        std::ofstream(dir / file, std::ios::trunc) << text;
    }
    static void NextScene() { engine::StaticResets::RunAll(); }

    fs::path dir;
};

constexpr const char* kController = R"({"states": [{"name": "Open", "clip": "Anim/Clips/open"}]})";

float OpenLength() {
    const auto ctrl = AnimLibrary::Controller("Anim/Ctl");
    if (ctrl->states.empty() || !ctrl->states[0].clip) return -1.0f;
    return ctrl->states[0].clip->length;
}

TEST_F(LibraryResetTest, ControllersAndClipsAreKeptUntilAFileTheyWereReadFromChanges) {
    Put("Anim/Ctl.json", kController);
    Put("Anim/Clips/open.json", R"({"length": 0.5})");
    const auto first = AnimLibrary::Controller("Anim/Ctl");
    EXPECT_FLOAT_EQ(OpenLength(), 0.5f);

    NextScene();
    EXPECT_EQ(AnimLibrary::Controller("Anim/Ctl"), first);
    EXPECT_EQ(AnimLibrary::Clip("Anim/Clips/open"), first->states[0].clip);

    // The clip the controller names is edited: both are read again.
    Put("Anim/Clips/open.json", R"({"length": 0.75})");
    NextScene();
    EXPECT_FLOAT_EQ(OpenLength(), 0.75f);
    EXPECT_NE(AnimLibrary::Controller("Anim/Ctl"), first);
    EXPECT_EQ(AnimLibrary::Clip("Anim/Clips/open")->name, "open");

    // The controller itself is edited.
    Put("Anim/Ctl.json", R"({"states": [{"name": "Open", "clip": "Anim/Clips/open"}, {"name": "Idle"}]})");
    NextScene();
    EXPECT_EQ(AnimLibrary::Controller("Anim/Ctl")->states.size(), 2u);

    // Within a scene what was read is kept as it was.
    Put("Anim/Clips/open.json", R"({"length": 2})");
    EXPECT_FLOAT_EQ(OpenLength(), 0.75f);
    NextScene();
    EXPECT_FLOAT_EQ(OpenLength(), 2.0f);
}

TEST_F(LibraryResetTest, FaultyAnimationFilesAreReportedAgainInEveryScene) {
    Put("Anim/Ctl.json", R"({"states": [{"name": "Open", "transitions": [{"to": "Nowhere"}]}]})");
    Put("Anim/Bad.json", R"({"states": [{"name": "Open", "clip": "Anim/Clips/missing"}]})");
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        Log::Capture cap;
        AnimLibrary::Controller("Anim/Ctl");
        AnimLibrary::Controller("Anim/Bad");
        AnimLibrary::Controller("Anim/Ctl");  // within a scene, once
        EXPECT_EQ(cap.Count(LogLevel::Error), 2);
        EXPECT_TRUE(cap.Contains("transition to no state \"Nowhere\""));
        EXPECT_TRUE(cap.Contains("Anim/Clips/missing"));
        NextScene();
    }
    // The missing clip appears: the controller naming it now has it.
    Put("Anim/Clips/missing.json", R"({"length": 3})");
    const auto bad = AnimLibrary::Controller("Anim/Bad");
    ASSERT_TRUE(bad->states[0].clip);
    EXPECT_FLOAT_EQ(bad->states[0].clip->length, 3.0f);
}

TEST_F(LibraryResetTest, MaterialsFromTheFileOutliveAScenesOwnDefinitionsAndMisses) {
    Put("Effects/Materials.json", R"({"glow": {"blend": "Additive", "queue": 3100}})");
    const auto glow = MaterialLibrary::Get("glow");
    EXPECT_EQ(glow->renderQueue, 3100);
    engine::Material own;
    own.name = "own";
    MaterialLibrary::Define(own);
    engine::Material replaced;
    replaced.name = "glow";
    replaced.renderQueue = 1;
    MaterialLibrary::Define(replaced);
    {
        Log::Capture cap;
        EXPECT_FALSE(MaterialLibrary::Has("nothing"));
        MaterialLibrary::Get("nothing");
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }

    NextScene();
    EXPECT_FALSE(MaterialLibrary::Has("own"));
    EXPECT_EQ(MaterialLibrary::Get("glow"), glow);
    {
        Log::Capture cap;
        MaterialLibrary::Get("nothing");
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }

    Put("Effects/Materials.json", R"({"glow": {"queue": 3200}, "dim": {}})");
    NextScene();
    EXPECT_EQ(MaterialLibrary::Get("glow")->renderQueue, 3200);
    EXPECT_EQ(MaterialLibrary::Get("glow")->blend, engine::BlendMode::Alpha);
    EXPECT_TRUE(MaterialLibrary::Has("dim"));

    // A faulty entry is reported in every scene.
    Put("Effects/Materials.json", R"({"glow": {"queue": "high"}})");
    for (int scene = 0; scene < 2; ++scene) {
        NextScene();
        Log::Capture cap;
        EXPECT_TRUE(MaterialLibrary::Has("glow"));
        EXPECT_TRUE(cap.Contains("\"queue\" is not a whole number", LogLevel::Error));
    }
}

}  // namespace
