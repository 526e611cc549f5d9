// A template's "particle" block read once into the values it sets, so that building the
// same template again (every scene builds its effect templates afresh) writes those values
// onto the new system without walking the JSON again. Only a block that reads without any
// error is kept this way; one with errors is read from the JSON every time, so its error
// lines come out as before. The material is still looked up on every build: the library
// is the scene's.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TemplateReader.h"

namespace engine {

// The fields a particle block can set, outside a system (the target of a trial read).
struct ParticleSettings {
    ParticleSystem::MainModule main;
    ParticleSystem::EmissionModule emission;
    ParticleSystem::ShapeModule shape;
    ParticleSystem::SizeOverLifetimeModule sizeOverLifetime;
    ParticleSystem::ColorOverLifetimeModule colorOverLifetime;
    ParticleSystem::RotationOverLifetimeModule rotationOverLifetime;
    ParticleSystem::LimitVelocityOverLifetimeModule limitVelocityOverLifetime;
    ParticleSystem::TextureSheetAnimationModule textureSheetAnimation;
    std::string material;  // the name the block gives
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float lengthScale = 1.0f;
    float velocityScale = 0.0f;
    int sortingOrder = 0;
};

class ParticleBlock {
public:
    // Reads j without writing errors; usable() tells whether it read clean.
    explicit ParticleBlock(const nlohmann::json& j);
    bool usable() const { return m_Usable; }
    // Writes what the block sets onto ps, as reading it would; r names a missing material.
    void Apply(ParticleSystem& ps, TemplateReader& r) const;

private:
    bool Has(int field) const { return (m_Fields >> field) & 1u; }

    ParticleSettings m_Values;
    std::uint64_t m_Fields = 0;  // bit per field the block gives
    // Which shape vectors are given as [x, y] (z keeps the system's own).
    bool m_PosXY = false, m_RotXY = false, m_ScaleXY = false;
    bool m_Usable = false;
};

}  // namespace engine
