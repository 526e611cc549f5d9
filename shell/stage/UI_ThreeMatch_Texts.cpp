// What the HUD shows over the board while the match controller plays: the floating score of
// every scoring cell, the shuffle notice, the bonus-time banner and the skip button.
#include "match/Board.h"
#include "match/MatchManager.h"
#include "platform/core/Recorder.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/Text_Ani.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// Fill and outline of the floating score, by piece colour (index 0: any other colour).
struct TextColours {
    engine::Color fill, outline;
};
const TextColours kTextColours[7] = {
    {engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(56, 58, 58)},
    {engine::Color::FromBytes(255, 40, 40), engine::Color::FromBytes(125, 20, 20)},
    {engine::Color::FromBytes(255, 255, 0), engine::Color::FromBytes(125, 125, 0)},
    {engine::Color::FromBytes(16, 228, 16), engine::Color::FromBytes(8, 114, 8)},
    {engine::Color::FromBytes(0, 160, 255), engine::Color::FromBytes(0, 80, 125)},
    {engine::Color::FromBytes(255, 0, 255), engine::Color::FromBytes(125, 0, 125)},
    {engine::Color::FromBytes(255, 125, 0), engine::Color::FromBytes(125, 60, 0)},
};

// Colour values 1 to 6 pick their own row; 0, a negative value or one above 6 falls back to row 0,
// so the index never leaves the table.
const TextColours& ColoursOf(ColorType type) {
    const int c = static_cast<int>(type);
    return kTextColours[c >= 1 && c <= 6 ? c : 0];
}

constexpr int kShuffleNotice = 6;
constexpr float kBonusBannerSeconds = 1.1f;
}  // namespace

engine::Color UI_ThreeMatch::ScoreTextColor(ColorType type) { return ColoursOf(type).fill; }
engine::Color UI_ThreeMatch::ScoreTextOutline(ColorType type) { return ColoursOf(type).outline; }

void UI_ThreeMatch::ScoreText(int Score, engine::Vector3 pos, ColorType type) {
    engine::RecordCall("UI_ThreeMatch", "ScoreText");
    // Both records are made before the drawing test, so a headless run notes the same score calls
    // as one that draws.
    engine::Recorder<ScoreTextCall>::Add({Score, pos, type});
    // The pop is only something to look at: a run that draws nothing (the headless player)
    // leaves it out, with its label, its pooled object and its 2.4 s sequence.
    if (!engine::RenderSystem::drawing()) return;
    engine::GameObject* obj = FromPool(PF_ScoreText);
    engine::UILabel* label = obj != nullptr ? obj->GetComponentInChildren<engine::UILabel>() : nullptr;
    if (label == nullptr) {
        Restore(obj);
        return;
    }
    // A pooled object can come back as its last use left it, faded out and at scale 1, so text,
    // colours, position and scale are all set again.
    label->SetText(std::to_string(Score));
    label->SetColor(ColoursOf(type).fill);
    label->outlineColor = ColoursOf(type).outline;
    engine::Transform& t = *obj->transform();
    // The position has to be set before the sequence is built: DOMoveY below gets its target, 0.1
    // above the start, from t.position() at that moment.
    t.SetPosition(BoardToHud(pos));
    t.localScale = engine::Vector3::zero();
    engine::Ref<engine::GameObject> shown(obj);
    engine::Ref<engine::UILabel> text(label);
    engine::Sequence rise = engine::Sequence::Create();
    // The scale goes from 0 to 1.5 by 0.2 s and to 1.0 by 0.4 s, and the interval runs on to 2.4
    // s. The inserted tweens lie over this by absolute time: the rise from 0.5 to 0.9 s, the fade
    // from 0.7 to 1.0 s. The object therefore goes back to the pool 1.4 s after it has faded out.
    rise.Append(engine::Tween::DOScale(t, 1.5f, 0.2f).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tween::DOScale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .AppendInterval(2.0f)
        .Insert(0.5f, engine::Tween::DOMoveY(t, t.position().y + 0.1f, 0.4f).SetEase(engine::Ease::OutQuad))
        .Insert(0.7f, engine::Tween::DOFade(*label, 0.0f, 0.3f))
        .OnComplete([this, shown] {
            // The object can be gone before the sequence ends; the reference then tests false and
            // nothing is returned.
            if (shown) Restore(shown.get());
        });
}

void UI_ThreeMatch::SetSkipButtonState(bool isOn) {
    engine::RecordCall("UI_ThreeMatch", "SetSkipButtonState");
    // The state is kept even when there is no button object to switch.
    m_SkipButtonShown = isOn;
    if (_BonusTimeSkipObj) _BonusTimeSkipObj->SetActive(isOn);
}

void UI_ThreeMatch::ShufflingText() {
    engine::RecordCall("UI_ThreeMatch", "ShufflingText");
    engine::GameObject* obj = FromPool(PF_TextCombo);
    if (obj == nullptr) return;
    obj->transform()->localPosition = engine::Vector3::zero();
    // From here the Text_Ani component has the object; this method returns it to the pool only
    // when that component is absent.
    if (auto* notice = obj->GetComponent<Text_Ani>()) notice->SetTextAni(kShuffleNotice);
    else Restore(obj);
}

void UI_ThreeMatch::BonusTime() {
    engine::RecordCall("UI_ThreeMatch", "BonusTime");
    engine::GameObject* obj = FromPool(PF_TextBonus);
    if (obj == nullptr) return;
    obj->transform()->localPosition = engine::Vector3::zero();
    obj->transform()->localScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> banner(obj);
    engine::Sequence wait = engine::Sequence::Create();
    // A sequence with nothing but an interval serves as a timer that gives the banner back after
    // 1.1 s.
    wait.AppendInterval(kBonusBannerSeconds).OnComplete([this, banner] {
        if (banner) Restore(banner.get());
    });
}

engine::Co UI_ThreeMatch::Co_BonusTimeEffect(engine::Ref<Board> board, bool truckbonus) {
    engine::RecordCall("UI_ThreeMatch", "Co_BonusTimeEffect");
    co_await engine::NextFrame();
}

void UI_ThreeMatch::ComboText(int combo) {}
