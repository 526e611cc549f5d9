/*
 * Shows a stage's goals before play and starts the play once the popup closes. MissioninfoSetting
 * fills the rows from the stage and Init sets the texts; Click_MissionPop, the back key or a
 * watched video begins the close, and either that call or Mission_Pop ends in StartPlay. The
 * m_Closing flag links these steps: it is raised when a close begins and cleared by StartPlay, so
 * repeated clicks or a repeated Mission_Pop cannot start the play twice.
 */
#include "shell/stage/MissionPop.h"

#include <algorithm>
#include <string>

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/layout/UILayout.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/TableDataManager.h"

namespace {
// Compared with the top of the popup stack in Click_MissionPop.
constexpr int kNoticePopup = 33;

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}
}  // namespace

void MissionPop::Register() {
    engine::Methods::Register("Mission_Pop", &MissionPop::Mission_Pop);
    engine::Methods::Register("Click_MissionPop", &MissionPop::Click_MissionPop);
    engine::Methods::Register("Click_MoveAdd_AD", &MissionPop::Click_MoveAdd_AD);
}

// Pairs icon i with goal i. With three icons and two goals the third icon is hidden; goals beyond
// the last icon are not shown.
void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& list_info) {
    for (std::size_t i = 0; i < miconlist.size(); ++i) {
        engine::GameObject* icon = miconlist[i].get();
        if (icon == nullptr) continue;
        const bool has = i < list_info.size();
        icon->SetActive(has);
        if (!has) continue;
        if (auto* sprite = icon->GetComponent<engine::UISprite>()) {
            const std::string name = GoalItem::GetMissionSpriteName(list_info[i].kind);
            // A name the atlases lack is replaced by an empty one, so an icon does not keep the
            // picture of an earlier stage.
            sprite->SetSpriteName(engine::SpriteAtlas::Exists(name) ? name : std::string());
        }
        if (auto* label = icon->GetComponentInChildren<engine::UILabel>(true)) {
            label->SetText(std::to_string(list_info[i].count));
        }
    }
}

bool MissionPop::shown() const { return gameObject()->activeSelf(); }

void MissionPop::Bind() {
    // Needed for correctness, not just speed: a second pass would add another MissionMenu to each
    // row and append the rows to missionmenu again.
    if (m_Bound) return;
    m_Bound = true;
    engine::GameObject* root = gameObject();
    title = engine::UILayout::Find<engine::UILabel>(root, "Frame/Title");
    missiontxt = engine::UILayout::Find<engine::UILabel>(root, "Frame/MissionText");
    missionscore = engine::UILayout::Find<engine::UILabel>(root, "Frame/Score");
    m_Frame = engine::UILayout::FindObject(root, "Frame");
    for (int k = 0; k < 4; ++k) {
        const std::string row = "Frame/Rows/Row" + std::to_string(k);
        engine::GameObject* rowObj = engine::UILayout::FindObject(root, row);
        // A row missing from the layout is left out, which moves the later rows down one position.
        // MissioninfoSetting picks rows by position, so all four should be laid out.
        if (rowObj == nullptr) continue;
        auto* menu = rowObj->AddComponent<MissionMenu>();
        // Row k has k + 1 icons: Row2 gets Icon0 to Icon2. An icon that is not found is stored
        // empty, and MissionListSetting skips it.
        for (int i = 0; i <= k; ++i) menu->miconlist.emplace_back(engine::UILayout::FindObject(root, row + "/Icon" + std::to_string(i)));
        missionmenu.emplace_back(menu);
    }
    _AdObj = engine::UILayout::FindObject(root, "Frame/Ad");
    preparAdButton = engine::UILayout::Find<engine::UIButton>(root, "Frame/Ad/Button");
}

void MissionPop::MissioninfoSetting(const Stage& stage) {
    engine::RecordCall("MissionPop", "MissioninfoSetting");
    Bind();
    m_Goals = stage.missionInfo;
    m_Closing = false;
    SetShown(missionscore ? missionscore->gameObject() : nullptr, false);
    // All rows are hidden first, since the popup is reused and the last stage may have used a
    // different row.
    for (const engine::Ref<MissionMenu>& row : missionmenu) SetShown(row ? row->gameObject() : nullptr, false);
    // Besides reporting the problem, the return protects the row choice below, where a size of 0
    // minus 1 would wrap to a huge index.
    if (stage.missionInfo.empty()) {
        engine::Log::Error("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    if (stage.missionType == MissionType::Score) {
        if (missionscore) {
            missionscore->SetText(std::to_string(stage.missionInfo.front().count) + " Score");
            missionscore->gameObject()->SetActive(true);
        }
    } else if (!missionmenu.empty()) {
        // Picks the row with as many icons as there are goals: three goals and four rows give
        // index 2. With six goals the index stops at 3, and the first four goals are shown.
        const std::size_t row = std::min(stage.missionInfo.size(), missionmenu.size()) - 1;
        if (MissionMenu* menu = missionmenu[row].get()) {
            menu->gameObject()->SetActive(true);
            menu->MissionListSetting(stage.missionInfo);
        }
    }
    // The advertisement box appears only when a ShowRewardedVideo callback has been set.
    SetShown(_AdObj.get(), static_cast<bool>(ShowRewardedVideo));
    if (preparAdButton) preparAdButton->SetIsEnabled(true);
    // The close animation leaves the frame below the screen; a close cut short leaves its
    // parameter set.
    if (m_Frame) m_Frame->transform()->localPosition = engine::Vector3::zero();
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("TO_BOTTOM", false);
    // The HUD is told false here and true in StartPlay, so every opening of the popup should end
    // there.
    if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->StartUI_Animation(false);
}

void MissionPop::Init() {
    engine::RecordCall("MissionPop", "Init");
    Bind();
    m_Closing = false;
    TableDataManager* texts = TableDataManager::Instance();
    if (title) title->SetText(texts->GetLocalizeText(TitleText));
    if (missiontxt) missiontxt->SetText(texts->GetLocalizeText(MissionText));
}

void MissionPop::Click_MissionPop() {
    // A click is ignored while a close is already running or the popup is inactive.
    if (m_Closing || !shown()) return;
    m_Closing = true;
    SetShown(_AdObj.get(), false);
    if (preparAdButton) preparAdButton->SetIsEnabled(false);
    // A notice opened over the goal popup goes with it.
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // Only a notice on top of the stack is popped; anything else there is left alone.
    if (!popups->popup_stack.empty() && popups->popup_stack.back() == kNoticePopup) popups->Popup_Pop();
    Banner_Pop* closer = GetComponent<Banner_Pop>();
    if (closer == nullptr) {
        // With no Banner_Pop to animate the close, Mission_Pop finishes it now; m_Closing is
        // already set, as it requires.
        Mission_Pop();
        return;
    }
    // If the popup is still open after this call, StartPlay is left to Mission_Pop; starting it
    // here as well would begin play during the close.
    closer->MoveToBottom();
    // Without a close animation to play, the popup has closed at once.
    if (!popups->IsOpen(Index)) StartPlay();
}

void MissionPop::BackButtonClick() {
    SetShown(_AdObj.get(), false);
    Click_MissionPop();
}

void MissionPop::Click_MoveAdd_AD() {
    if (!ShowRewardedVideo || m_Closing) return;
    // The video can outlast the popup, so the callback holds a Ref and tests it before use.
    engine::Ref<MissionPop> self(this);
    ShowRewardedVideo([self](bool watched) {
        if (self) self->EndAdCallback(watched);
    });
}

void MissionPop::EndAdCallback(bool isSuccess) {
    // An unfinished video changes nothing: the offer stays and the popup remains open.
    if (!isSuccess) return;
    SetShown(_AdObj.get(), false);
    // The extra moves are added before the close starts, so they are in place when play begins.
    if (MissionManager* mission = MissionManager::Instance) mission->AD_MoveAddCnt(MissionManager::MoveAddType::None, _ADMoveCount);
    Click_MissionPop();
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "AddMoveAD", -1);
}

void MissionPop::Mission_Pop() {
    // Does nothing unless Click_MissionPop has begun a close; after StartPlay has cleared the
    // flag, a further call also stops here.
    if (!m_Closing) return;
    SetShown(_AdObj.get(), false);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // The popup may already have left the stack; then only the start of play remains to be done.
    if (popups->IsOpen(Index)) {
        if (Banner_Pop* closer = GetComponent<Banner_Pop>()) {
            closer->Popup_pop();
        } else {
            SoundManager::Instance()->PlayEffect("button_click", false, 1.0f);
            popups->Popup_Pop();
        }
    }
    StartPlay();
}

void MissionPop::StartPlay() {
    // Cleared first, so a Mission_Pop call arriving during or after the steps below returns at
    // once.
    m_Closing = false;
    if (MatchManager* match = MatchManager::Instance) match->TutorialCheck();
    if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->StartUI_Animation(true);
}
