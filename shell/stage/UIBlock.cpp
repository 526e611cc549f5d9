#include "shell/stage/UIBlock.h"

#include "match/MatchManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"

namespace {
// The world point on the board, as the UI camera sees the same screen point.
engine::Vector3 OnUi(const engine::Vector3& board) {
    const GameRoot* game = GameRoot::Instance;
    if (game == nullptr || !game->MatchCamera || !game->UICamera) return board;
    engine::Vector3 ui = game->UICamera->ScreenToWorldPoint(game->MatchCamera->WorldToScreenPoint(board));
    ui.z = 0.0f;
    return ui;
}

// Puts the sprite's edge on the world point: raised (up) or lowered by half its height.
void PlaceEdge(engine::UISprite* sprite, const engine::Vector3& world, float direction) {
    if (sprite == nullptr) return;
    engine::Transform* t = sprite->gameObject()->transform();
    engine::Transform* parent = t->parent();
    engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    local.y += direction * static_cast<float>(sprite->height()) / 2.0f;
    local.z = t->localPosition.z;
    t->localPosition = local;
}
}  // namespace

void UIBlock::OnEnable() {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr || !match->GameField) return;
    const float y0 = match->GameField->transform()->position().y;
    PlaceEdge(Top_spr.get(), OnUi({0.0f, TopEdge(y0, match->TopEmptyCnt), 0.0f}), 1.0f);
    PlaceEdge(Bottom_spr.get(), OnUi({0.0f, BottomEdge(y0, match->BottomEmptyCnt), 0.0f}), -1.0f);
}
