/*
 * Gives the layer kinds short static helpers over the scene's managers. Some of these may be null:
 * Effects hands the null on for its caller to test, Report drops the credit, and
 * RandomColourInPlay falls back to RED. ColourOf settles fixed colours itself and leaves the rest
 * to RandomColourInPlay.
 */
#include "pieces/panels/PanelKit.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "shell/stage/SoundManager.h"

engine::Vector3 PanelKit::CellPosition(const Panel& panel) {
    if (const Board* cell = panel.m_Board.get()) return cell->GetBoardPos();
    return panel.transform()->position();
}

EffectManager* PanelKit::Effects() { return EffectManager::Instance; }

void PanelKit::Sound(const std::string& clip) { SoundManager::Instance()->PlayEffect(clip, false, 1.0f); }

void PanelKit::Report(Panel& panel, MissionType type, MissionKind kind, int amount) {
    if (MissionManager* mission = MissionManager::Instance) mission->MissionApply(panel.gameObject(), type, kind, amount);
}

ColorType PanelKit::RandomColourInPlay() {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr || match->m_AppearColor.empty()) {
        engine::Log::Error("PanelKit: no colour is in play; a layer of random colour takes RED");
        return ColorType::RED;
    }
    // The pick indexes the list, so Range must leave out its upper bound: with 5 colours it may
    // give 0 to 4.
    const int pick = engine::Random::Range(0, static_cast<int>(match->m_AppearColor.size()));
    return match->m_AppearColor[static_cast<std::size_t>(pick)];
}

ColorType PanelKit::ColourOf(int def, const char* who) {
    // A def of 3 returns here; 7 goes on to the random pick without a log line; 0 or 9 is logged
    // first, with who opening the line.
    if (def >= static_cast<int>(ColorType::RED) && def <= static_cast<int>(ColorType::ORANGE)) {
        return static_cast<ColorType>(def);
    }
    if (def != static_cast<int>(ColorType::Rnd)) {
        engine::Log::Error(std::string(who) + ": colour " + std::to_string(def) + " is none of 1-7; a random colour is taken");
    }
    return RandomColourInPlay();
}

std::string PanelKit::CellName(const Board* cell) {
    if (cell == nullptr) return "(none)";
    std::string name = "(";
    name += std::to_string(cell->X);
    name += ", ";
    name += std::to_string(cell->Y);
    name += ")";
    return name;
}
