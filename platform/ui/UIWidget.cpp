/*
 * Keeps a widget's size, alpha and drawn state, and the shared list of enabled widgets. OnEnable
 * and OnDisable maintain that list, and MarkDrawn stamps the frame number that isVisible later
 * compares. Sizes go through SettleSize, so work that was put off is done before a read or a
 * write.
 */
#include "platform/ui/UIWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
// Never destroyed, so a widget disabled during static destruction can still take itself off the
// list.
EnabledList<UIWidget>& Enabled() {
    static auto* list = new EnabledList<UIWidget>();
    return *list;
}
}  // namespace

void UIWidget::SetDimensions(int width, int height) {
    // Pending work is done first; left waiting, it would run at the next read, after the new size
    // was set.
    SettleSize();
    m_Width = width < 0 ? 0 : width;
    m_Height = height < 0 ? 0 : height;
}

float UIWidget::finalAlpha() const {
    float a = m_Color.a;
    const GameObject* go = gameObject();
    if (const UIPanel* own = go->GetComponent<UIPanel>()) a *= own->alpha;
    for (const GameObject* up = go->parent(); up != nullptr; up = up->parent()) {
        // A disabled widget above does not count, while a panel counts in any state: own alpha
        // 0.5, a panel at 0.8 and a parent widget at 0.5 give 0.2.
        if (const UIWidget* w = up->GetComponent<UIWidget>(); w != nullptr && w->enabled()) a *= w->m_Color.a;
        if (const UIPanel* p = up->GetComponent<UIPanel>()) a *= p->alpha;
    }
    return a;
}

bool UIWidget::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    // One frame of slack covers a call made before the current frame is drawn: in frame 100 a mark
    // from 99 counts, one from 98 does not.
    return m_ReachedScreen && m_DrawnFrame >= Time::frameCount() - 1;
}

void UIWidget::MarkDrawn(bool reachedScreen) const {
    const std::int64_t frame = Time::frameCount();
    // Several cameras may draw one panel: seen by any counts.
    if (m_DrawnFrame == frame) {
        m_ReachedScreen = m_ReachedScreen || reachedScreen;
    } else {
        m_DrawnFrame = frame;
        m_ReachedScreen = reachedScreen;
    }
}

UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(true); }

void UIWidget::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = localRect();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    corners[0] = m.MultiplyPoint(Vector3(r.xMin(), r.yMin(), 0.0f));
    corners[1] = m.MultiplyPoint(Vector3(r.xMax(), r.yMin(), 0.0f));
    corners[2] = m.MultiplyPoint(Vector3(r.xMax(), r.yMax(), 0.0f));
    corners[3] = m.MultiplyPoint(Vector3(r.xMin(), r.yMax(), 0.0f));
}

BoxCollider2D* UIWidget::box() {
    const GameObject* go = gameObject();
    // Most widgets are alone on their object: no collider to look for.
    if (go->components().size() < 2) return nullptr;
    // The layout pass asks every frame: the look-up is kept until the components change.
    if (m_BoxOwner != go || m_BoxVersion != go->componentsVersion()) {
        // A null result is kept too, so an object without a collider is not searched again until
        // its components change.
        m_Box = GetComponent<BoxCollider2D>();
        m_BoxOwner = go;
        m_BoxVersion = go->componentsVersion();
    }
    return m_Box;
}

void UIWidget::ResizeCollider() {
    if (!autoResizeBoxCollider) return;
    if (BoxCollider2D* b = box()) ResizeCollider(*b);
}

void UIWidget::OnEnable() {
    UISystem::Install();
    Enabled().Add(this);
}

void UIWidget::OnDisable() { Enabled().Remove(this); }

std::vector<UIWidget*> UIWidget::all() { return Enabled().InCreationOrder(); }
const std::vector<UIWidget*>& UIWidget::enabledView() { return Enabled().View(); }
std::uint64_t UIWidget::enabledVersion() { return Enabled().version(); }

}  // namespace engine
