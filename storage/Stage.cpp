/*
 * Fills a new stage with plain, uncoloured cells and turns on every row flag, while the column
 * flags stay off and DropDirs stays empty until something fills it.
 */
#include "storage/Stage.h"

Stage::Stage() {
    items.fill(ItemType::Normal);
    colors.fill(ColorType::None);
    LineFlags allOn;
    allOn.fill(true);
    defaultSpawnLineY = allOn;
    foodSpawnLineY = allOn;
    SpiralSpawnLineY = allOn;
    DonutSpawnLineY = allOn;
    TimeBombSpawnLineY = allOn;
    MysterySpawnLineY = allOn;
    ChameleonSpawnLineY = allOn;
    KeySpawnLineY = allOn;
    GlimmetTreeItem.fill(ItemType::Line_X);
    GlimmetTreeItemColor.fill(ColorType::Rnd);
}

void Stage::CreateGravity() {
    for (int i = 0; i < CellCount; ++i) DropDirs.push_back({DROP_DIR::U});
}
