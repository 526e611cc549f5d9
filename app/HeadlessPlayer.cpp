#include "app/HeadlessPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/RewardBox.h"
#include "pieces/Item.h"
#include "pieces/Panel.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/ParseNumber.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameScene.h"
#include "shell/stage/Loading.h"

namespace player {
namespace {

// The goal popup shows 0.2 s after the stage start; the player closes it once it shows.
constexpr float kGoalPopupSeconds = 0.25f;
// A swap's motion ends within this time; a swap still in Wait then has slid back.
constexpr float kSwapSeconds = 0.5f;

bool Idle(const MatchManager& match) {
    return match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait && match.m_Step != nullptr &&
           !match.IsSwitching();
}

bool Ended(const MatchManager& match) {
    const MatchState s = match.m_MatchState;
    return s == MatchState::BonusTime || s == MatchState::BonusTimeSkip || s == MatchState::GameClear ||
           s == MatchState::GameFail;
}

// Steps frames while keepGoing holds, at most `seconds` of simulated time; false on time-out.
bool StepWhile(engine::HeadlessBackend& backend, const std::function<bool()>& keepGoing, float seconds) {
    const std::int64_t limit = static_cast<std::int64_t>(seconds * 1e6f);
    std::int64_t spent = 0;
    while (keepGoing()) {
        if (spent >= limit) return false;
        backend.Step();
        spent += backend.stepMicros();
    }
    return true;
}

// The colour goal a plain colour belongs to (the kinds Red to Orange share the numbers).
MissionKind GoalKindOf(ColorType c) {
    const int v = static_cast<int>(c);
    return v >= 1 && v <= 6 ? static_cast<MissionKind>(v) : MissionKind::None;
}

// The goal an obstacle layer counts for, when it is one.
std::optional<MissionKind> ObstacleGoalOf(PanelType type) {
    switch (type) {
        case PanelType::Wafer_floor: return MissionKind::Wafer;
        case PanelType::Ice_Cage: return MissionKind::IceCage;
        case PanelType::Lolly_Cage: return MissionKind::LollyCage;
        case PanelType::Stele_Hide: return MissionKind::Stele;
        case PanelType::Bread_Block: return MissionKind::Bread;
        case PanelType::Cracker: return MissionKind::Cracker;
        case PanelType::IceCream_Block: return MissionKind::IceCream;
        case PanelType::S_Tree: return MissionKind::S_Tree;
        default: return std::nullopt;
    }
}

// The obstacle-goal layers a run breaks: the layers on its cells and the blocks next to it
// that break from a burst beside them; jam counts the cells of a run that holds jam.
int ObstacleGoals(const MissionManager& mission, Board* cell, const std::vector<Board*>& run) {
    auto open = [&mission](MissionKind kind) { return mission.GetMissionLeftCnt(MissionType::OrderN, kind) > 0; };
    std::vector<Board*> cells(run.begin(), run.end());
    cells.push_back(cell);
    int goals = 0;
    bool jam = false;
    for (const Board* bd : cells) jam = jam || bd->m_IsJamBoard;
    std::vector<const Panel*> counted;
    for (const Board* bd : cells) {
        if (jam && !bd->m_IsJamBoard && open(MissionKind::Jam)) ++goals;
        for (const engine::Ref<Panel>& layer : bd->m_ListPanel) {
            const auto kind = layer ? ObstacleGoalOf(layer->m_PanelType) : std::nullopt;
            if (kind && open(*kind)) ++goals;
        }
        for (const Board* n : {bd->Top(), bd->Bottom(), bd->Left(), bd->Right()}) {
            if (n == nullptr || std::find(cells.begin(), cells.end(), n) != cells.end() || n->m_ListPanel.empty()) continue;
            const Panel* top = n->m_ListPanel.back().get();
            const auto kind = top != nullptr && top->ArountBrust ? ObstacleGoalOf(top->m_PanelType) : std::nullopt;
            if (!kind || !open(*kind) || std::find(counted.begin(), counted.end(), top) != counted.end()) continue;
            counted.push_back(top);
            ++goals;
        }
    }
    return goals;
}

// Chooses the swaps: greedy (a combination of special pieces first, else the swap that
// collects the most goal pieces and obstacle layers, then the most pieces, then makes a special piece; ties by
// chance) or random among the swaps that stay.
class Bot {
public:
    Bot(BotKind kind, std::uint64_t seed) : m_Kind(kind), m_Random(static_cast<std::mt19937_64::result_type>(seed)) {}

    std::optional<Move> Choose(MatchManager& match, const MissionManager& mission) {
        std::vector<std::pair<Move, int>> candidates;
        for (Board* a : match.m_ListBoard) {
            for (Board* b : {a->Right(), a->Bottom()}) {
                const int value = Value(match, mission, a, b);
                if (value > 0) candidates.push_back({{a->X, a->Y, b->X, b->Y}, value});
            }
        }
        if (candidates.empty()) return std::nullopt;
        if (m_Kind == BotKind::Greedy) {
            int best = 0;
            for (const auto& c : candidates) best = std::max(best, c.second);
            std::erase_if(candidates, [best](const auto& c) { return c.second != best; });
        }
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        return candidates[pick(m_Random)].first;
    }

private:
    static int Value(MatchManager& match, const MissionManager& mission, Board* a, Board* b) {
        if (a == nullptr || b == nullptr || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return 0;
        if (match.IsPossibleCombin(a, b)) return 1000;
        // Try the trade on the cells, as the swap does, and take it back.
        std::swap(a->m_Item, b->m_Item);
        const int value = CellValue(mission, a) + CellValue(mission, b);
        std::swap(a->m_Item, b->m_Item);
        return value;
    }

    // Goal pieces collected count most, then the pieces matched, then a special piece made.
    static int CellValue(const MissionManager& mission, Board* cell) {
        const std::vector<Board*>& run = cell->FindMatchesAround(2);
        if (run.empty()) return 0;
        auto isGoal = [&mission](const Board* bd) {
            return bd->m_Item && mission.GetMissionLeftCnt(MissionType::OrderN, GoalKindOf(bd->m_Item->m_Color)) > 0;
        };
        int goals = isGoal(cell) ? 1 : 0;
        for (const Board* bd : run) goals += isGoal(bd) ? 1 : 0;
        goals += ObstacleGoals(mission, cell, run);
        const int pieces = static_cast<int>(run.size()) + 1;
        return goals * 100 + pieces * 10 + (pieces >= 4 ? 5 : 0);
    }

    BotKind m_Kind;
    std::mt19937_64 m_Random;
};

int Stars(const Stage& stage, int score) {
    return 1 + (score >= stage.scoreStar2 ? 1 : 0) + (score >= stage.scoreStar3 ? 1 : 0);
}

// The figures of a play that has ended (or stopped).
Result Finish(Result result, const MatchManager& match, const MissionManager& mission,
              const engine::HeadlessBackend& backend) {
    result.score = match.GameScore;
    // A clear reports the moves left when bonus time began.
    result.movesLeft = result.outcome == Outcome::Cleared ? match._ClearNowMoveCount
                                                          : (match.m_CSD ? match.m_CSD->limit_Move : 0);
    result.failType = result.outcome == Outcome::Failed ? mission.m_FailType : FailType::None;
    result.stars = result.outcome == Outcome::Cleared && match.m_CSD ? Stars(*match.m_CSD, result.score) : 0;
    result.frames = backend.framesRun();
    return result;
}

// Sets a process-wide switch for one play and puts it back afterwards.
template <bool (*Get)(), void (*Set)(bool)>
class ScopedSwitch {
public:
    explicit ScopedSwitch(bool on) : m_Was(Get()) { Set(on); }
    ~ScopedSwitch() { Set(m_Was); }
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;

private:
    bool m_Was;
};

// Nothing draws a play: its particles age but do not move.
using ParticleMotion = ScopedSwitch<&engine::ParticleSystem::Motion, &engine::ParticleSystem::SetMotion>;
// A bot's games are not the player's: their analytics events are kept nowhere, so the user
// folder's file holds only what the player's own games would have sent.
using AnalyticsKept = ScopedSwitch<&engine::AnalyticsFile::Keeping, &engine::AnalyticsFile::SetKeeping>;

}  // namespace

Result PlayStage(const Options& options, const std::function<void(const MoveReport&)>& onMove) {
    Result result;
    engine::StaticResets::RunAll();
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend(engine::HeadlessOptions{.recordDrawing = false});
    const ParticleMotion still(false);
    const AnalyticsKept noAnalytics(false);
    engine::Random::InitState(options.seed);
    // The bot plays one stage: the scene leaves out the screens a stage never shows.
    GameScene* scene = GameScene::LoadNow(GameScene::Extent::StagePlay);
    if (scene == nullptr) {
        result.error = "the game scene could not be built";
        return result;
    }
    if (!scene->templatesComplete) {
        result.error = "the piece and layer templates could not be loaded";
        return result;
    }
    // The bot plays the board: the advertisement balloon (an offer for a tap) sleeps, so its
    // draws leave the board's random stream as the seed gives it.
    scene->rewardBox->SetEnabled(false);
    scene->match->RewardBox = nullptr;
    // Nor does a bot's stage show the balloon's screen layer or the busy overlay (only
    // purchases and notices show it): both sleep, so no frame lays them out.
    if (engine::GameObject* balloon = engine::GameObject::Find("RewardBalloon")) {
        balloon->SetActive(false);
    }
    if (scene->loadingOverlay) scene->loadingOverlay->gameObject()->SetActive(false);
    backend.Step();  // the controller takes its 81 cells
    MatchManager& match = *scene->match;
    MissionManager& mission = *scene->mission;
    if (match.m_ListBoard.size() != 81 || !match.StartGame(options.stage)) {
        result.error = "stage " + std::to_string(options.stage) + " does not start";
        return result;
    }
    backend.StepSeconds(kGoalPopupSeconds);
    // Closing the goal popup starts play.
    if (match.m_MatchState == MatchState::PrepareGame) match.TutorialCheck();

    Bot bot(options.bot, options.seed);
    std::size_t nextListed = 0;
    result.outcome = Outcome::Stopped;
    auto settle = [&](const std::string& when) {
        if (StepWhile(backend, [&] { return !Idle(match) && !Ended(match); }, options.settleSeconds)) return true;
        result.outcome = Outcome::Hang;
        result.error = "the board did not come to rest within " + std::to_string(options.settleSeconds) + " s " + when;
        return false;
    };
    if (!settle("at the start")) return Finish(result, match, mission, backend);
    for (int number = 1;; ++number) {
        if (Ended(match)) {
            if (match.m_MatchState == MatchState::GameFail) {
                result.outcome = Outcome::Failed;
            } else if (StepWhile(backend, [&] { return match.m_MatchState != MatchState::GameClear; },
                                 options.settleSeconds)) {
                // Bonus time has turned the moves left into score.
                result.outcome = Outcome::Cleared;
            } else {
                result.outcome = Outcome::Hang;
                result.error = "bonus time did not end within " + std::to_string(options.settleSeconds) + " s";
            }
            break;
        }
        if (number > options.maxMoves) {
            result.outcome = Outcome::Hang;
            result.error = "the stage did not end within " + std::to_string(options.maxMoves) + " moves";
            break;
        }
        std::optional<Move> move;
        if (options.moves) {
            if (nextListed < options.moves->size()) move = (*options.moves)[nextListed++];
        } else {
            move = bot.Choose(match, mission);
        }
        if (!move) break;  // the list ran out, or no swap stays
        MoveReport report;
        report.number = number;
        report.move = *move;
        Board* a = match.GetBoard(move->x1, move->y1);
        Board* b = match.GetBoard(move->x2, move->y2);
        if (a != nullptr && b != nullptr && a->m_Item && b->m_Item) {
            Item::Swap_A = a->m_Item.get();
            Item::Swap_B = b->m_Item.get();
            match.Switching(a->m_Item.get(), b->m_Item.get());
            // A swap that stays leaves Wait when its motion ends; one that slides back stays.
            StepWhile(backend, [&] { return match.IsSwitching(); }, kSwapSeconds);
            report.kept = !Idle(match);
        }
        if (!settle("after move " + std::to_string(number))) break;
        result.movesPlayed += report.kept ? 1 : 0;
        if (onMove) {
            report.score = match.GameScore;
            report.movesLeft = match.m_CSD ? match.m_CSD->limit_Move : 0;
            report.goals = mission.List_MsInfo_PC;
            onMove(report);
        }
    }
    return Finish(result, match, mission, backend);
}

std::optional<std::vector<Move>> ReadMoves(const std::string& text, std::string* error) {
    std::vector<Move> moves;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        // Four cell coordinates 0-8, each checked before any arithmetic.
        std::optional<int> c[4];
        const bool complete = words.size() == 4;
        for (std::size_t i = 0; complete && i < 4; ++i) c[i] = engine::ParseNumber<int>(words[i], 0, Stage::LineCount - 1);
        const bool onBoard = complete && c[0] && c[1] && c[2] && c[3];
        const Move m = onBoard ? Move{*c[0], *c[1], *c[2], *c[3]} : Move{};
        const bool neighbours = onBoard && std::abs(m.x1 - m.x2) + std::abs(m.y1 - m.y2) == 1;
        if (!neighbours) {
            if (error != nullptr) {
                *error = "line " + std::to_string(number) + ": expected \"x1 y1 x2 y2\" naming two neighbouring cells 0-8";
            }
            return std::nullopt;
        }
        moves.push_back(m);
    }
    return moves;
}

std::string FormatMove(const MoveReport& report) {
    std::ostringstream out;
    out << "move " << report.number << ": (" << report.move.x1 << "," << report.move.y1 << ")-(" << report.move.x2 << ","
        << report.move.y2 << ") " << (report.kept ? "kept" : "slid back") << " score " << report.score << " moves left "
        << report.movesLeft << " goals";
    for (const MissionInfo& g : report.goals) out << " " << engine::EnumName(g.kind) << ":" << std::max(g.count, 0);
    return out.str();
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Cleared: return "cleared";
        case Outcome::Failed: return "failed";
        case Outcome::Stopped: return "stopped";
        case Outcome::LoadError: return "load error";
        case Outcome::Hang: return "hang";
    }
    return "?";
}

std::string FormatResult(const Result& result) {
    std::ostringstream out;
    out << "result: " << OutcomeName(result.outcome);
    if (result.outcome == Outcome::Failed) out << " (" << engine::EnumName(result.failType) << ")";
    out << " score " << result.score << " stars " << result.stars << " moves left " << result.movesLeft;
    if (!result.error.empty()) out << " error: " << result.error;
    return out.str();
}

}  // namespace player
