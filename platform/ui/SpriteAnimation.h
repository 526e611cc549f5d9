// SpriteAnimation: the sprite-frame animator of the UI toolkit. It shows a list of sprites
// (by atlas name) one after another on the SpriteRenderer of its own object, at a frame
// rate, once or looping.
//
//   auto* anim = go->AddComponent<engine::SpriteAnimation>();
//   anim->frames = {"wing_01", "wing_02", "wing_03"};
//   anim->framesPerSecond = 20;
//   anim->loop = true;
//   anim->ResetToBeginning();
//   anim->Play();
//
// Rules:
// - Play enables the component and runs the frames; Pause stops on the frame shown.
// - A negative frame rate plays backwards; ResetToBeginning then starts at the last frame.
// - A one-shot play stops on its last frame, calls onFinished once (clearing it first) and
//   switches the component off.
// - Frames advance in the frame's animator phase (platform/core/Animators.h) on the scaled
//   clock, while the component is enabled on an active object. A frame name the atlases do not
//   know shows no sprite (nothing is logged, so boards without art stay quiet).
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Animators.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

class SpriteAnimation : public Component, public Animated {
public:
    std::vector<std::string> frames;
    int framesPerSecond = 30;
    bool loop = true;
    // Called once when a one-shot play has passed its last frame.
    std::function<void()> onFinished;

    bool isPlaying() const { return m_Playing && enabled(); }
    int frameIndex() const { return m_Index; }
    // The name of the frame shown (empty without frames).
    std::string currentFrame() const {
        return m_Index >= 0 && m_Index < static_cast<int>(frames.size()) ? frames[static_cast<std::size_t>(m_Index)]
                                                                         : std::string();
    }

    void Play() {
        SetEnabled(true);
        m_Playing = true;
    }
    void Pause() { m_Playing = false; }
    void ResetToBeginning() {
        m_Elapsed = 0.0f;
        m_Index = framesPerSecond < 0 && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
        Show();
    }

    void Animate() override {
        if (!m_Playing || frames.empty() || framesPerSecond == 0) return;
        m_Elapsed += Time::deltaTime();
        const float step = 1.0f / std::abs(static_cast<float>(framesPerSecond));
        const int last = static_cast<int>(frames.size()) - 1;
        while (m_Elapsed >= step) {
            m_Elapsed -= step;
            int next = m_Index + (framesPerSecond > 0 ? 1 : -1);
            if (next > last || next < 0) {
                if (!loop) {
                    Finish();
                    return;
                }
                next = framesPerSecond > 0 ? 0 : last;
            }
            m_Index = next;
        }
        Show();
    }

protected:
    void OnEnable() override { Animators::Add(this); }
    void OnDisable() override { Animators::Remove(this); }

private:
    void Show() {
        SpriteRenderer* renderer = Renderer();
        if (renderer == nullptr) return;
        if (m_Index < 0 || m_Index >= static_cast<int>(frames.size())) {
            renderer->sprite = nullptr;
            return;
        }
        const std::string& name = frames[static_cast<std::size_t>(m_Index)];
        if (name.empty()) {
            renderer->sprite = nullptr;
            return;
        }
        renderer->sprite = SpriteOf(static_cast<std::size_t>(m_Index), name);
    }
    // The object's SpriteRenderer, looked up again only when the object's components change.
    SpriteRenderer* Renderer() {
        const GameObject* go = gameObject();
        Memo& m = m_Memo.value;
        if (m.rendererOwner != go || m.rendererVersion != go->componentsVersion()) {
            m.renderer = GetComponent<SpriteRenderer>();
            m.rendererOwner = go;
            m.rendererVersion = go->componentsVersion();
        }
        return m.renderer;
    }
    // The atlas sprite of the frame at index, kept per frame until its name or the
    // catalogue changes: a looping play shows the same few names over and over.
    const Sprite* SpriteOf(std::size_t index, const std::string& name) {
        Memo& m = m_Memo.value;
        const int generation = SpriteAtlas::Generation();
        if (generation != m.generation) {
            m.sprites.clear();
            m.generation = generation;
        }
        if (index >= m.sprites.size()) m.sprites.resize(index + 1);
        FrameSprite& f = m.sprites[index];
        if (!f.known || f.name != name) {
            f.sprite = SpriteAtlas::Exists(name) ? SpriteAtlas::Find(name) : nullptr;
            f.name = name;
            f.known = true;
        }
        return f.sprite;
    }
    void Finish() {
        m_Playing = false;
        Show();
        std::function<void()> done = std::exchange(onFinished, nullptr);
        SetEnabled(false);
        if (done) done();
    }

    bool m_Playing = false;
    int m_Index = 0;
    float m_Elapsed = 0.0f;

    // Look-ups kept between frames. A copy (a cloned object) starts without them: they
    // belong to the object they were made on.
    struct FrameSprite {
        bool known = false;
        std::string name;
        const Sprite* sprite = nullptr;
    };
    struct Memo {
        const GameObject* rendererOwner = nullptr;
        std::uint32_t rendererVersion = 0;
        SpriteRenderer* renderer = nullptr;
        int generation = 0;
        std::vector<FrameSprite> sprites;  // by frame index
    };
    struct Uncopied {
        Memo value;
        Uncopied() = default;
        Uncopied(const Uncopied&) {}
        Uncopied& operator=(const Uncopied&) { return *this; }
    };
    Uncopied m_Memo;
};

}  // namespace engine
