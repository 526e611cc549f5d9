// A headless engine (the render phase, the audio step and the pointer hit test install
// themselves with the first camera, renderer, source or collider), plus small scene builders
// for the render, input and audio tests. The window's twin is tests/sdl/window_fixture.h.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace render_test {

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
