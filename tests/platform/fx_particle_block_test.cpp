// A particle block kept from an earlier build sets exactly what reading its JSON sets, on a
// new system and on one an included block has already set up; a block with errors is read
// (and reported) from its JSON every time; an edited file is read anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticResets.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/ParticleBlock.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/json/JsonDocument.h"
#include "render_fixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Hexadecimal floats write the exact value, so two dumps match only when the floats themselves
// match; rounded decimal text could hide a small difference. The flag stays set on the stream, but
// integers and bools still print as usual.
void Put(std::ostream& o, float f) { o << std::hexfloat << f << ' '; }
void Put(std::ostream& o, const Vector3& v) {
    Put(o, v.x);
    Put(o, v.y);
    Put(o, v.z);
}
void Put(std::ostream& o, const Color& c) {
    Put(o, c.r);
    Put(o, c.g);
    Put(o, c.b);
    Put(o, c.a);
}
// Writes the constants, the multiplier and the keys whatever the mode is, so a value left over
// from an earlier block shows up even when the current mode makes no use of it.
void Put(std::ostream& o, const MinMaxCurve& c) {
    o << static_cast<int>(c.mode) << ' ';
    Put(o, c.constantMin);
    Put(o, c.constantMax);
    Put(o, c.curveMultiplier);
    for (const Keyframe& k : c.curve.keys()) {
        Put(o, k.time);
        Put(o, k.value);
        Put(o, k.inTangent);
        Put(o, k.outTangent);
    }
    // The number of keys varies, so this mark ends the list and keeps the keys of one curve from
    // running into the values of the next.
    o << "| ";
}
void Put(std::ostream& o, const MinMaxGradient& g) {
    o << static_cast<int>(g.mode) << ' ';
    Put(o, g.colorMin);
    Put(o, g.colorMax);
}

// Every setting of a system, as text.
std::string Dump(const ParticleSystem& ps) {
    // The section names and line breaks split the text into parts, so a failed comparison shows
    // which group of settings differs.
    std::ostringstream o;
    const auto& m = ps.main;
    Put(o, m.duration);
    o << m.loop << ' ';
    for (const MinMaxCurve* c : {&m.startDelay, &m.startLifetime, &m.startSpeed, &m.startSize, &m.startRotation}) {
        Put(o, *c);
    }
    Put(o, m.startColor);
    Put(o, m.gravityModifier);
    o << static_cast<int>(m.simulationSpace) << ' ';
    Put(o, m.simulationSpeed);
    o << m.maxParticles << ' ' << m.playOnAwake << ' ' << m.useUnscaledTime << "\nemission ";
    o << ps.emission.enabled << ' ';
    Put(o, ps.emission.rateOverTime);
    for (const auto& b : ps.emission.bursts) {
        Put(o, b.time);
        Put(o, b.count);
        o << b.cycleCount << ' ';
        Put(o, b.repeatInterval);
    }
    const auto& s = ps.shape;
    o << "\nshape " << s.enabled << ' ' << static_cast<int>(s.shapeType) << ' ';
    for (float f : {s.radius, s.radiusThickness, s.arc, s.angle, s.randomDirectionAmount}) Put(o, f);
    Put(o, s.position);
    Put(o, s.rotation);
    Put(o, s.scale);
    o << "\nlife " << ps.sizeOverLifetime.enabled << ' ';
    Put(o, ps.sizeOverLifetime.size);
    o << ps.colorOverLifetime.enabled << ' ';
    for (const auto& k : ps.colorOverLifetime.color.colorKeys) {
        Put(o, k.color);
        Put(o, k.time);
    }
    for (const auto& k : ps.colorOverLifetime.color.alphaKeys) {
        Put(o, k.alpha);
        Put(o, k.time);
    }
    o << ps.rotationOverLifetime.enabled << ' ';
    Put(o, ps.rotationOverLifetime.z);
    o << ps.limitVelocityOverLifetime.enabled << ' ';
    Put(o, ps.limitVelocityOverLifetime.drag);
    const auto& t = ps.textureSheetAnimation;
    o << "\nsheet " << t.enabled << ' ' << t.numTilesX << ' ' << t.numTilesY << ' ' << static_cast<int>(t.animation)
      << ' ' << t.rowIndex << ' ' << t.useRandomRow << ' ' << t.cycleCount << ' ';
    Put(o, t.frameOverTime);
    Put(o, t.startFrame);
    // The material is written as its address: two dumps agree only if both systems refer to the
    // same material object, not merely to equal ones.
    o << "\nrenderer " << ps.material.Get() << ' ' << static_cast<int>(ps.renderMode) << ' ';
    Put(o, ps.lengthScale);
    Put(o, ps.velocityScale);
    o << ps.sortingOrder;
    return o.str();
}

// A block that sets every field to something other than its default (what an include
// leaves for the object's own block to build on).
constexpr const char* kEverything = R"({
    "duration": 2.5, "loop": true, "startDelay": [0.1, 0.2], "startLifetime": {"curve": [[0, 1], [1, 2]]},
    "startSpeed": 3, "startSize": [0.4, 0.5], "startRotation": 1.5, "startColor": ["#ff0000", "#00ff00"],
    "gravity": 0.7, "space": "Local", "simulationSpeed": 1.5, "maxParticles": 77, "playOnAwake": true,
    "unscaledTime": true,
    "emission": {"enabled": false, "rate": 12, "bursts": [{"time": 0.2, "count": 5, "cycles": 2, "interval": 0.3}]},
    "shape": {"enabled": false, "type": "Cone", "radius": 0.9, "thickness": 0.5, "arc": 180, "angle": 10,
              "pos": [1, 2, 3], "rot": [4, 5, 6], "scale": [7, 8, 9], "randomDirection": 0.25},
    "sizeOverLifetime": [0.5, 1], "colorOverLifetime": {"colors": [[0, "#ffffff"], [1, "#000000"]]},
    "rotationOverLifetime": 2, "drag": 0.4,
    "textureSheet": {"enabled": false, "tiles": [4, 2], "animation": "SingleRow", "row": 1, "randomRow": true,
                     "frame": [0.1, 0.9], "startFrame": 2, "cycles": 3},
    "renderer": {"material": "fx_spark", "mode": "Stretch", "lengthScale": 2, "velocityScale": 0.5, "order": 9}
})";

// Blocks that take the paths where a block keeps part of what was there.
const char* const kBlocks[] = {
    "{}",
    R"({"shape": {"pos": [0.5, 0.25], "rot": 30, "scale": 2}})",
    R"({"shape": {"rot": [10, 20], "scale": [0.6, 0.4]}})",
    R"({"textureSheet": {"frame": 0.5}})",
    R"({"textureSheet": {"enabled": false}})",
    R"({"emission": {"bursts": []}, "renderer": {"order": -3}})",
    R"({"emission": {"rate": [1, 4]}, "startColor": "#80808080", "colorOverLifetime": {"alphas": [[0, 1], [1, 0]]}})",
    R"({"renderer": {"material": "no_such_material"}})",
    kEverything,
};

// Every "particle" block below j.
void CollectBlocks(const nlohmann::json& j, std::vector<const nlohmann::json*>& out) {
    // The collected pointers lead into j itself, so the document must outlive them and stay
    // unchanged while they are in use. Scalars end the recursion.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A match is recorded and then searched as well, so a "particle" key nested inside
            // another block is also found.
            if (it.key() == "particle") out.push_back(&it.value());
            CollectBlocks(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectBlocks(e, out);
    }
}

class ParticleBlockTest : public render_test::EngineFixture {
protected:
    ParticleSystem* NewSystem() { return GameObject::Create("PS")->AddComponent<ParticleSystem>(); }

    // Reads block from its JSON onto one new system and through a kept block onto another,
    // each after `before` (when given), and compares what they end up with and what was
    // reported.
    void ExpectSame(const nlohmann::json& block, const nlohmann::json* before, const std::string& what) {
        // Both systems start out alike and get `before` by the same JSON route, so a difference at
        // the end can only come from how block was applied.
        ParticleSystem* byJson = NewSystem();
        ParticleSystem* kept = NewSystem();
        // The set-up has its own reader and runs ahead of both captures, which keeps its messages
        // out of the compared logs.
        TemplateReader setup("setup", "PS");
        if (before != nullptr) {
            EffectTemplates::ReadParticleSystem(*before, *byJson, setup);
            EffectTemplates::ReadParticleSystem(*before, *kept, setup);
        }
        const ParticleBlock read(block);
        // A failed ASSERT leaves only this function; the calling test goes on with its next block.
        ASSERT_TRUE(read.usable()) << what;
        // The lines the reader writes (the material library reports a miss once a scene
        // by itself).
        const auto readerLines = [](const Log::Capture& log) {
            std::string lines;
            for (const LogLine& line : log.Lines()) {
                // rfind with position 0 tests for a prefix: only lines that begin with the file
                // name given to both readers below are kept.
                if (line.text.rfind("Effects/PF_X.json", 0) == 0) lines += line.text + "\n";
            }
            return lines;
        };
        std::string byJsonLog, keptLog;
        {
            // Each route has a capture in a scope of its own, so the first has ended before the
            // second begins and neither log holds lines of the other.
            Log::Capture log;
            TemplateReader r("Effects/PF_X.json", "PS");
            EffectTemplates::ReadParticleSystem(block, *byJson, r);
            byJsonLog = readerLines(log);
        }
        {
            Log::Capture log;
            // The reader gets the same file and object names as the one above; with other names
            // the messages would differ even where the two routes agree.
            TemplateReader r("Effects/PF_X.json", "PS");
            read.Apply(*kept, r);
            keptLog = readerLines(log);
        }
        EXPECT_EQ(Dump(*kept), Dump(*byJson)) << what << (before != nullptr ? " (after a full block)" : "");
        // The lines are joined in order, so a missing, repeated or reordered message fails here
        // too.
        EXPECT_EQ(keptLog, byJsonLog) << what;
    }
};

TEST_F(ParticleBlockTest, AKeptBlockSetsWhatReadingItsJsonSets) {
    const nlohmann::json everything = nlohmann::json::parse(kEverything);
    for (const char* text : kBlocks) {
        const nlohmann::json block = nlohmann::json::parse(text);
        ExpectSame(block, nullptr, text);
        // The second run starts from a system with every field changed. For "{}" that means a
        // duration of 2.5 instead of the default, so a route that wrongly resets an unnamed field
        // is caught.
        ExpectSame(block, &everything, text);
    }
    // And every block of the game's effect files.
    std::vector<nlohmann::json> docs;
    // directory_iterator does not go into subfolders, so Effects/Parts is listed by itself. A
    // missing folder or malformed JSON throws and fails the test.
    for (const char* folder : {"Effects", "Effects/Parts"}) {
        for (const auto& entry : fs::directory_iterator(Resources::Root() / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            docs.push_back(nlohmann::json::parse(text.str()));
        }
    }
    // These pointers lead into docs, which is complete by now and must not change while they are
    // used.
    std::vector<const nlohmann::json*> blocks;
    for (const auto& doc : docs) CollectBlocks(doc, blocks);
    // Without this check, a walk that found no blocks would pass with nothing compared. 41 blocks
    // are enough, 40 are not.
    EXPECT_GT(blocks.size(), 40u);
    for (const nlohmann::json* block : blocks) {
        ExpectSame(*block, nullptr, block->dump());
        ExpectSame(*block, &everything, block->dump());
    }
}

TEST_F(ParticleBlockTest, ABlockWithErrorsIsNotKept) {
    // Each text is valid JSON with one fault in its content: a wrong type, an unknown key, a value
    // not accepted, at the top level or nested, and lastly an array in place of an object.
    for (const char* text : {R"({"duration": "long"})", R"({"sparkle": 1})", R"({"maxParticles": 99999})",
                             R"({"shape": {"type": "Star"}})", R"({"emission": {"bursts": [{"when": 0}]}})",
                             R"({"textureSheet": {"tiles": [0, 1]}})", R"([1, 2])"}) {
        // The capture must exist before the block is constructed, because the constructor does the
        // trial read.
        Log::Capture log;
        EXPECT_FALSE(ParticleBlock(nlohmann::json::parse(text)).usable()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << text;  // the trial read is silent
    }
}

// Template files in a folder of their own, built scene after scene.
class KeptBlockFileTest : public ParticleBlockTest {
protected:
    // The base fixture is set up first. The reset comes after the root has moved, so the state it
    // clears is built up again from the new folder.
    void SetUp() override {
        ParticleBlockTest::SetUp();
        // The random suffix keeps runs that overlap, or folders left behind, from sharing files.
        dir = fs::temp_directory_path() / ("particle_block_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "Effects");
        Resources::SetRoot(dir);
        StaticResets::RunAll();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the root is moved off the folder before the folder is deleted,
        // and the base fixture goes last.
        Resources::SetRoot({});
        StaticResets::RunAll();
        std::error_code ec;
        // With an error code remove_all reports failure without throwing, so a file that can't be
        // deleted doesn't keep the base TearDown from running.
        fs::remove_all(dir, ec);
        ParticleBlockTest::TearDown();
    }
    void Write(const std::string& file, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next build reads it. An existing file is replaced; the folder must already exist.
        std::ofstream(dir / file, std::ios::trunc) << text;
    }
    // Nothing is checked for null on the way: the template must have built a child "Sparks" with a
    // particle system.
    static ParticleSystem* SparksOf(GameObject* t) {
        return t->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    }
    fs::path dir;
};

TEST_F(KeptBlockFileTest, ErrorsAreReportedInEveryBuildAndEditsAreSeen) {
    Write("Effects/PF_Bad.json", R"({"children": [{"name": "Sparks", "particle": {"duration": "long", "loop": true}}]})");
    // The second pass is the one that matters: had the faulty block been kept after the first, its
    // error could go unreported. A new capture in each pass means the first message can't satisfy
    // the second check.
    for (int scene = 0; scene < 2; ++scene) {
        Log::Capture log;
        ParticleSystem* ps = SparksOf(EffectTemplates::Instantiate("Effects/PF_Bad"));
        EXPECT_TRUE(log.Contains("object \"Sparks\": \"duration\" is not a number", LogLevel::Error)) << scene;
        // One bad field doesn't drop the rest of the block: "loop" is still applied although
        // "duration" was refused.
        EXPECT_TRUE(ps->main.loop);
        StaticResets::RunAll();
    }

    Write("Effects/PF_Fx.json", R"({"children": [{"name": "Sparks", "particle": {"duration": 0.5}}]})");
    EXPECT_FLOAT_EQ(SparksOf(EffectTemplates::Instantiate("Effects/PF_Fx"))->main.duration, 0.5f);
    StaticResets::RunAll();
    // Same file after a reset: this build may use the kept block and must give the same 0.5.
    EXPECT_FLOAT_EQ(SparksOf(EffectTemplates::Instantiate("Effects/PF_Fx"))->main.duration, 0.5f);
    StaticResets::RunAll();
    // The same path now holds other content. A stale block would still give 0.5 and leave loop
    // off, so both values are checked.
    Write("Effects/PF_Fx.json", R"({"children": [{"name": "Sparks", "particle": {"duration": 0.75, "loop": true}}]})");
    ParticleSystem* edited = SparksOf(EffectTemplates::Instantiate("Effects/PF_Fx"));
    EXPECT_FLOAT_EQ(edited->main.duration, 0.75f);
    EXPECT_TRUE(edited->main.loop);
}

}  // namespace
