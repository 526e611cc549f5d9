// The in-stage tutorial overlay: a dimmed overlay over the board and the HUD with
// see-through windows on chosen cells and HUD objects, the helper character with its talk
// box, a pointing finger, a bobbing arrow, and next and skip buttons. A stage's tutorial is
// a list of pages (TutorialInfo, read from data/Config/TutorialInfo.json); a page ends on
// Next (pages without a touch point), on a kept move (pages with two or more touch points),
// when a full jelly monster is selected, or on Skip; the next page follows once the board
// is idle.
//
// The overlay is the layout data/UI/TutorialOverlay.json applied to the manager's object
// (Root, Root/Dim, Root/Arrow, Root/Finger, Root/TalkBox with Text, Character, Btn_Next and
// Btn_Skip);
// the windows are clones of data/UI/PF_Mask.json from the object pool. Every part may be
// missing; then only its drawing is left out. The overlay stops every touch except on the
// pieces and targets a page raises in front of it (their world z is put below the overlay's).
// Calls are recorded by name (engine::RecordCall, receiver "TutorialManager").
//
// Decisions of this build:
// - A page's end runs once: a second Next (or a move) while the page is leaving is ignored,
//   so a quick double tap shows the next page, not the one after it.
// - A stage started again while a page shows or is leaving clears the overlay at once
//   (StopForRestart), and a page end still waiting for the board gives up when the stage
//   it belongs to is no longer the one in play.
// - A window sits on its cell's centre as the board stands on the screen (the cell's world
//   position through the two cameras), one cell (72 virtual pixels) across.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/TutorialInfo.h"
#include "storage/Enums.h"

struct Stage;
namespace engine {
class UILabel;
}

class TutorialManager : public engine::Component {
public:
    // Set when the overlay is created, cleared when it goes.
    static constexpr engine::InstanceRef<TutorialManager> Instance{};
    // One cell of the board in the overlay's units.
    static constexpr float CellSize = 72.0f;
    // Text ids of the buttons: next, the last page's next, skip.
    static constexpr int NextText = 23;
    static constexpr int LastNextText = 303;
    static constexpr int SkipText = 301;

    // ---- configuration (laid out by the scene builder; each may be missing) ----
    std::vector<TutorialInfo> List_TutoInfo;
    // HUD objects that pages can point at (type ThreeMatch); those of the popups are found
    // below the popup roots by the target's path.
    std::vector<TutorialTarget> List_Tutorial_Target;
    engine::Ref<engine::GameObject> Root;
    // The dimmer that the windows cut (a child of Root at its origin).
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::GameObject> Finger;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> TalkBox;
    engine::Ref<engine::UILabel> TalkText;
    engine::Ref<engine::GameObject> Btn_Next;
    engine::Ref<engine::GameObject> Btn_Skip;
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::GameObject> PF_Mask;

    // ---- run time ----
    std::vector<TutorialInfo> List_CurrentInfo;
    int CurrentInfoIndex = 0;
    const TutorialInfo* CurrentInfo = nullptr;
    // True while a tutorial page is shown.
    bool isTutorial = false;
    std::vector<engine::Ref<engine::GameObject>> List_Mask;
    float originalCharPosY = 0.0f;

    // Resets the page index for a new play.
    void Tutorial_Stage_Init();
    // Shows the first of that stage's pages in the range; false when there are none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    // The first page of that stage and number, or null.
    TutorialInfo* GetTutorialInfo(int stage, int page);
    // Ends the current page (the talk box leaves; the next page follows when the board is idle).
    void Tutorial_End();
    void OnClick_Next();
    // Drops the remaining pages at once (the skip button and the back key).
    void OnClick_Skip();
    // Clears the overlay; with pageinit false the tutorial ends.
    void Tutorial_Init(bool pageinit);
    // Shows the next page of the list, or ends the tutorial after the last.
    void Tutorial_Set(const std::vector<TutorialInfo>& list);
    void SetBtnPostion(engine::GameObject* obj, bool index);
    // A new play of the stage: the overlay and any page end under way go at once.
    void StopForRestart();
    void showAdPresentPopup() {}

    // The page's touch points, in the overlay's space (the finger's places).
    const std::vector<engine::Vector3>& TouchPoints() const { return m_TouchPoints; }

    // Its methods by name, for the overlay's buttons (StageLibrary::Register).
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Co Co_PageEnd();
    void StartPageEnd();
    engine::GameObject* NewWindow(const engine::Vector3& localPos, const engine::Vector2& size);
    engine::GameObject* FindTarget(const TutorialInfo& page, const TargetInfo& t) const;
    engine::Vector3 ToRoot(const engine::Vector3& world) const;
    void RaiseInFront(engine::GameObject* obj);
    void ShowFinger();
    void Unsubscribe();

    // Objects raised in front of the overlay for the page, with the z each had before.
    struct Raised {
        engine::Ref<engine::GameObject> obj;
        float z = 0.0f;
    };
    std::vector<Raised> m_Raised;
    std::vector<engine::Vector3> m_TouchPoints;
    engine::Sequence m_FingerSeq;
    int m_Switching = 0;  // the SwitchingApply subscription (0: none)
    bool m_Ending = false;
    engine::CoHandle m_End;
};
