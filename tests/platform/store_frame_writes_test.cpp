// The preference store writes once per frame: every change of a frame goes out together at
// its end, a pause writes at once, a change between frames is written at once, and a process
// killed between frames has lost nothing of the frames before.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/store/FilePrefStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A store that counts its writes.
class CountingStore final : public PrefStore {
public:
    int writes = 0;

protected:
    bool Commit() override {
        ++writes;
        return true;
    }
};

// Runs a function in the update phase of every frame, and another when the application pauses.
class FrameScript : public Component {
public:
    std::function<void(int frame)> onUpdate;
    std::function<void()> onPause;
    int frame = 0;

protected:
    void Update() override {
        if (onUpdate) onUpdate(++frame);
    }
    void OnApplicationPause(bool paused) override {
        if (paused && onPause) onPause();
    }
};

FrameScript* Script() { return GameObject::Create("Script")->AddComponent<FrameScript>(); }

TEST(PrefFrameWrites, EveryChangeOfAFrameIsWrittenOnceAtItsEnd) {
    HeadlessBackend backend;
    CountingStore store;
    FrameScript* script = Script();
    int writesSeenInFrame = -1;
    script->onUpdate = [&](int frame) {
        if (frame != 1) return;
        for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i);
        store.SetString("key7", "changed twice");
        writesSeenInFrame = store.writes;
    };
    backend.Step();
    EXPECT_EQ(writesSeenInFrame, 0) << "nothing is written inside the frame";
    EXPECT_EQ(store.writes, 1);
    EXPECT_FALSE(store.Unsaved());
    EXPECT_EQ(store.GetString("key7"), "changed twice");
    // A frame without changes writes nothing.
    backend.Step(3);
    EXPECT_EQ(store.writes, 1);
    // Between frames every change is written at once.
    store.SetInt("outside", 1);
    store.SetInt("outside", 2);
    EXPECT_EQ(store.writes, 3);
    // Save inside a frame writes what is waiting at once.
    script->onUpdate = [&](int) {
        store.SetInt("saved", 1);
        EXPECT_TRUE(store.Save());
    };
    backend.Step();
    EXPECT_EQ(store.writes, 4);
}

TEST(PrefFrameWrites, APauseWritesBeforeTheFrameGoesOn) {
    HeadlessBackend backend;
    CountingStore store;
    FrameScript* script = Script();
    script->onPause = [&] { store.SetInt("paused", 1); };
    int writesInUpdate = -1;
    script->onUpdate = [&](int) { writesInUpdate = store.writes; };
    backend.Pause();
    backend.Step();
    EXPECT_EQ(writesInUpdate, 1) << "written right after the pause handlers";
    EXPECT_EQ(store.writes, 1);
}

TEST(PrefFrameWrites, AStoreThatGoesAwayWritesWhatIsWaiting) {
    const fs::path file = fs::temp_directory_path() / ("prefs_frames_" + std::to_string(::getpid()) + "_gone.dat");
    fs::remove(file);
    {
        HeadlessBackend backend;
        auto store = std::make_unique<FilePrefStore>(file);
        Script()->onUpdate = [&](int frame) {
            store->SetInt("frame", frame);
            if (frame == 2) store.reset();  // mid-frame: its change must not be lost
        };
        backend.Step(2);
    }
    FilePrefStore reread(file);
    EXPECT_EQ(reread.GetInt("frame"), 2);
    fs::remove(file);
}

TEST(PrefFrameWrites, AKillBetweenFramesLosesNothingOfEarlierFrames) {
    const fs::path file = fs::temp_directory_path() / ("prefs_frames_" + std::to_string(::getpid()) + "_kill.dat");
    fs::remove(file);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Two frames of changes, then killed in the middle of the third.
        HeadlessBackend backend;
        FilePrefStore store(file);
        Script()->onUpdate = [&](int frame) {
            for (int i = 0; i < 20; ++i) store.SetInt("f" + std::to_string(frame) + "_" + std::to_string(i), i);
            if (frame == 3) ::kill(::getpid(), SIGKILL);
        };
        backend.Step(3);
        std::_Exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    FilePrefStore reread(file);
    EXPECT_EQ(reread.State(), FilePrefStore::LoadState::Loaded);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(reread.GetInt("f1_" + std::to_string(i), -1), i);
        EXPECT_EQ(reread.GetInt("f2_" + std::to_string(i), -1), i);
        EXPECT_FALSE(reread.HasKey("f3_" + std::to_string(i)));
    }
    fs::remove(file);
}

}  // namespace
