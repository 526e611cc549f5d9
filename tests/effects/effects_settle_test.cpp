// Once the board settles after the big combinations, every effect they raised has gone back
// to the pool: no effect object stays in use, and the throttle's live counts are back at 0.
#include <gtest/gtest.h>

#include <string>

#include "pieces/ability_fixture.h"

using namespace matchtest;

namespace {

class EffectsSettleTest : public AbilityTest {};

struct ComboRow {
    ItemType a;
    ItemType b;
};

const ComboRow kCombos[] = {
    {ItemType::Rainbow, ItemType::Bomb},  {ItemType::Bomb, ItemType::Line_X},    {ItemType::Bomb, ItemType::Line_C},
    {ItemType::Rainbow, ItemType::Rainbow}, {ItemType::Line_Y, ItemType::Line_C}, {ItemType::Rainbow, ItemType::Normal},
};

TEST_F(EffectsSettleTest, NoEffectStaysInUseOnceTheBoardSettles) {
    for (const ComboRow& row : kCombos) {
        SCOPED_TRACE(std::string(engine::EnumName(row.a)) + " + " + std::string(engine::EnumName(row.b)));
        TearDown();
        SetUp();
        PlayPattern();
        Put(4, 4, row.a, row.a == ItemType::Rainbow ? ColorType::None : ColorType::RED);
        Put(3, 4, row.b, row.b == ItemType::Rainbow ? ColorType::None : ColorType::GREEN);
        ASSERT_NE(Combine(4, 4, 3, 4), nullptr);
        ASSERT_TRUE(SettleAll());
        // The longest effect (a big shot's 2.5 s) has had its time.
        backend->StepSeconds(3.0f);
        EXPECT_GT(recorded::Effects().size(), 0u);
        for (const auto& [name, clones] : scene->pool->pools()) {
            if (name.rfind("PF_", 0) != 0) continue;
            for (const auto& clone : clones) EXPECT_FALSE(clone && clone->activeSelf()) << name;
        }
        for (int count : scene->effects->ParticleMaxCount) EXPECT_EQ(count, 0);
    }
}

}  // namespace
