/*
 * Runs a text scenario against the live game: it waits, taps, drags, changes state and checks what
 * the screen shows. Load has Parse split and check the whole text before anything runs, so Step
 * and Expect can index a command's words without counting them again. Update then carries out the
 * commands in order, several in one call when they finish at once, and stops at the first one that
 * needs more time. It has to be called once a frame, because frame waits and the press and release
 * of a pointer are counted in calls. The first failure, or the end of the list, finishes the
 * scenario and asks the engine to quit.
 */
#include "app/ScenarioPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/StageItemManager.h"
#include "meta/map/ScrollStageItem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITree.h"
#include "platform/ui/UIWidget.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

// Words of a line; "quoted text" is one word. False when a quote is not closed.
bool Split(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A '#' starts a comment only where a word would begin: in "a#b" it is part of the word,
        // and inside quotes it is plain text.
        if (i >= line.size() || line[i] == '#') break;
        // A quote opens a quoted word only at the start of a word, and the closing quote ends it
        // even without a space after it, so "ab"cd gives the two words ab and cd.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A plain word runs up to the next space, tab or carriage return; ending at the carriage
        // return keeps files with Windows line ends from leaving one on the last word.
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// True when the whole of s is a number within lo to hi, both included. An empty word fails because
// strtod consumes nothing, "5x" fails on the rest after the 5, and "nan" fails because its
// comparisons are false.
bool Number(const std::string& s, double lo, double hi, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0' && out >= lo && out <= hi;
}

// What is wrong with a command's words, empty when nothing is.
std::string Check(const std::vector<std::string>& w) {
    // The list must hold at least the verb; Parse calls this for lines with words only.
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    // Takes the parsed value that Number hands back; here just its true or false matters, and the
    // commands convert their words again when they run.
    double v = 0.0;
    if (verb == "wait") {
        if (n < 2) return "wait needs frames, seconds, popup, scene or idle";
        const std::string& what = w[1];
        // Idle is the one wait without a value, so it is settled before the test for three words.
        if (what == "idle") return n == 2 ? "" : "wait idle takes nothing more";
        if (n != 3) return "wait " + what + " needs one value";
        if (what == "frames") return Number(w[2], 1, 1e6, v) ? "" : "frames is a whole number from 1";
        if (what == "seconds") return Number(w[2], 0, 3600, v) ? "" : "seconds is a number from 0 to 3600";
        if (what == "popup") return Number(w[2], 0, 44, v) ? "" : "a popup index is 0 to 44";
        if (what == "scene") return "";
        return "unknown wait \"" + what + "\"";
    }
    if (verb == "tap") {
        // The word count tells the two forms apart: "tap stage 12" means a map button, while "tap
        // stage" with two words is the path of an object called stage. Step uses the same count.
        if (n == 3 && w[1] == "stage") return Number(w[2], 1, 100000, v) ? "" : "a stage is a number from 1";
        return n == 2 ? "" : "tap needs a widget path or stage N";
    }
    if (verb == "drag") {
        if (n != 5) return "drag needs two cells: x1 y1 x2 y2";
        // The range is all that is checked. Unlike the move lists of the headless player, the two
        // cells need not be neighbours; the game decides what such a drag does.
        for (std::size_t i = 1; i < 5; ++i) {
            if (!Number(w[i], 0, 8, v)) return "cell coordinates are 0 to 8";
        }
        return "";
    }
    if (verb == "screenshot") return n == 2 ? "" : "screenshot needs a file";
    if (verb == "tree") return n <= 2 ? "" : "tree takes at most a path";
    if (verb == "quit") return n == 1 ? "" : "quit takes nothing more";
    if (verb == "end") return n == 2 && (w[1] == "clear" || w[1] == "fail") ? "" : "end needs clear or fail";
    if (verb == "push") return n == 2 && Number(w[1], 0, 44, v) ? "" : "push needs a popup index 0 to 44";
    // The upper limit is the largest 32-bit signed integer, since the value is stored through
    // SetInt.
    if (verb == "save") return n == 3 && Number(w[2], 0, 2147483647.0, v) ? "" : "save needs a key and a whole number";
    if (verb == "network") return n == 2 && (w[1] == "on" || w[1] == "off") ? "" : "network needs on or off";
    if (verb == "expect") {
        if (n == 3 && w[1] == "popup") return Number(w[2], 0, 44, v) ? "" : "a popup index is 0 to 44";
        if (w[1] == "stage") {
            if (n < 4 || !Number(w[2], 1, 100000, v)) return "expect stage needs a stage number from 1";
            if (n == 5 && w[3] == "stars") return Number(w[4], 0, 3, v) ? "" : "stars are 0 to 3";
            for (const char* state : {"open", "locked", "highlighted", "visible"}) {
                if (n == 4 && w[3] == state) return "";
            }
            return "expect stage N needs stars K, open, locked, highlighted or visible";
        }
        if (n == 4 && (w[2] == "text" || w[2] == "sprite")) return "";
        if (n == 3) {
            for (const char* state : {"shown", "hidden", "visible", "enabled", "disabled"}) {
                if (w[2] == state) return "";
            }
        }
        return "expect needs PATH text \"...\", PATH sprite NAME, PATH shown|hidden|visible|enabled|disabled, or popup N";
    }
    return "unknown command \"" + verb + "\"";
}

const Popup_Manager* Popups() { return engine::FindObjectOfType<Popup_Manager>(true); }

// Index of the popup on top, or -1 when there is no manager or no open popup. Check admits 0 to
// 44, so -1 can never satisfy a wait or an expectation.
int TopPopup() {
    const Popup_Manager* p = Popups();
    return p != nullptr && !p->popup_stack.empty() ? p->popup_stack.back() : -1;
}

// The world map's button that shows stage n (1-based) now, null when no shown row holds it.
ScrollStageItem* StageButton(int n) {
    // Stage numbers in a scenario start at 1 and StageIndex at 0, so stage 12 is looked up as
    // index 11. The pointer returned is borrowed from the list, not owned.
    for (const auto& button : StageItemManager::Instance()->TotalStageList) {
        if (button && button->Data != nullptr && button->Data->StageIndex() == n - 1 &&
            button->gameObject()->activeInHierarchy()) {
            return button.get();
        }
    }
    return nullptr;
}

}  // namespace

bool ScenarioPlayer::Parse(const std::string& text, const std::string& source, std::vector<Command>& out) {
    out.clear();
    // A faulty line clears this but does not stop the loop, so one run reports the faults of all
    // lines; out then holds just the lines that passed.
    bool ok = true;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++line;
        Command c;
        c.line = line;
        if (!Split(text.substr(start, end - start), c.words)) {
            engine::Log::Error(source + ":" + std::to_string(line) + ": a quote is not closed");
            ok = false;
        } else if (!c.words.empty()) {
            const std::string what = Check(c.words);
            if (!what.empty()) {
                engine::Log::Error(source + ":" + std::to_string(line) + ": " + what);
                ok = false;
            } else {
                out.push_back(std::move(c));
            }
        }
        start = end + 1;
    }
    return ok;
}

bool ScenarioPlayer::Load(const std::string& text, const std::string& source) {
    m_Source = source;
    m_Next = 0;
    m_Finished = m_Failed = false;
    return Parse(text, source, m_Commands);
}

// Returns false so that a step can end with "return Fail(...)": Update then leaves at once, and
// m_Finished keeps later calls from running the command again.
bool ScenarioPlayer::Fail(const Command& c, const std::string& what) {
    engine::Log::Error("scenario " + m_Source + ":" + std::to_string(c.line) + ": " + what);
    m_Failed = true;
    m_Finished = true;
    engine::Engine::Quit();
    return false;
}

void ScenarioPlayer::Update() {
    while (!m_Finished && m_Next < m_Commands.size()) {
        const Command& c = m_Commands[m_Next];
        // The counters are cleared once per command, on its first call. Step relies on m_Phase
        // being 0 there and on all of them keeping their values between the calls that follow.
        if (!m_Started) {
            m_Started = true;
            m_Frames = 0;
            m_Seconds = 0.0f;
            m_Phase = 0;
        }
        // False means the command goes on in the next call, or has failed; either way m_Next stays
        // on it.
        if (!Step(c)) return;
        m_Started = false;
        ++m_Next;
    }
    // Skipped after a failure, and after the first pass through here, so the result is logged
    // once. A scenario without commands passes on the first call.
    if (!m_Finished) {
        m_Finished = true;
        engine::Log::Info("scenario " + m_Source + ": passed");
        engine::Engine::Quit();
    }
}

// Counts the time a condition has been waited for and fails the command past timeoutSeconds.
// Unscaled time is used so that the limit still runs out while the game's time scale is zero.
bool ScenarioPlayer::Waiting(const Command& c) {
    m_Seconds += engine::Time::unscaledDeltaTime();
    if (m_Seconds <= timeoutSeconds) return true;
    std::string what = "gave up waiting for";
    for (std::size_t i = 1; i < c.words.size(); ++i) what += " " + c.words[i];
    // For a popup or a scene the message adds what was found instead, for example "gave up waiting
    // for popup 3 (on top: -1)".
    if (c.words[1] == "popup") what += " (on top: " + std::to_string(TopPopup()) + ")";
    if (c.words[1] == "scene") what += " (loaded: \"" + engine::SceneManager::activeSceneName() + "\")";
    return Fail(c, what);
}

bool ScenarioPlayer::Step(const Command& c) {
    const std::string& verb = c.words[0];
    if (verb == "wait") {
        const std::string& what = c.words[1];
        if (what == "frames") {
            if (m_Phase == 0) {
                m_Phase = 1;
                m_Frames = std::atoi(c.words[2].c_str());
            }
            // "wait frames 2" gives 1, 0 and then -1 on three calls, so the next command starts
            // two frames after this one began.
            return --m_Frames < 0;
        }
        if (what == "seconds") {
            // The first call adds nothing, because its delta time belongs to the frame before the
            // command began. "wait seconds 0" therefore passes at once.
            if (m_Phase++ > 0) m_Seconds += engine::Time::unscaledDeltaTime();
            return m_Seconds >= static_cast<float>(std::atof(c.words[2].c_str()));
        }
        bool done = false;
        if (what == "popup") {
            done = TopPopup() == std::atoi(c.words[2].c_str());
        } else if (what == "scene") {
            // The name alone is not enough: while a load is pending the active scene may be about
            // to be replaced.
            done = engine::SceneManager::activeSceneName() == c.words[2] && !engine::SceneManager::loadPending();
        } else if (what == "idle") {
            const MatchManager* m = MatchManager::Instance;
            const StageRunner* runner = engine::FindObjectOfType<StageRunner>();
            const UI_ThreeMatch* hud = UI_ThreeMatch::Instance;
            bool landed = true;  // every goal picture in the air has reached its slot
            if (hud != nullptr) {
                for (int n : hud->MissionCount) landed = landed && n == 0;
            }
            // The step is Wait during a swap's motion as well, hence the separate IsSwitching
            // test. A missing HUD or stage runner does not hold up the wait, but a missing match
            // or stage does.
            done = m != nullptr && m->m_CSD && m->m_MatchState == MatchState::Playing &&
                   m->m_StepType == StepType::Wait && !m->IsSwitching() && !m->SpecialEffect && landed &&
                   (runner == nullptr || runner->IsPlaying());
        }
        // Tested before the time is counted, so a condition that comes true in the very last frame
        // still passes.
        if (done) return true;
        // The result can be dropped: still waiting and given up both mean that this command is not
        // done, and Fail has already recorded the second.
        Waiting(c);
        return false;
    }
    if (verb == "tap") {
        if (m_Phase == 0) {
            const bool stage = c.words.size() == 3;
            engine::GameObject* go = nullptr;
            if (stage) {
                ScrollStageItem* button = StageButton(std::atoi(c.words[2].c_str()));
                go = button != nullptr ? button->gameObject() : nullptr;
                if (go == nullptr) return Fail(c, "no map button shows stage " + c.words[2]);
            } else {
                go = engine::GameObject::Find(c.words[1]);
            }
            if (go == nullptr) return Fail(c, "no shown object \"" + c.words[1] + "\"");
            // The point is kept in m_From and used again for the release, so both land on the same
            // spot even if the object moves in between.
            if (!engine::UITree::ScreenPoint(go, m_From)) return Fail(c, "no camera draws \"" + c.words[1] + "\"");
            engine::InputEvents::PostPointer(engine::InputEventType::PointerDown, m_From);
        } else if (m_Phase == 1) {
            engine::InputEvents::PostPointer(engine::InputEventType::PointerUp, m_From);
        }
        // Three calls in all: press at phase 0, release at phase 1, and nothing but the return of
        // true at phase 2.
        return m_Phase++ >= 2;  // the release is delivered before the next command runs
    }
    if (verb == "drag") {
        if (m_Phase == 0) {
            const MatchManager* m = MatchManager::Instance;
            const GameManager* game = GameManager::Instance;
            // The cells are projected with the match camera when the game has one, else with the
            // main camera; the wrong camera would put the pointer beside the cells.
            const engine::Camera* cam = game != nullptr && game->MatchCamera ? game->MatchCamera.get()
                                                                             : engine::Camera::main();
            if (m == nullptr || cam == nullptr) return Fail(c, "there is no board to drag on");
            const Board* a = m->GetBoard(std::atoi(c.words[1].c_str()), std::atoi(c.words[2].c_str()));
            const Board* b = m->GetBoard(std::atoi(c.words[3].c_str()), std::atoi(c.words[4].c_str()));
            if (a == nullptr || b == nullptr) return Fail(c, "no such cell");
            const engine::Vector3 sa = cam->WorldToScreenPoint(a->transform()->position());
            const engine::Vector3 sb = cam->WorldToScreenPoint(b->transform()->position());
            // Both ends are worked out before the press, so the drag's path stays fixed whatever
            // the board does meanwhile.
            m_From = engine::Vector2(sa.x, sa.y);
            m_To = engine::Vector2(sb.x, sb.y);
            engine::InputEvents::PostPointer(engine::InputEventType::PointerDown, m_From);
        } else if (m_Phase == 1) {
            engine::InputEvents::PostPointer(engine::InputEventType::PointerMove, m_To);
        } else if (m_Phase == 2) {
            engine::InputEvents::PostPointer(engine::InputEventType::PointerUp, m_To);
        }
        // One event a call: press, move, release, then a fourth call that lets the release through
        // before the next command.
        return m_Phase++ >= 3;
    }
    if (verb == "screenshot") {
        // A screenshot function that was never set fails the command just like one that returns
        // false.
        if (!screenshot || !screenshot(c.words[1])) return Fail(c, "could not write " + c.words[1]);
        std::printf("scenario: screenshot %s\n", c.words[1].c_str());
        return true;
    }
    if (verb == "tree") {
        if (c.words.size() == 2) {
            engine::GameObject* go = engine::GameObject::Find(c.words[1]);
            if (go == nullptr) return Fail(c, "no shown object \"" + c.words[1] + "\"");
            std::printf("%s", engine::UITree::Dump(go).c_str());
        } else {
            for (engine::UIRoot* root : engine::UIRoot::all()) {
                std::printf("%s", engine::UITree::Dump(root->gameObject()).c_str());
            }
        }
        // Standard output may be buffered; flushing puts the dump out before whatever the next
        // commands do, a quit included.
        std::fflush(stdout);
        return true;
    }
    if (verb == "end") {
        MatchManager* m = MatchManager::Instance;
        if (m == nullptr || !m->m_CSD || m->m_MatchState != MatchState::Playing) return Fail(c, "no stage in play");
        if (c.words[1] == "clear") {
            // The score goes up to the third star's threshold before the state changes, so
            // whatever the clear sets off already reads it. The state goes to GameClear directly,
            // without asking for bonus time.
            m->GameScore = static_cast<int>(m->m_CSD->scoreStar3);
            m->SetMatchState(MatchState::GameClear);
        } else {
            // Set before the state change, so the failure has its reason by the time GameFail is
            // entered.
            if (MissionManager* mission = MissionManager::Instance) mission->m_FailType = FailType::Limit_Move;
            m->SetMatchState(MatchState::GameFail);
        }
        return true;
    }
    if (verb == "expect") return Expect(c);
    if (verb == "push") {
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        // Popup_Push takes no argument, so the index has to be in place before the call.
        popups->popup_index = std::atoi(c.words[1].c_str());
        popups->Popup_Push();
        return true;
    }
    if (verb == "save") {
        GameRoot* game = GameRoot::Instance;
        if (game == nullptr) return Fail(c, "there is no player save");
        SecurityPlayerPrefs::SetInt(c.words[1], std::atoi(c.words[2].c_str()));
        // Loads the game's data again after the write, since the running game holds its own copy
        // in m_GameData.
        game->m_GameData.LoadData_PlayerPrefs(false);
        return true;
    }
    if (verb == "network") {
        engine::DeviceInfo::SetOnlineOverride(c.words[1] == "on");
        return true;
    }
    if (verb == "quit") {
        // Update adds one more to m_Next after this, which its < test allows for. The commands
        // left are skipped and the scenario counts as passed.
        m_Next = m_Commands.size();
        return true;
    }
    // Check lets through no verb that is not handled above; one added there but not here would end
    // up in this failure.
    return Fail(c, "unknown command");
}

// Looks once and gives its verdict in the same call, without waiting. A state that takes time to
// appear needs a wait command before it.
bool ScenarioPlayer::Expect(const Command& c) {
    if (c.words[1] == "stage") {
        const int n = std::atoi(c.words[2].c_str());
        const std::string& what = c.words[3];
        const ScrollStageItem* button = StageButton(n);
        if (button == nullptr) return Fail(c, "no map button shows stage " + c.words[2]);
        const StageClearState state = button->Data->ClearState();
        if (what == "stars") {
            int shown = 0;
            // Counts the star objects switched on under the button, so this checks what the map
            // shows and not the saved star count.
            for (const auto& star : button->star) shown += star && star->gameObject()->activeSelf() ? 1 : 0;
            if (shown == std::atoi(c.words[4].c_str())) return true;
            return Fail(c, "stage " + c.words[2] + " shows " + std::to_string(shown) + " stars");
        }
        if (what == "open") return state != StageClearState::Inaccessible ? true : Fail(c, "stage " + c.words[2] + " is locked");
        if (what == "locked") return state == StageClearState::Inaccessible ? true : Fail(c, "stage " + c.words[2] + " is open");
        if (what == "highlighted") {
            return button->IsHighlighting() ? true : Fail(c, "stage " + c.words[2] + " is not highlighted");
        }
        // The button's own widget is a bare touch area; its background is what is drawn.
        const engine::UISprite* bg = button->StageBG.get();
        return bg != nullptr && bg->isVisible() ? true : Fail(c, "stage " + c.words[2] + " did not reach the screen");
    }
    if (c.words[1] == "popup") {
        const int want = std::atoi(c.words[2].c_str());
        if (TopPopup() == want) return true;
        return Fail(c, "popup " + std::to_string(want) + " is not on top (on top: " + std::to_string(TopPopup()) + ")");
    }
    const std::string& path = c.words[1];
    const std::string& what = c.words[2];
    engine::GameObject* go = engine::GameObject::Find(path);
    if (go == nullptr) {
        // Hidden objects are not found by path; "hidden" is then what was expected of the
        // object if its parent is shown and holds it.
        const std::size_t slash = path.find_last_of('/');
        // For "A/B" the parent is A and the child B. A path without a slash has no parent to ask,
        // so it fails here even for "hidden".
        engine::GameObject* parent = slash == std::string::npos ? nullptr : engine::GameObject::Find(path.substr(0, slash));
        engine::Transform* t = parent ? parent->transform()->Find(path.substr(slash + 1)) : nullptr;
        // A misspelt name fails too, because the child must exist and be switched off itself.
        if (t != nullptr && what == "hidden" && !t->gameObject()->activeSelf()) return true;
        return Fail(c, "no shown object \"" + path + "\"");
    }
    if (what == "shown") return go->activeSelf() ? true : Fail(c, path + " is hidden");
    if (what == "hidden") return !go->activeSelf() ? true : Fail(c, path + " is shown");
    if (what == "visible") {
        // Stricter than "shown": the object must carry a widget, and the widget must count as
        // visible.
        const auto* w = go->GetComponent<engine::UIWidget>();
        return w != nullptr && w->isVisible() ? true : Fail(c, path + " did not reach the screen");
    }
    if (what == "enabled" || what == "disabled") {
        const auto* b = go->GetComponent<engine::UIButton>();
        if (b == nullptr) return Fail(c, path + " is not a button");
        // One comparison serves both words: for "disabled" the right side is false, so the button
        // must report false.
        return b->isEnabled() == (what == "enabled") ? true : Fail(c, path + " is not " + what);
    }
    if (what == "sprite") {
        const auto* sprite = go->GetComponent<engine::UISprite>();
        if (sprite == nullptr) return Fail(c, path + " is not a sprite");
        if (sprite->spriteName() == c.words[3]) return true;
        return Fail(c, path + " shows the sprite \"" + sprite->spriteName() + "\", not \"" + c.words[3] + "\"");
    }
    // Text is the one form left by now. The match is exact, including case and spaces, which is
    // why the expected text can be given in quotes.
    const auto* label = go->GetComponent<engine::UILabel>();
    if (label == nullptr) return Fail(c, path + " is not a label");
    if (label->text() == c.words[3]) return true;
    return Fail(c, path + " shows \"" + label->text() + "\", not \"" + c.words[3] + "\"");
}
