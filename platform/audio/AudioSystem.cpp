/*
 * Keeps one process-wide state: the output, a bounded log of plays and the list of sources to
 * tick. Sources add and remove themselves as they start and stop, and the render-phase hook walks
 * that list. It holds plain pointers it does not own, so a source must be removed before it is
 * destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {

constexpr size_t kKeepPlays = 4096;

struct State {
    std::unique_ptr<AudioOutput> output;
    std::deque<PlayedSound> played;
    std::vector<AudioSource*> playing;
    std::vector<AudioSource*> tickBatch;  // kept between frames for its capacity
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void AudioSystem::Install() {
    if (S().installed) return;
    S().installed = true;
    Engine::AddPhaseHook(FramePhase::Render, [] { Tick(); });
}

void AudioSystem::Tick() {
    State& s = S();
    if (s.playing.empty()) return;
    // A copy: a source that ends leaves the list. Taken out of the state while in use, so a
    // nested tick would make its own.
    std::vector<AudioSource*> now = std::move(s.tickBatch);
    now.assign(s.playing.begin(), s.playing.end());
    for (AudioSource* src : now) {
        // An earlier tick in this loop may have removed or destroyed the source, so only its
        // address is compared until it is known to be still listed.
        if (std::find(s.playing.begin(), s.playing.end(), src) != s.playing.end()) src->AudioTick();
    }
    now.clear();
    s.tickBatch = std::move(now);
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // Done before the swap: ids belong to the old output, and a new one could give the same number
    // to another sound. Paused sources are still listed, so they are covered.
    for (AudioSource* src : S().playing) src->ForgetVoice();
    S().output = std::move(output);
}

AudioOutput* AudioSystem::output() { return S().output.get(); }

const std::deque<PlayedSound>& AudioSystem::Played() { return S().played; }

void AudioSystem::ClearPlayed() { S().played.clear(); }

// Counts only what the log still holds: once play 4097 is recorded, the first is gone.
int AudioSystem::PlayCount(const std::string& clip) {
    return static_cast<int>(std::count_if(S().played.begin(), S().played.end(),
                                          [&](const PlayedSound& p) { return p.clip == clip; }));
}

void AudioSystem::RecordPlay(const PlayedSound& played) {
    auto& list = S().played;
    list.push_back(played);
    while (list.size() > kKeepPlays) list.pop_front();
}

void AudioSystem::AddPlaying(AudioSource* source) {
    auto& list = S().playing;
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioSystem::RemovePlaying(AudioSource* source) {
    auto& list = S().playing;
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

int AudioSystem::playingCount() { return static_cast<int>(S().playing.size()); }

void AudioSystem::SetPaused(bool paused) {
    if (AudioOutput* out = output()) out->PauseAll(paused);
}

}  // namespace engine
