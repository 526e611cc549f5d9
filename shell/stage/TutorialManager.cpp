/*
 * Runs a stage's tutorial overlay page by page. Tutorial_Start copies the matching pages into
 * List_CurrentInfo, and Tutorial_Set shows the one at CurrentInfoIndex with its talk box, mask
 * windows, arrow, finger and buttons. Next, a piece switch and Tutorial_End lead through
 * StartPageEnd to Co_PageEnd, which clears the page, waits for the match to reach Wait or Clear
 * and shows the next. Tutorial_Init(true) clears the page alone, Tutorial_Init(false) the whole
 * run. List_Mask, m_Raised and m_TouchPoints hold what the current page put up, so that
 * Tutorial_Init can undo it.
 */
#include "shell/stage/TutorialManager.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Recorder.h"
#include "platform/layout/UILayout.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIMask.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/TableDataManager.h"

namespace {
constexpr float kTalkBoxStartX = -700.0f;
constexpr float kTalkBoxOutY = -1000.0f;
const engine::Vector3 kButtonLeft(-130.0f, -105.0f, 0.0f);
const engine::Vector3 kButtonRight(130.0f, -105.0f, 0.0f);
// Indexed by the value of CharactorPosition: Left, Center, Right.
constexpr float kCharacterX[] = {-202.0f, -22.0f, 202.0f};
constexpr float kArrowGap = 50.0f;
constexpr float kArrowBob = 20.0f;

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}

std::string Text(int id) {
    return TableDataManager::Instance()->GetLocalizeText(id);
}

void SetButtonText(engine::GameObject* button, int id) {
    if (button == nullptr) return;
    if (auto* label = button->GetComponentInChildren<engine::UILabel>(true)) {
        label->textId = -1;
        label->SetText(Text(id));
    }
}

}  // namespace

void TutorialManager::Register() {
    engine::Methods::Register("OnClick_Next", &TutorialManager::OnClick_Next);
    engine::Methods::Register("OnClick_Skip", &TutorialManager::OnClick_Skip);
}

void TutorialManager::Awake() { Instance = this; }

void TutorialManager::Start() {
    // Pages move the character sideways only, so its height from the layout is kept here for
    // Tutorial_Set.
    if (Character) originalCharPosY = Character->transform()->localPosition.y;
}

void TutorialManager::OnDestroy() {
    // The SwitchingApply handler captures this and must not outlive the object.
    Unsubscribe();
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::Tutorial_Stage_Init() {
    engine::RecordCall("TutorialManager", "Tutorial_Stage_Init");
    // Tutorial_Start does not reset the index itself, so a stage has to begin from here or after
    // Tutorial_Init(false) to show its first page.
    CurrentInfoIndex = 0;
}

// Both page bounds are inclusive: 0 to 2 takes pages 0, 1 and 2. They are shown in the order of
// List_TutoInfo, not sorted by number. The result is false when the stage has no page in the
// range, and nothing is shown then.
bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    engine::RecordCall("TutorialManager", "Tutorial_Start");
    List_CurrentInfo.clear();
    for (const TutorialInfo& page : List_TutoInfo) {
        if (page.m_Stage == stage && page.m_Page >= start_page && page.m_Page <= end_page) {
            List_CurrentInfo.push_back(page);
        }
    }
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set(List_CurrentInfo);
    return true;
}

// The pointer leads into List_TutoInfo, so it holds only until that list changes; null means there
// is no such page.
TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) {
    for (TutorialInfo& info : List_TutoInfo) {
        if (info.m_Stage == stage && info.m_Page == page) return &info;
    }
    return nullptr;
}

// Converts a board position to the overlay's local space, by way of the HUD's space. The depth is
// dropped so that the result lies in the overlay's plane.
engine::Vector3 TutorialManager::ToRoot(const engine::Vector3& world) const {
    engine::Vector3 p = UI_ThreeMatch::BoardToHud(world);
    if (Root) p = Root->transform()->InverseTransformPoint(p);
    p.z = 0.0f;
    return p;
}

void TutorialManager::RaiseInFront(engine::GameObject* obj) {
    if (obj == nullptr || !Root) return;
    engine::Transform* t = obj->transform();
    engine::Vector3 pos = t->position();
    // The old depth is noted before the move, because Tutorial_Init needs it to put the object
    // back. Only z changes, so the object stays at its place on the screen.
    m_Raised.push_back({obj, pos.z});
    pos.z = Root->transform()->position().z - 1.0f;
    t->SetPosition(pos);
}

// Takes a window from the pool and notes it in List_Mask for its return. Null comes back when the
// prefab, the root or the pool is absent; the callers ignore the result and go on with the page.
engine::GameObject* TutorialManager::NewWindow(const engine::Vector3& localPos, const engine::Vector2& size) {
    ObjectPool* pool = ObjectPool::Instance;
    if (!PF_Mask || !Root || pool == nullptr) return nullptr;
    // The windows cut the dimmer, which lies on the overlay's origin.
    engine::GameObject* window = pool->GetObject(PF_Mask.get(), (Dim ? Dim : Root)->transform());
    window->transform()->localScale = engine::Vector3::one();
    window->transform()->localPosition = localPos;
    if (auto* mask = window->GetComponent<engine::UIMaskWindow>()) {
        // Build comes after the size is set, since a pooled window may still carry the size of an
        // earlier page.
        mask->size = size;
        mask->Build();
    }
    List_Mask.emplace_back(window);
    return window;
}

// The first entry that matches stage, page and index decides: its Obj if set, otherwise its Path
// below the HUD or below a popup. WorldMap and CarPort targets are not looked up and give null.
engine::GameObject* TutorialManager::FindTarget(const TutorialInfo& page, const TargetInfo& t) const {
    if (t.type != UIType::ThreeMatch && t.type != UIType::Popup) return nullptr;
    for (const TutorialTarget& target : List_Tutorial_Target) {
        if (target.Stage != page.m_Stage || target.Page != page.m_Page || target.Index != t.index) continue;
        if (target.Obj) return target.Obj.get();
        if (t.type == UIType::ThreeMatch) {
            if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) {
                return engine::UILayout::FindObject(hud->gameObject(), target.Path);
            }
        } else {
            // The path does not say which popup it belongs to, so the first popup in list order
            // that contains it wins.
            for (const engine::Ref<engine::GameObject>& popup : Popup_Manager::INSTANCE()->popup_list) {
                if (!popup) continue;
                if (engine::Transform* found = popup->transform()->Find(target.Path)) return found->gameObject();
            }
        }
        return nullptr;
    }
    return nullptr;
}

void TutorialManager::Tutorial_Set(const std::vector<TutorialInfo>& list) {
    engine::RecordCall("TutorialManager", "Tutorial_Set");
    // An index past the last page is the normal end of the run; Co_PageEnd also uses it to end
    // early.
    if (CurrentInfoIndex >= static_cast<int>(list.size())) {
        Tutorial_Init(false);
        return;
    }
    // CurrentInfo points into the list that was passed in, so that list has to stay alive and
    // unchanged while the page is up. Both callers pass List_CurrentInfo.
    CurrentInfo = &list[static_cast<std::size_t>(CurrentInfoIndex)];
    const TutorialInfo& page = *CurrentInfo;
    // The index now names the next page, which the test for the last page further down relies on.
    CurrentInfoIndex += 1;
    isTutorial = true;
    m_Ending = false;
    SetShown(Root.get(), true);
    SoundManager::Instance()->PlayEffect("popup", false, 1.0f);

    if (TalkBox) {
        engine::Transform& t = *TalkBox->transform();
        // The slide that moved the box out at the end of the previous page must not pull on the
        // new position.
        engine::Tween::Kill(t);
        t.localPosition = engine::Vector3(kTalkBoxStartX, page.m_TalkBox_Hight, 0.0f);
        engine::Tween::DOLocalMoveX(t, 0.0f, 0.15f).SetEase(engine::Ease::OutSine);
    }
    if (TalkText) {
        TalkText->textId = -1;
        TalkText->SetText(Text(page.m_TextTableIndex));
    }
    if (Character) {
        // The page file may give the position as any integer, so it is clamped to the three
        // entries of kCharacterX.
        const int at = std::clamp(static_cast<int>(page.m_CharacterPosition), 0, 2);
        Character->transform()->localPosition = engine::Vector3(kCharacterX[at], originalCharPosY, 0.0f);
        // On the right the character is mirrored by a negative x scale.
        Character->transform()->localScale =
            engine::Vector3(page.m_CharacterPosition == CharactorPosition::Right ? -1.0f : 1.0f, 1.0f, 1.0f);
    }

    // Both loops below add to this list, cells first. Its size then decides the finger's motion,
    // whether Next is shown and whether a switch ends the page.
    m_TouchPoints.clear();
    const MatchManager* match = MatchManager::Instance;
    for (const BoardInfo& b : page.List_MaskBoard) {
        const int x = static_cast<int>(b.coordinate.x);
        const int y = static_cast<int>(b.coordinate.y);
        Board* cell = match != nullptr ? match->GetBoard(x, y) : nullptr;
        if (cell == nullptr) {
            engine::Log::Error("TutorialManager: page " + std::to_string(page.m_Page) + " of stage " +
                               std::to_string(page.m_Stage) + " names no cell at (" + std::to_string(x) + ", " +
                               std::to_string(y) + ")");
            continue;
        }
        const engine::Vector3 centre = ToRoot(cell->GetBoardPos());
        // The window is placed by its corner, half a cell from the centre on both axes. addPos.y
        // is subtracted, so a positive value moves the window towards smaller y.
        const engine::Vector3 corner(centre.x - CellSize / 2 + b.addPos.x, centre.y - CellSize / 2 - b.addPos.y, 0.0f);
        NewWindow(corner, engine::Vector2(CellSize, CellSize));
        if (b.touch) {
            if (cell->IsItemExist()) RaiseInFront(cell->m_Item->gameObject());
            // The touch point is the middle of the window, lifted to z -10 for the finger.
            m_TouchPoints.push_back(corner + engine::Vector3(CellSize / 2, CellSize / 2, -10.0f));
        }
    }

    for (const TargetInfo& t : page.List_MaskTarget) {
        engine::GameObject* target = FindTarget(page, t);
        if (target == nullptr) {
            engine::Log::Error("타겟을 찾지 못했습니다.!!");
            continue;
        }
        // HUD and popup targets need no BoardToHud step, unlike the cells above.
        const engine::Vector3 centre =
            Root ? Root->transform()->InverseTransformPoint(target->transform()->position()) : engine::Vector3::zero();
        const engine::Vector3 corner(centre.x - t.bound.x / 2, centre.y - t.bound.y / 2, 0.0f);
        NewWindow(corner, t.bound);
        if (t.touch) {
            RaiseInFront(target);
            m_TouchPoints.push_back(corner + engine::Vector3(t.bound.x / 2, t.bound.y / 2, -10.0f));
        }
        if (t.arrow && Arrow) {
            engine::Transform& a = *Arrow->transform();
            engine::Tween::Kill(a);
            Arrow->SetActive(true);
            const float below = page.m_ArrowBottom ? -1.0f : 1.0f;
            a.localEulerAngles = engine::Vector3(0.0f, 0.0f, page.m_ArrowBottom ? 0.0f : 180.0f);
            // With the centre at y 400, a bound height of 150 and m_ArrowBottom set, the arrow
            // starts at 400 - (75 + 50) = 275 and bobs up to 295. Without m_ArrowBottom it is
            // turned round and mirrored above the target, from 525 down to 505.
            a.localPosition = engine::Vector3(centre.x, centre.y + below * (t.bound.y / 2 + kArrowGap), 0.0f);
            engine::Tween::DOLocalMoveY(a, a.localPosition.y - below * kArrowBob, 0.4f)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    ShowFinger();

    const bool last = CurrentInfoIndex >= static_cast<int>(list.size());
    if (m_TouchPoints.empty()) {
        SetShown(Btn_Next.get(), true);
        if (Btn_Next) Btn_Next->transform()->localPosition = kButtonRight;
        SetButtonText(Btn_Next.get(), last ? LastNextText : NextText);
    } else {
        SetShown(Btn_Next.get(), false);
        // Two points ask for a swipe, so the applied switch ends the page in place of Next. The
        // zero test keeps a second handler from being added.
        if (m_TouchPoints.size() >= 2 && m_Switching == 0) {
            m_Switching = MatchManager::SwitchingApply.Add([this] { Tutorial_End(); });
        }
    }
    SetShown(Btn_Skip.get(), true);
    SetButtonText(Btn_Skip.get(), SkipText);
    // Skip takes the right-hand place when Next is hidden, so Next's state has to be settled
    // before this.
    SetBtnPostion(Btn_Skip.get(), Btn_Next && Btn_Next->activeSelf());

    // A page without seeds leaves the board's current seed list untouched.
    if (!page.List_Seed.empty()) {
        Board::isTutorialSeed = true;
        Board::List_Seed = page.List_Seed;
    }
}

// Hides the finger without touch points, rests it on a single one and loops it between the first
// two otherwise. Further points are not used.
void TutorialManager::ShowFinger() {
    m_FingerSeq.Kill();
    if (!Finger) return;
    engine::Transform& f = *Finger->transform();
    auto* sprite = Finger->GetComponent<engine::UISprite>();
    if (m_TouchPoints.empty()) {
        Finger->SetActive(false);
        return;
    }
    Finger->SetActive(true);
    f.localPosition = m_TouchPoints[0];
    if (sprite != nullptr) sprite->SetColor(engine::Color::white());
    if (m_TouchPoints.size() < 2) return;
    // From the first point to the second, fading at the end, again and again.
    const engine::Vector3 from = m_TouchPoints[0];
    const engine::Vector3 to = m_TouchPoints[1];
    // The looping callback can fire after the finger is destroyed, so it captures Refs and tests
    // them.
    engine::Ref<engine::UISprite> shown(sprite);
    engine::Ref<engine::GameObject> finger = Finger;
    m_FingerSeq = engine::Sequence::Create();
    m_FingerSeq
        .AppendCallback([finger, shown, from] {
            if (finger) finger->transform()->localPosition = from;
            if (shown) shown->SetColor(engine::Color::white());
        })
        .Append(engine::Tween::DOLocalMove(f, to, 1.0f).SetEase(engine::Ease::Linear));
    // The fade starts as the 1 s move ends and lasts 0.2 s, so one round takes 1.2 s. The callback
    // at the start of the next round restores place and colour.
    if (sprite != nullptr) m_FingerSeq.Insert(1.0f, engine::Tween::DOFade(*sprite, 0.0f, 0.2f));
    m_FingerSeq.SetLoops(-1);
}

void TutorialManager::SetBtnPostion(engine::GameObject* obj, bool index) {
    if (obj != nullptr) obj->transform()->localPosition = index ? kButtonLeft : kButtonRight;
}

void TutorialManager::Unsubscribe() {
    // Zero stands for no subscription, which makes repeated calls harmless.
    if (m_Switching != 0) MatchManager::SwitchingApply.Remove(m_Switching);
    m_Switching = 0;
}

// With pageinit true the run's state survives and only the page's visuals are cleared; with false
// the page list, the index and any pending page end go as well.
void TutorialManager::Tutorial_Init(bool pageinit) {
    engine::RecordCall("TutorialManager", "Tutorial_Init");
    if (!pageinit) {
        List_CurrentInfo.clear();
        CurrentInfo = nullptr;
        CurrentInfoIndex = 0;
        isTutorial = false;
        m_Ending = false;
        StopCoroutine(m_End);
        const MatchManager* match = MatchManager::Instance;
        const GameRoot* game = GameRoot::Instance;
        // The event is logged only for a stage that has never been cleared.
        if (match != nullptr && game != nullptr && game->m_GameData.SSD_GetData(match->m_StageIndex).TotalClearCnt == 0) {
            const bool first = game->m_GameData.GamePlayFirst;
            Analytics::Instance()->logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                                            first ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user,
                                            first ? "tutorial" : "Tutorial", match->m_StageIndex);
        }
    }
    Unsubscribe();
    SetShown(Root.get(), false);
    SetShown(Btn_Skip.get(), false);
    SetShown(Btn_Next.get(), false);
    if (Arrow) engine::Tween::Kill(*Arrow->transform());
    SetShown(Arrow.get(), false);
    m_FingerSeq.Kill();
    SetShown(Finger.get(), false);
    // Between two pages isTutorial is still true and this is skipped; it runs when the whole
    // tutorial is over, or when StopForRestart has cleared the flag beforehand.
    if (!isTutorial) {
        if (MatchManager* match = MatchManager::Instance) match->ShowGravity();
    }
    for (const engine::Ref<engine::GameObject>& window : List_Mask) {
        if (window && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(window.get());
    }
    List_Mask.clear();
    // What the page raised in front of the overlay goes back to where it was drawn and touched.
    for (const Raised& r : m_Raised) {
        if (!r.obj) continue;
        engine::Vector3 pos = r.obj->transform()->position();
        pos.z = r.z;
        r.obj->transform()->SetPosition(pos);
    }
    m_Raised.clear();
    m_TouchPoints.clear();
}

void TutorialManager::StartPageEnd() {
    // A second press or switch during the closing wait is ignored, so one page cannot advance the
    // run twice.
    if (!isTutorial || m_Ending) return;
    m_Ending = true;
    Unsubscribe();
    m_End = StartCoroutine(Co_PageEnd());
}

void TutorialManager::Tutorial_End() {
    engine::RecordCall("TutorialManager", "Tutorial_End");
    StartPageEnd();
}

void TutorialManager::OnClick_Next() {
    engine::RecordCall("TutorialManager", "OnClick_Next");
    StartPageEnd();
}

engine::Co TutorialManager::Co_PageEnd() {
    if (TalkBox) engine::Tween::DOLocalMoveY(*TalkBox->transform(), kTalkBoxOutY, 0.1f).SetEase(engine::Ease::Linear);
    // The stage this page belongs to; a new play of it (or another stage) ends the wait.
    const MatchManager* match = MatchManager::Instance;
    // The stage data's address serves only as an identity to compare and is never dereferenced, so
    // it may outlive the data.
    const void* play = match != nullptr ? match->m_CSD.get() : nullptr;
    co_await engine::WaitForSeconds(0.2f);
    // The 0.2 s wait covers the talk box's 0.1 s exit. The overlay is gone from here on, and the
    // board stays visible while the match finishes its steps.
    Tutorial_Init(true);
    for (;;) {
        match = MatchManager::Instance;
        if (match == nullptr || match->m_CSD.get() != play) {
            StopForRestart();
            co_return;
        }
        // Once the stage is cleared no further page should appear. Tutorial_Set ends the run when
        // the index is not below the list's size, which 99 ensures for up to 99 pages.
        if (match->m_StepType == StepType::Clear) CurrentInfoIndex = 99;
        if (match->m_StepType == StepType::Wait || match->m_StepType == StepType::Clear) break;
        co_await engine::NextFrame();
    }
    m_Ending = false;
    Tutorial_Set(List_CurrentInfo);
}

void TutorialManager::OnClick_Skip() {
    engine::RecordCall("TutorialManager", "OnClick_Skip");
    Tutorial_Init(false);
}

// Drops the run without the analytics event of Tutorial_Init(false). Co_PageEnd calls it when the
// play has changed under its wait.
void TutorialManager::StopForRestart() {
    StopCoroutine(m_End);
    m_Ending = false;
    // The flag is read before it is cleared, to tell whether there is anything on screen to tidy
    // up.
    const bool showing = isTutorial;
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
    if (showing || !List_Mask.empty()) Tutorial_Init(true);
}
