// Recorders: what the game showed, played, opened or sent, kept so that tests, the headless
// player and scenario runs can look at it without a screen, a speaker or a network. The game
// classes report through here; none of them keeps a list of its own for tests to read, so a
// stand-in and the real class that replaces it report alike.
//
// One recorder per entry type, any struct the reporting layer defines:
//
//   struct EffectShown { std::string name; Vector3 pos; int frame; };     // next to its reporter
//   engine::Recorder<EffectShown>::Add({"PieceEffect", pos, Time::frameCount()});
//   ...
//   const auto& shown = engine::Recorder<EffectShown>::Entries();        // oldest first
//   int blasts = engine::Recorder<EffectShown>::CountIf([](const EffectShown& e) { return e.name == "BombEffect"; });
//
// Entries kept by the platform (what the platform itself sees):
//   drawn   RenderSystem::LastFrame()               (platform/render: the frame's draw list)
//   played  AudioSystem::Played()                   (platform/audio: every clip that started)
//   sent    Recorder<SentMessage>                   (below: every message to an outside service)
//   called  Recorder<CallRecord>                    (below: operations of a stand-in that shows
//                                                    nothing yet, by receiver and name)
// Entries kept by the game's own layers (their types live next to their reporters):
//   EffectManager::Request (effects shown), Popup_Manager::Pushed (popups opened),
//   SoundManager::Played (sounds asked for), MissionManager::Report (goals reported).
//
// Every recorder keeps its newest `Limit()` entries (65536 unless set); the start and the end
// of an engine run (Engine::Init and Shutdown, so every backend's construction and
// destruction) empty them all (Recorders::ClearAll), so one test or play never sees
// another's. Recording is cheap: one push onto a deque per report.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Recorders {
public:
    // Empties every recorder.
    static void ClearAll();
    // How many entries each recorder keeps (the oldest go first).
    static void SetLimit(std::size_t entries);
    static std::size_t Limit();

    // Used by Recorder<T>: a recorder announces itself once, so ClearAll reaches it.
    static void Announce(void (*clear)());
};

template <class Entry>
class Recorder {
public:
    static void Add(Entry entry) {
        Announce();
        std::deque<Entry>& list = List();
        list.push_back(std::move(entry));
        while (list.size() > Recorders::Limit()) list.pop_front();
    }
    static const std::deque<Entry>& Entries() { return List(); }
    static std::size_t Count() { return List().size(); }
    template <class Pred>
    static int CountIf(Pred pred) {
        int n = 0;
        for (const Entry& e : List()) n += pred(e) ? 1 : 0;
        return n;
    }
    // The newest entry (the recorder must not be empty).
    static const Entry& Last() { return List().back(); }
    static void Clear() { List().clear(); }

private:
    static std::deque<Entry>& List() {
        static std::deque<Entry> list;
        return list;
    }
    static void Announce() {
        static const bool announced = (Recorders::Announce(&Recorder::Clear), true);
        (void)announced;
    }
};

// A message to an outside service (analytics, advertisements, game services, the server):
// which service, the message's name and its parameters as texts, in the order sent.
struct SentMessage {
    std::string service;
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    int frame = 0;

    // The value of a parameter ("" when it has none of that name).
    std::string Param(const std::string& key) const {
        for (const auto& [k, v] : params) {
            if (k == key) return v;
        }
        return {};
    }
};

// An operation of a stand-in that has nothing to show yet (the HUD's labels that are not
// drawn, the tutorial overlay, the reward balloon): receiver and operation name.
struct CallRecord {
    std::string receiver;
    std::string operation;
    int frame = 0;
};

// Reports a stand-in's operation (with the current frame).
void RecordCall(const std::string& receiver, const std::string& operation);
// How many calls of that operation of that receiver are recorded.
int CallCount(const std::string& receiver, const std::string& operation);

}  // namespace engine
