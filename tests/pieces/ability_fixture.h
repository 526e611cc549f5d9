// The fixture of the special-piece and ability tests: the move fixture's board readied for
// play (no refill, so burst cells stay empty and a test sees exactly what an ability hit),
// run at 100 frames per second so that the abilities' pauses (0.05 s, 0.07 s, 0.08 s, 0.1 s)
// fall on whole frames, with helpers that place special pieces, start bursts and
// combinations the way the board and the swap do, and record when each cell starts to burst.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/move_fixture.h"
#include "pieces/AbilityManager.h"
#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shell/stage/SoundManager.h"

namespace matchtest {

// Frames of the ability tests: 10 ms each.
constexpr std::int64_t kFrameMicros = 10000;

inline std::int64_t Micros(float seconds) { return engine::Time::ToMicros(seconds); }

// A layer of class Kind that counts the hits it takes and answers each without a counted
// hit: it shows where an ability hits a layer whatever that kind's own rules do with a hit.
template <class Kind = Panel>
class CountingLayer : public Kind {
public:
    int hits = 0;
    void Brust(Board* arroundRoot, Panel::Complete complete) override {
        ++hits;
        if (complete) complete(false, this);
    }
};

class AbilityTest : public MoveTest {
protected:
    // Puts a counting layer of class Kind with the flags of the cell's layer of that kind in
    // its place.
    template <class Kind = Panel>
    CountingLayer<Kind>* CountLayerHits(Board* cell, PanelType type) {
        Panel* layer = cell->GetPanel(type);
        if (layer == nullptr) return nullptr;
        auto* counter =
            engine::GameObject::Create("CountingLayer", cell->gameObject())->template AddComponent<CountingLayer<Kind>>();
        counter->ItemExist = layer->ItemExist;
        counter->ItemDrop = layer->ItemDrop;
        counter->ItemMatch = layer->ItemMatch;
        counter->ItemSwitch = layer->ItemSwitch;
        counter->ItemBrust = layer->ItemBrust;
        counter->PanelBrust = layer->PanelBrust;
        counter->ArountBrust = layer->ArountBrust;
        counter->Init(cell, type, layer->Defence, 0, "");
        for (engine::Ref<Panel>& entry : cell->m_ListPanel) {
            if (entry.get() == layer) entry = counter;
        }
        return counter;
    }

    void SetUp() override {
        MoveTest::SetUp();
        backend->SetFixedStep(1, 100);
        abilities = scene->abilities;
        ASSERT_NE(abilities, nullptr);
        // The manager caches the controller and the effect service when it starts.
        backend->Step();
    }

    // Three colours on the diagonals: no run and no square anywhere.
    static std::vector<std::string> Pattern() {
        std::vector<std::string> rows;
        for (int y = 0; y < 9; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += "RGB"[(x + y) % 3];
            rows.push_back(row);
        }
        return rows;
    }
    void PlayPattern() { Play(Pattern(), false); }

    // A piece of that kind and colour in place of the cell's piece.
    Item* Put(int x, int y, ItemType type, ColorType color) {
        Cell(x, y)->ItemDestroy();
        return Cell(x, y)->GenItem(type, color, 0, false, false, false);
    }
    // The cell bursts as a match or a single hit bursts it.
    void BurstAt(int x, int y) { Cell(x, y)->Brust(false, 0.0f, true, false, ItemType::None); }

    // What the swap does once the pressed piece of (ax, ay) has flown onto (bx, by): the
    // piece that accepts the other's kind (the pressed one first) combines. Returns the
    // combining cell (null: the pair does not combine).
    Board* Combine(int ax, int ay, int bx, int by) {
        Item* a = PieceAt(ax, ay);
        Item* b = PieceAt(bx, by);
        Item::Swap_A = a;
        Item::Swap_B = b;
        Board* decider = nullptr;
        if (a->CheckCombine(b->m_ItemType)) {
            decider = a->m_Board.get();
            decider->CombineBrust(b->m_ItemType);
        } else if (b->CheckCombine(a->m_ItemType)) {
            decider = b->m_Board.get();
            decider->CombineBrust(a->m_ItemType);
        }
        if (decider != nullptr) {
            a->m_BrustEffect = false;
            a->m_BrustArround = false;
        }
        return decider;
    }

    // Steps frames for `seconds`, noting for every cell the time (from `start`) at which it
    // was first seen bursting; -1 for cells never seen bursting.
    std::array<std::int64_t, 81> RecordHits(std::int64_t start, float seconds) {
        std::array<std::int64_t, 81> hits;
        hits.fill(-1);
        auto look = [&] {
            for (const Board* cell : scene->match->m_ListBoard) {
                std::int64_t& at = hits[static_cast<std::size_t>(cell->Index())];
                if (at < 0 && cell->m_ItemBrusting) at = engine::Time::timeMicros() - start;
            }
        };
        look();
        const std::int64_t end = start + Micros(seconds);
        while (engine::Time::timeMicros() < end) {
            backend->Step();
            look();
        }
        return hits;
    }
    static std::int64_t HitAt(const std::array<std::int64_t, 81>& hits, int x, int y) {
        return hits[static_cast<std::size_t>(x + 9 * y)];
    }

    // Steps frames until the cell's burst has been completed (its score is in), at most
    // maxSeconds; the time from `start`, or -1.
    std::int64_t CompletedAfter(const Board* cell, std::int64_t start, float maxSeconds = 5.0f) {
        const std::int64_t end = start + Micros(maxSeconds);
        while (cell->m_ItemScoreDelay) {
            if (engine::Time::timeMicros() >= end) return -1;
            backend->Step();
        }
        return engine::Time::timeMicros() - start;
    }

    // Every ability has ended and the board rests (a board without refill may reshuffle).
    bool SettleAll(float maxSeconds = 30.0f) {
        const bool settled = Settle(maxSeconds);
        return settled && backend->RunUntil([] { return AbilityManager::PendingHits() == 0; }, maxSeconds);
    }

    int Sounds(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : recorded::EffectClips()) n += c == clip ? 1 : 0;
        return n;
    }
    int Effects(const std::string& name) const { return recorded::EffectCount(name); }
    // The recorded requests of that effect.
    std::vector<EffectManager::Request> EffectsNamed(const std::string& name) const {
        std::vector<EffectManager::Request> out;
        for (const EffectManager::Request& r : recorded::Effects()) {
            if (r.name == name) out.push_back(r);
        }
        return out;
    }

    AbilityManager* abilities = nullptr;
};

// Cells (x, y) as text for failure messages.
inline std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace matchtest
