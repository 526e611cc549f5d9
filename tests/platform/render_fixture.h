// A headless engine (the render phase, the audio step and the pointer hit test install
// themselves with the first camera, renderer, source or collider), optionally with an
// offscreen window, plus small scene builders for the render, input and audio tests.
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"

namespace render_test {

struct Rgba {
    int r, g, b, a;
};

// A pixel of a surface read back from a PNG (rows top-down).
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<engine::HeadlessBackend>();
        engine::AudioSystem::ClearPlayed();
    }
    void TearDown() override { backend.reset(); }

    // A camera at (x, y, -10) showing `size` units above and below its centre.
    engine::Camera* MakeCamera(const std::string& name, float x = 0, float y = 0, float size = 6.4f, float depth = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->localPosition = engine::Vector3(x, y, -10.0f);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = size;
        cam->depth = depth;
        return cam;
    }
    engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite, engine::Vector3 at,
                                       int order = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->localPosition = at;
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->sortingOrder = order;
        return sr;
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
};

// The same with an offscreen 720 x 1280 window on the software renderer.
class WindowFixture : public EngineFixture {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EngineFixture::SetUp();
        engine::WindowOptions o;
        o.software = true;
        o.hidden = true;
        ASSERT_TRUE(window.Open(o));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Fonts::Shutdown();
        window.Close();
    }
    engine::Window window;
};

// The names of a README list: lines starting with "- `name`", read from the README and,
// with families, from every README.<family> beside it (one list per family of sprites or
// clips).
inline std::vector<std::string> ReadmeNames(const std::string& resourcePath, bool families = false) {
    std::vector<std::string> out;
    auto file = engine::Resources::Resolve(resourcePath);
    if (!file) return out;
    std::vector<std::filesystem::path> files{*file};
    std::error_code ec;
    const std::string prefix = file->filename().string() + ".";
    for (const auto& entry : std::filesystem::directory_iterator(file->parent_path(), ec)) {
        if (families && entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
    }
    std::sort(files.begin() + 1, files.end());
    std::regex item("^- `([A-Za-z0-9_]+)`");
    std::smatch m;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, item)) out.push_back(m[1]);
        }
    }
    return out;
}

}  // namespace render_test
