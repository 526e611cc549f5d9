// Reading a template's "particle" block onto a ParticleSystem (the fields are listed in
// data/Effects/README).
#include <algorithm>

#include "platform/fx/EffectTemplates.h"
#include "platform/fx/MaterialLibrary.h"
#include "platform/fx/ParticleSystem.h"

namespace engine {

namespace {

using Json = nlohmann::json;

const std::pair<const char*, ParticleSystemSimulationSpace> kSpaces[] = {
    {"World", ParticleSystemSimulationSpace::World}, {"Local", ParticleSystemSimulationSpace::Local}};
const std::pair<const char*, ParticleSystemShapeType> kShapes[] = {
    {"Point", ParticleSystemShapeType::Point}, {"Circle", ParticleSystemShapeType::Circle},
    {"Box", ParticleSystemShapeType::Box},     {"Edge", ParticleSystemShapeType::Edge},
    {"Cone", ParticleSystemShapeType::Cone}};
const std::pair<const char*, ParticleSystemRenderMode> kModes[] = {
    {"Billboard", ParticleSystemRenderMode::Billboard}, {"Stretch", ParticleSystemRenderMode::Stretch}};
const std::pair<const char*, ParticleSystemAnimationType> kSheets[] = {
    {"WholeSheet", ParticleSystemAnimationType::WholeSheet}, {"SingleRow", ParticleSystemAnimationType::SingleRow}};

void Emission(const Json& j, ParticleSystem& ps, TemplateReader& r) {
    if (!r.Known(j, {"enabled", "rate", "bursts"}, "\"emission\"")) return;
    r.Bool(j, "enabled", ps.emission.enabled);
    r.Curve(j, "rate", ps.emission.rateOverTime);
    if (!j.contains("bursts")) return;
    if (!j["bursts"].is_array()) return r.Error("\"emission\": \"bursts\" is not a list");
    ps.emission.bursts.clear();
    for (const Json& b : j["bursts"]) {
        if (!r.Known(b, {"time", "count", "cycles", "interval"}, "a burst")) continue;
        ParticleSystem::Burst burst;
        r.Float(b, "time", burst.time);
        r.Curve(b, "count", burst.count);
        r.Int(b, "cycles", burst.cycleCount);
        r.Float(b, "interval", burst.repeatInterval);
        ps.emission.bursts.push_back(burst);
    }
}

void Shape(const Json& j, ParticleSystem& ps, TemplateReader& r) {
    if (!r.Known(j, {"enabled", "type", "radius", "thickness", "arc", "angle", "pos", "rot", "scale", "randomDirection"},
                 "\"shape\"")) {
        return;
    }
    auto& s = ps.shape;
    r.Bool(j, "enabled", s.enabled);
    r.Enum(j, "type", kShapes, s.shapeType);
    r.Float(j, "radius", s.radius);
    r.Float(j, "thickness", s.radiusThickness);
    r.Float(j, "arc", s.arc);
    r.Float(j, "angle", s.angle);
    r.Vec3(j, "pos", s.position);
    if (j.contains("rot") && j["rot"].is_number()) {
        s.rotation = Vector3(0.0f, 0.0f, j["rot"].get<float>());
    } else {
        r.Vec3(j, "rot", s.rotation);
    }
    r.Vec3(j, "scale", s.scale);
    r.Float(j, "randomDirection", s.randomDirectionAmount);
}

void Sheet(const Json& j, ParticleSystem& ps, TemplateReader& r) {
    if (!r.Known(j, {"enabled", "tiles", "animation", "row", "randomRow", "frame", "startFrame", "cycles"},
                 "\"textureSheet\"")) {
        return;
    }
    auto& t = ps.textureSheetAnimation;
    t.enabled = true;
    r.Bool(j, "enabled", t.enabled);
    if (j.contains("tiles")) {
        const Json& tiles = j["tiles"];
        if (tiles.is_array() && tiles.size() == 2 && tiles[0].is_number_integer() && tiles[1].is_number_integer() &&
            tiles[0].get<int>() >= 1 && tiles[1].get<int>() >= 1 && tiles[0].get<int>() <= 64 &&
            tiles[1].get<int>() <= 64) {
            t.numTilesX = tiles[0].get<int>();
            t.numTilesY = tiles[1].get<int>();
        } else {
            r.Error("\"textureSheet\": \"tiles\" is not [columns, rows] of 1 to 64");
        }
    }
    r.Enum(j, "animation", kSheets, t.animation);
    r.Int(j, "row", t.rowIndex);
    r.Bool(j, "randomRow", t.useRandomRow);
    r.Curve(j, "frame", t.frameOverTime);
    r.Curve(j, "startFrame", t.startFrame);
    r.Int(j, "cycles", t.cycleCount);
}

void RendererPart(const Json& j, ParticleSystem& ps, TemplateReader& r) {
    if (!r.Known(j, {"material", "mode", "lengthScale", "velocityScale", "order"}, "\"renderer\"")) return;
    std::string material;
    if (r.Text(j, "material", material)) {
        if (!MaterialLibrary::Has(material)) r.Error("\"renderer\": no material \"" + material + "\"");
        ps.material.SetShared(MaterialLibrary::Get(material));
    }
    r.Enum(j, "mode", kModes, ps.renderMode);
    r.Float(j, "lengthScale", ps.lengthScale);
    r.Float(j, "velocityScale", ps.velocityScale);
    r.Int(j, "order", ps.sortingOrder);
}

}  // namespace

void EffectTemplates::ReadParticleSystem(const Json& j, ParticleSystem& ps, TemplateReader& r) {
    if (!r.Known(j,
                 {"duration", "loop", "startDelay", "startLifetime", "startSpeed", "startSize", "startRotation",
                  "startColor", "gravity", "space", "simulationSpeed", "maxParticles", "playOnAwake", "unscaledTime",
                  "emission", "shape", "sizeOverLifetime", "colorOverLifetime", "rotationOverLifetime", "drag",
                  "textureSheet", "renderer"},
                 "\"particle\"")) {
        return;
    }
    auto& m = ps.main;
    r.Float(j, "duration", m.duration);
    r.Bool(j, "loop", m.loop);
    r.Curve(j, "startDelay", m.startDelay);
    r.Curve(j, "startLifetime", m.startLifetime);
    r.Curve(j, "startSpeed", m.startSpeed);
    r.Curve(j, "startSize", m.startSize);
    r.Curve(j, "startRotation", m.startRotation);
    r.Colors(j, "startColor", m.startColor);
    r.Float(j, "gravity", m.gravityModifier);
    r.Enum(j, "space", kSpaces, m.simulationSpace);
    r.Float(j, "simulationSpeed", m.simulationSpeed);
    if (r.Int(j, "maxParticles", m.maxParticles) && (m.maxParticles < 0 || m.maxParticles > 10000)) {
        r.Error("\"maxParticles\" is outside 0 to 10000");
        m.maxParticles = std::clamp(m.maxParticles, 0, 10000);
    }
    r.Bool(j, "playOnAwake", m.playOnAwake);
    r.Bool(j, "unscaledTime", m.useUnscaledTime);
    if (j.contains("emission")) Emission(j["emission"], ps, r);
    if (j.contains("shape")) Shape(j["shape"], ps, r);
    if (r.Curve(j, "sizeOverLifetime", ps.sizeOverLifetime.size)) ps.sizeOverLifetime.enabled = true;
    if (r.GradientOf(j, "colorOverLifetime", ps.colorOverLifetime.color)) ps.colorOverLifetime.enabled = true;
    if (r.Curve(j, "rotationOverLifetime", ps.rotationOverLifetime.z)) ps.rotationOverLifetime.enabled = true;
    if (r.Float(j, "drag", ps.limitVelocityOverLifetime.drag)) ps.limitVelocityOverLifetime.enabled = true;
    if (j.contains("textureSheet")) Sheet(j["textureSheet"], ps, r);
    if (j.contains("renderer")) RendererPart(j["renderer"], ps, r);
}

}  // namespace engine
