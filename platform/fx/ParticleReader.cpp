// Reading a template's "particle" block onto a ParticleSystem (the fields are listed in
// data/Effects/README).
#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/fx/EffectTemplates.h"
#include "platform/fx/MaterialLibrary.h"
#include "platform/fx/ParticleBlock.h"
#include "platform/fx/ParticleSystem.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Each table pairs a name written in a template with the enum value stored for it. A new enum
// value cannot be chosen from a template until it has a row here.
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

void UseMaterial(ParticleSystem& ps, const std::string& material, TemplateReader& r) {
    // An unknown name is reported, but the assignment below still runs, with whatever Get hands
    // back for that name.
    if (!MaterialLibrary::Has(material)) r.Error("\"renderer\": no material \"" + material + "\"");
    ps.material.SetShared(MaterialLibrary::Get(material));
}

// T is either a live ParticleSystem or the ParticleSettings that a ParticleBlock keeps, here and
// in the templates below, so both types need members of the same names.
template <class T>
void Emission(const Json& j, T& ps, TemplateReader& r) {
    if (!r.Known(j, {"enabled", "rate", "bursts"}, "\"emission\"")) return;
    r.Bool(j, "enabled", ps.emission.enabled);
    r.Curve(j, "rate", ps.emission.rateOverTime);
    if (!j.contains("bursts")) return;
    if (!j["bursts"].is_array()) return r.Error("\"emission\": \"bursts\" is not a list");
    // A given list replaces the bursts already there, so an empty one removes them all. The clear
    // comes after the list check: a value of the wrong kind leaves the old bursts alone.
    ps.emission.bursts.clear();
    for (const Json& b : j["bursts"]) {
        // A burst that Known turns down is skipped by itself; the rest of the list is still read.
        if (!r.Known(b, {"time", "count", "cycles", "interval"}, "a burst")) continue;
        ParticleSystem::Burst burst;
        r.Float(b, "time", burst.time);
        r.Curve(b, "count", burst.count);
        r.Int(b, "cycles", burst.cycleCount);
        r.Float(b, "interval", burst.repeatInterval);
        ps.emission.bursts.push_back(burst);
    }
}

template <class T>
void Shape(const Json& j, T& ps, TemplateReader& r) {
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
    // A bare number is short for a turn about z: 45 gives (0, 0, 45), with x and y set to 0.
    if (j.contains("rot") && j["rot"].is_number()) {
        s.rotation = Vector3(0.0f, 0.0f, j["rot"].get<float>());
    } else {
        r.Vec3(j, "rot", s.rotation);
    }
    r.Vec3(j, "scale", s.scale);
    r.Float(j, "randomDirection", s.randomDirectionAmount);
}

template <class T>
void Sheet(const Json& j, T& ps, TemplateReader& r) {
    if (!r.Known(j, {"enabled", "tiles", "animation", "row", "randomRow", "frame", "startFrame", "cycles"},
                 "\"textureSheet\"")) {
        return;
    }
    auto& t = ps.textureSheetAnimation;
    // Naming the block is enough to turn the sheet on. This has to come before "enabled" is read,
    // so that an explicit false still wins.
    t.enabled = true;
    r.Bool(j, "enabled", t.enabled);
    if (j.contains("tiles")) {
        const Json& tiles = j["tiles"];
        // Both counts are checked before either is stored, so a bad pair leaves the old tiles
        // whole. The tests run left to right, so the kind of an entry is known before get<int> is
        // called on it. [4, 4] passes; [0, 4] and [4, 65] are refused.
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

template <class T>
void RendererPart(const Json& j, T& ps, TemplateReader& r) {
    if (!r.Known(j, {"material", "mode", "lengthScale", "velocityScale", "order"}, "\"renderer\"")) return;
    std::string material;
    if (r.Text(j, "material", material)) {
        // A live system needs the material itself, so it is looked up now. ParticleSettings keeps
        // only the name, and the lookup waits for ParticleBlock::Apply; an unknown material is
        // therefore no error in the block's trial read. The choice is made at compile time because
        // the two material members have different types.
        if constexpr (std::is_same_v<T, ParticleSystem>) {
            UseMaterial(ps, material, r);
        } else {
            ps.material = material;
        }
    }
    r.Enum(j, "mode", kModes, ps.renderMode);
    r.Float(j, "lengthScale", ps.lengthScale);
    r.Float(j, "velocityScale", ps.velocityScale);
    r.Int(j, "order", ps.sortingOrder);
}

template <class T>
void Read(const Json& j, T& ps, TemplateReader& r) {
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
    // The range is tested only when Int returns true. A number outside it is both reported and
    // pulled in, so that reading goes on with a usable cap: 20000 becomes 10000 and -5 becomes 0.
    if (r.Int(j, "maxParticles", m.maxParticles) && (m.maxParticles < 0 || m.maxParticles > 10000)) {
        r.Error("\"maxParticles\" is outside 0 to 10000");
        m.maxParticles = std::clamp(m.maxParticles, 0, 10000);
    }
    r.Bool(j, "playOnAwake", m.playOnAwake);
    r.Bool(j, "unscaledTime", m.useUnscaledTime);
    if (j.contains("emission")) Emission(j["emission"], ps, r);
    if (j.contains("shape")) Shape(j["shape"], ps, r);
    // In a block these four modules are a bare value without an "enabled" key. A value that was
    // read turns its module on; otherwise the switch stays as it was.
    if (r.Curve(j, "sizeOverLifetime", ps.sizeOverLifetime.size)) ps.sizeOverLifetime.enabled = true;
    if (r.GradientOf(j, "colorOverLifetime", ps.colorOverLifetime.color)) ps.colorOverLifetime.enabled = true;
    if (r.Curve(j, "rotationOverLifetime", ps.rotationOverLifetime.z)) ps.rotationOverLifetime.enabled = true;
    if (r.Float(j, "drag", ps.limitVelocityOverLifetime.drag)) ps.limitVelocityOverLifetime.enabled = true;
    if (j.contains("textureSheet")) Sheet(j["textureSheet"], ps, r);
    if (j.contains("renderer")) RendererPart(j["renderer"], ps, r);
}

// The fields of a block, one bit each (ParticleBlock).
enum Field {
    // Each value is a bit position in a 64-bit set. There are 44 of them, the highest being 43, so
    // 32 bits would not do and a field past position 63 would not fit.
    kDuration, kLoop, kStartDelay, kStartLifetime, kStartSpeed, kStartSize, kStartRotation, kStartColor, kGravity,
    kSpace, kSimulationSpeed, kMaxParticles, kPlayOnAwake, kUnscaledTime, kSizeOverLifetime, kColorOverLifetime,
    kRotationOverLifetime, kDrag, kEmissionEnabled, kRate, kBursts, kShapeEnabled, kShapeType, kRadius, kThickness,
    kArc, kAngle, kShapePos, kShapeRot, kShapeScale, kRandomDirection, kSheet, kTiles, kSheetAnimation, kRow,
    kRandomRow, kFrame, kStartFrame, kSheetCycles, kMaterial, kMode, kLengthScale, kVelocityScale, kOrder
};

// Collects the bits of the keys that j has, whatever their values. A "rate" of 0 still sets its
// bit, which is how Apply tells a given 0 from a field that was left out.
std::uint64_t Given(const Json& j, std::initializer_list<std::pair<const char*, Field>> fields) {
    std::uint64_t bits = 0;
    for (const auto& [key, field] : fields) {
        // The 1 is widened before the shift, because kTiles is already 32 and a 32-bit int cannot
        // be shifted that far.
        if (j.contains(key)) bits |= std::uint64_t{1} << field;
    }
    return bits;
}

// An [x, y] vector leaves z as it was.
void SetVec(Vector3& out, const Vector3& v, bool xyOnly) { out = Vector3(v.x, v.y, xyOnly ? out.z : v.z); }

// Asks the JSON itself whether two numbers were given, since the stored Vector3 has three parts
// either way. A missing key gives false.
bool GivenAsXY(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_array() && it->size() == 2;
}

}  // namespace

// The direct route, from JSON onto a live system in one go. ParticleBlock shares Read but splits
// the work in two, so a new key has to be added to Read and also to Field, the constructor's key
// lists and Apply; otherwise a block reads it and then drops it.
void EffectTemplates::ReadParticleSystem(const Json& j, ParticleSystem& ps, TemplateReader& r) { Read(j, ps, r); }

// Reads the JSON once, so that Apply can set the same fields on many systems without going back to
// it. The values land in m_Values, and m_Fields remembers which of them the JSON really gave,
// because m_Values alone cannot tell a given value from a default.
ParticleBlock::ParticleBlock(const Json& j) {
    TemplateReader trial("", "", TemplateReader::Quiet{});
    Read(j, m_Values, trial);
    m_Usable = trial.errors() == 0;
    // A single error makes the whole block unusable, and the constructor stops before it gathers
    // any field bits.
    if (!m_Usable) return;
    m_Fields = Given(j, {{"duration", kDuration}, {"loop", kLoop}, {"startDelay", kStartDelay},
                         {"startLifetime", kStartLifetime}, {"startSpeed", kStartSpeed}, {"startSize", kStartSize},
                         {"startRotation", kStartRotation}, {"startColor", kStartColor}, {"gravity", kGravity},
                         {"space", kSpace}, {"simulationSpeed", kSimulationSpeed}, {"maxParticles", kMaxParticles},
                         {"playOnAwake", kPlayOnAwake}, {"unscaledTime", kUnscaledTime},
                         {"sizeOverLifetime", kSizeOverLifetime}, {"colorOverLifetime", kColorOverLifetime},
                         {"rotationOverLifetime", kRotationOverLifetime}, {"drag", kDrag}, {"textureSheet", kSheet}});
    if (j.contains("emission")) {
        m_Fields |= Given(j["emission"], {{"enabled", kEmissionEnabled}, {"rate", kRate}, {"bursts", kBursts}});
    }
    if (j.contains("shape")) {
        const Json& sh = j["shape"];
        m_Fields |= Given(sh, {{"enabled", kShapeEnabled}, {"type", kShapeType}, {"radius", kRadius},
                               {"thickness", kThickness}, {"arc", kArc}, {"angle", kAngle}, {"pos", kShapePos},
                               {"rot", kShapeRot}, {"scale", kShapeScale}, {"randomDirection", kRandomDirection}});
        // The z stored for an [x, y] pair is not one the JSON gave, so these flags tell Apply to
        // keep the target's z. A bare number for "rot" gives false, and all three parts are then
        // copied, as in the direct read.
        m_PosXY = GivenAsXY(sh, "pos");
        m_RotXY = GivenAsXY(sh, "rot");
        m_ScaleXY = GivenAsXY(sh, "scale");
    }
    if (j.contains("textureSheet")) {
        // "enabled" gets no bit here. Sheet has already settled the switch in m_Values, and Apply
        // copies it whenever the sheet block is present.
        m_Fields |= Given(j["textureSheet"], {{"tiles", kTiles}, {"animation", kSheetAnimation}, {"row", kRow},
                                              {"randomRow", kRandomRow}, {"frame", kFrame}, {"startFrame", kStartFrame},
                                              {"cycles", kSheetCycles}});
    }
    if (j.contains("renderer")) {
        m_Fields |= Given(j["renderer"], {{"material", kMaterial}, {"mode", kMode}, {"lengthScale", kLengthScale},
                                          {"velocityScale", kVelocityScale}, {"order", kOrder}});
    }
}

// Copies the fields whose bits are set and leaves the rest of ps as it was. The block itself does
// not change, so it can be applied to any number of systems. The reader is used only for the
// material lookup, the one step here that can report an error.
void ParticleBlock::Apply(ParticleSystem& ps, TemplateReader& r) const {
    const ParticleSettings& v = m_Values;
    auto& m = ps.main;
    if (Has(kDuration)) m.duration = v.main.duration;
    if (Has(kLoop)) m.loop = v.main.loop;
    if (Has(kStartDelay)) m.startDelay = v.main.startDelay;
    if (Has(kStartLifetime)) m.startLifetime = v.main.startLifetime;
    if (Has(kStartSpeed)) m.startSpeed = v.main.startSpeed;
    if (Has(kStartSize)) m.startSize = v.main.startSize;
    if (Has(kStartRotation)) m.startRotation = v.main.startRotation;
    if (Has(kStartColor)) m.startColor = v.main.startColor;
    if (Has(kGravity)) m.gravityModifier = v.main.gravityModifier;
    if (Has(kSpace)) m.simulationSpace = v.main.simulationSpace;
    if (Has(kSimulationSpeed)) m.simulationSpeed = v.main.simulationSpeed;
    if (Has(kMaxParticles)) m.maxParticles = v.main.maxParticles;
    if (Has(kPlayOnAwake)) m.playOnAwake = v.main.playOnAwake;
    if (Has(kUnscaledTime)) m.useUnscaledTime = v.main.useUnscaledTime;

    auto& e = ps.emission;
    if (Has(kEmissionEnabled)) e.enabled = v.emission.enabled;
    if (Has(kRate)) e.rateOverTime = v.emission.rateOverTime;
    // The whole list is replaced, so a given empty list clears the target's bursts.
    if (Has(kBursts)) e.bursts = v.emission.bursts;

    auto& s = ps.shape;
    if (Has(kShapeEnabled)) s.enabled = v.shape.enabled;
    if (Has(kShapeType)) s.shapeType = v.shape.shapeType;
    if (Has(kRadius)) s.radius = v.shape.radius;
    if (Has(kThickness)) s.radiusThickness = v.shape.radiusThickness;
    if (Has(kArc)) s.arc = v.shape.arc;
    if (Has(kAngle)) s.angle = v.shape.angle;
    // With a target at (1, 2, 3), a given [5, 6] makes (5, 6, 3), and a given [5, 6, 7] makes (5,
    // 6, 7).
    if (Has(kShapePos)) SetVec(s.position, v.shape.position, m_PosXY);
    if (Has(kShapeRot)) SetVec(s.rotation, v.shape.rotation, m_RotXY);
    if (Has(kShapeScale)) SetVec(s.scale, v.shape.scale, m_ScaleXY);
    if (Has(kRandomDirection)) s.randomDirectionAmount = v.shape.randomDirectionAmount;

    // A module's block sets its one value and turns the module on.
    const auto turnOn = [this](Field field, auto& module, const auto& from, auto member) {
        if (!Has(field)) return;
        module.*member = from.*member;
        module.enabled = true;
    };
    using PS = ParticleSystem;
    // The member pointer says which value to carry over, which lets one lambda serve four kinds of
    // module. It fits both sides because ps and v hold the same module types.
    turnOn(kSizeOverLifetime, ps.sizeOverLifetime, v.sizeOverLifetime, &PS::SizeOverLifetimeModule::size);
    turnOn(kColorOverLifetime, ps.colorOverLifetime, v.colorOverLifetime, &PS::ColorOverLifetimeModule::color);
    turnOn(kRotationOverLifetime, ps.rotationOverLifetime, v.rotationOverLifetime, &PS::RotationOverLifetimeModule::z);
    turnOn(kDrag, ps.limitVelocityOverLifetime, v.limitVelocityOverLifetime, &PS::LimitVelocityOverLifetimeModule::drag);

    if (Has(kSheet)) {
        // A sheet block turns the animation on unless it says otherwise.
        auto& t = ps.textureSheetAnimation;
        const auto& tv = v.textureSheetAnimation;
        t.enabled = tv.enabled;
        // One bit covers both counts, as they are given and checked as a pair.
        if (Has(kTiles)) {
            t.numTilesX = tv.numTilesX;
            t.numTilesY = tv.numTilesY;
        }
        if (Has(kSheetAnimation)) t.animation = tv.animation;
        if (Has(kRow)) t.rowIndex = tv.rowIndex;
        if (Has(kRandomRow)) t.useRandomRow = tv.useRandomRow;
        if (Has(kFrame)) t.frameOverTime = tv.frameOverTime;
        if (Has(kStartFrame)) t.startFrame = tv.startFrame;
        if (Has(kSheetCycles)) t.cycleCount = tv.cycleCount;
    }

    // The stored name becomes a material only now, once for each system the block is applied to.
    if (Has(kMaterial)) UseMaterial(ps, v.material, r);
    if (Has(kMode)) ps.renderMode = v.renderMode;
    if (Has(kLengthScale)) ps.lengthScale = v.lengthScale;
    if (Has(kVelocityScale)) ps.velocityScale = v.velocityScale;
    if (Has(kOrder)) ps.sortingOrder = v.sortingOrder;
}

}  // namespace engine
