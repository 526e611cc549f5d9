// Material: how a particle system or a trail colours its geometry: a sprite (the texture;
// null draws plain colour), a tint multiplied into every vertex, the blend mode and a render
// queue. Renderers hold a shared material (many renderers, one material, e.g. the line
// shots' trail of one colour); asking a renderer for its own material copies the shared one
// the first time, so changing it changes that renderer alone.
//
// Render queue: among renderers of one sorting order, a smaller queue draws first (3000 is
// every renderer's and every panel's default), so a particle system given a panel's queue
// + 1 draws right over that panel's widgets.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

struct Sprite;

struct Material {
    static constexpr int kDefaultRenderQueue = 3000;

    std::string name;
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    BlendMode blend = BlendMode::Alpha;
    int renderQueue = kDefaultRenderQueue;
};

// A renderer's material slot: the shared material and, once asked for, its own copy.
class MaterialSlot {
public:
    MaterialSlot() = default;
    // A clone of the renderer shares the shared material; the original's own copy is
    // copied once more, so later changes to either stay apart.
    MaterialSlot(const MaterialSlot& other) : m_Shared(other.Snapshot()) {}
    MaterialSlot& operator=(const MaterialSlot& other) {
        if (this != &other) {
            m_Shared = other.Snapshot();
            m_Own.reset();
        }
        return *this;
    }

    // What the renderer draws with (its own copy when it has one); may be null.
    const Material* Get() const { return Current().get(); }
    std::shared_ptr<const Material> shared() const { return m_Shared; }
    // Replaces the shared material and drops the renderer's own copy.
    void SetShared(std::shared_ptr<const Material> material) {
        m_Shared = std::move(material);
        m_Own.reset();
    }
    // The renderer's own copy, made from the shared one (a default one without) on first use.
    Material& Own() {
        if (!m_Own) m_Own = std::make_shared<Material>(m_Shared ? *m_Shared : Material{});
        return *m_Own;
    }
    void SetOwn(const Material& material) { m_Own = std::make_shared<Material>(material); }

private:
    std::shared_ptr<const Material> Snapshot() const {
        return m_Own ? std::make_shared<const Material>(*m_Own) : m_Shared;
    }
    std::shared_ptr<const Material> Current() const {
        return m_Own ? std::static_pointer_cast<const Material>(m_Own) : m_Shared;
    }
    std::shared_ptr<const Material> m_Shared;
    std::shared_ptr<Material> m_Own;
};

}  // namespace engine
