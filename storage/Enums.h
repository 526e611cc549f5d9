// The game's shared enumerations with fixed values, one definition for every subsystem.
// Each comes with its value-name table (engine::EnumInfo): stage files, the whole-save
// JSON and the stage contraction write enumerations by value name, and the contraction's
// position tokens count values in numeric order.
#pragma once
#include <cstdint>

#include "platform/json/EnumNames.h"

// The screens, one screen root each.
#define GAME_GAMESTATE(X) X(Main, 0) X(WorldMap, 1) X(ThreeMatch, 2) X(CarPort, 3)
ENGINE_NAMED_ENUM(GAMESTATE, std::int32_t, GAME_GAMESTATE)

// Piece kinds; -1 means no piece. CondItem_Last ends the pieces that a match creates.
#define GAME_ITEMTYPE(X)                                                                            \
    X(None, -1) X(Normal, 0) X(Butterfly, 1) X(Line_X, 2) X(Line_Y, 3) X(Line_C, 4) X(Bomb, 5)      \
    X(Rainbow, 6) X(CondItem_Last, 7) X(Donut, 20) X(Spiral, 21) X(JellyBear, 22) X(TimeBomb, 23)   \
    X(Mystery, 30) X(Chameleon, 31) X(JellyMon, 35) X(Ghost, 36) X(Key, 40) X(BonusCross, 90)       \
    X(BonusBomb, 91) X(Misson_Food1, 100) X(Misson_Food2, 101) X(Misson_Food3, 102)                \
    X(Misson_Food4, 103) X(Misson_Food5, 104) X(Misson_Food6, 105)
ENGINE_NAMED_ENUM(ItemType, std::int32_t, GAME_ITEMTYPE)

// Piece colours; Rnd asks for a random colour in play.
#define GAME_COLORTYPE(X) \
    X(None, 0) X(RED, 1) X(YELLOW, 2) X(GREEN, 3) X(BLUE, 4) X(PURPLE, 5) X(ORANGE, 6) X(Rnd, 7)
ENGINE_NAMED_ENUM(ColorType, std::int32_t, GAME_COLORTYPE)

// Layer kinds: positive values for backgrounds, floors, covers and blocks, negative values
// for cages over a piece, creators and markers.
#define GAME_PANELTYPE(X)                                                                          \
    X(Default_Empty, 101) X(Default_Full, 100) X(Creator_Empty, 90) X(Stele, 82) X(Stele_Hide, 81) \
    X(Wafer_floor, 80) X(Jam, 79) X(GlimmetTree_D, 35) X(GlimmetTree_C, 34) X(GlimmetTree_B, 33)   \
    X(GlimmetTree_A, 32) X(Ring, 31) X(MagicColor, 30) X(S_Tree, 29) X(Cracker, 28) X(Cake_D, 27)  \
    X(Cake_C, 26) X(Cake_B, 25) X(Cake_A, 24) X(ConveyerBelt, 23) X(IceCream_Block, 22)            \
    X(IceCream_Creator, 21) X(Bread_Block, 20) X(Fixed_Block, 19) X(Lolly_Cage, -10)               \
    X(Ice_Cage, -11) X(Bottle_Cage, -12) X(Creator_Food, -20) X(Creator_Sprial, -21)               \
    X(Creator_TimeBomb, -22) X(Creator_Food_Sprial, -23) X(Creator_Food_TimeBomb, -24)             \
    X(Creator_Sprial_TimeBomb, -25) X(Creator_Key, -26) X(Creator_Key_Food, -27)                   \
    X(Creator_Key_TimeBomb, -28) X(Warp_In, -30) X(Warp_Out, -31) X(FoodArrive, -32)               \
    X(JellyBearStart, -33)
ENGINE_NAMED_ENUM(PanelType, std::int32_t, GAME_PANELTYPE)

// Goal families.
#define GAME_MISSIONTYPE(X)                                                                       \
    X(OrderN, 0) X(OrderS, 1) X(Wafer, 2) X(Food, 3) X(Bear, 4) X(IceCream, 5) X(Jam, 6) X(Stele, 7) \
    X(Score, 8)
ENGINE_NAMED_ENUM(MissionType, std::int32_t, GAME_MISSIONTYPE)

// Goal kinds.
#define GAME_MISSIONKIND(X)                                                                        \
    X(None, 0) X(Red, 1) X(Yellow, 2) X(Green, 3) X(Blue, 4) X(Purple, 5) X(Orange, 6) X(Donut, 7) \
    X(Spiral, 8) X(Bread, 9) X(LollyCage, 10) X(IceCage, 11) X(Cracker, 12) X(Bottle, 13)          \
    X(S_Tree, 14) X(Line, 15) X(Line_Line, 16) X(Cross, 17) X(Cross_Line, 18) X(Cross_Cross, 19)   \
    X(Bomb, 20) X(Bomb_Line, 21) X(Bomb_Cross, 22) X(Bomb_Bomb, 23) X(Rainbow, 24)                 \
    X(Rainbow_Line, 25) X(Rainbow_Cross, 26) X(Rainbow_Bomb, 27) X(Rainbow_Rainbow, 28)            \
    X(TimeBomb, 29) X(Wafer, 30) X(StrawberryCake, 31) X(ChocolatePiece, 32) X(MintCake, 33)       \
    X(Parfait, 34) X(WhiteCake, 35) X(Hamburger, 36) X(Bear, 37) X(IceCream, 38) X(Jam, 39)        \
    X(Stele, 40) X(Score, 41)
ENGINE_NAMED_ENUM(MissionKind, std::int32_t, GAME_MISSIONKIND)

// Why a stage failed.
#define GAME_FAILTYPE(X) X(None, 0) X(Limit_Move, 1) X(TimeBombOver, 2) X(ShufflingOver, 3)
ENGINE_NAMED_ENUM(FailType, std::int32_t, GAME_FAILTYPE)

// The steps of the match engine.
#define GAME_STEPTYPE(X)                                                                         \
    X(Wait, 0) X(Shuffling, 1) X(Matching, 2) X(TimeBomb, 3) X(IceCream, 4) X(ConveyerBelt, 5)   \
    X(Chameleon, 6) X(MagicColor, 7) X(BearJump, 8) X(BearSpawn, 9) X(Mission, 10) X(Clear, 11) \
    X(Fail, 12)
ENGINE_NAMED_ENUM(StepType, std::int32_t, GAME_STEPTYPE)

// States of the match controller.
#define GAME_MATCHSTATE(X)                                                                  \
    X(PrepareGame, 0) X(Playing, 1) X(Shuffling, 2) X(BonusTime, 3) X(BonusTimeSkip, 4) \
    X(GameClear, 5) X(GameFail, 6)
ENGINE_NAMED_ENUM(MatchState, std::int32_t, GAME_MATCHSTATE)

// What a touch on the board does.
#define GAME_TOUCHSTATE(X) X(Switching, 0) X(CashItemUse, 1) X(JellyMonDrop, 2)
ENGINE_NAMED_ENUM(TouchState, std::int32_t, GAME_TOUCHSTATE)

// Neighbour directions of a cell; TOP is row Y-1 (rows grow downward).
#define GAME_SQR_DIR(X)                                                                        \
    X(NONE, 0) X(TOP, 1) X(BOTTOM, 2) X(LEFT, 3) X(RIGHT, 4) X(TOPRIGHT, 5) X(TOPLEFT, 6) \
    X(BOTTOMLEFT, 7) X(BOTTOMRIGHT, 8)
ENGINE_NAMED_ENUM(SQR_DIR, std::int32_t, GAME_SQR_DIR)

// The side from which a cell takes falling pieces (U: from above); List only marks a
// drop-list start in stage data.
#define GAME_DROP_DIR(X) X(U, 0) X(D, 1) X(L, 2) X(R, 3) X(List, 4)
ENGINE_NAMED_ENUM(DROP_DIR, std::int32_t, GAME_DROP_DIR)

// Directions of a match search.
#define GAME_FIND_DIR(X) X(ALL, 0) X(HORIZONTAL, 1) X(VERTICAL, 2)
ENGINE_NAMED_ENUM(FIND_DIR, std::int32_t, GAME_FIND_DIR)

// The boosters.
#define GAME_CASHITEM(X) X(None, -1) X(Hammer, 0) X(Bomb, 1) X(Lightning, 2)
ENGINE_NAMED_ENUM(CashItem, std::int32_t, GAME_CASHITEM)

// The shop products.
#define GAME_PRODUCTKIND(X)                                                                      \
    X(gold_1, 1) X(gold_2, 2) X(gold_3, 3) X(gold_4, 4) X(gold_5, 5) X(gold_6, 6) X(free_ads, 100) \
    X(package_1, 201) X(package_2, 202) X(package_3, 203) X(package_4, 204) X(package_5, 205)    \
    X(package_6, 206) X(package_7, 207) X(package_8, 208)
ENGINE_NAMED_ENUM(ProductKind, std::int32_t, GAME_PRODUCTKIND)

// Analytics event names and parameter names.
#define GAME_FB_EVENT_NAME(X) \
    X(NONE, 0) X(AD, 1) X(STAGE, 2) X(STAGE_LEVEL, 3) X(PURCHASE, 4) X(PLAY_TIME, 5) X(STAGE_10_CLEAR, 6)
ENGINE_NAMED_ENUM(FB_EVENT_NAME, std::int32_t, GAME_FB_EVENT_NAME)

#define GAME_FB_EVENT_PARAM_NAME(X)                                                            \
    X(NONE, 0) X(location, 1) X(behavior, 2) X(move, 3) X(score, 4) X(star, 5) X(useitem, 6) \
    X(user, 7) X(newuser, 8) X(sale, 9) X(not_sale, 10) X(playnewbie, 11) X(playuser, 12)
ENGINE_NAMED_ENUM(FB_EVENT_PARAM_NAME, std::int32_t, GAME_FB_EVENT_PARAM_NAME)

// Rows of the mystery table (a stage's Mystery_SettingType).
#define GAME_MYSTERYSETTINGTYPE(X)                                                            \
    X(Mystery_Basic, 0) X(Mystery_Easy, 1) X(Mystery_Normal, 2) X(Mystery_Hard, 3)            \
    X(Mystery_Candy, 4) X(Mystery_Special, 5) X(Mystery_Icecream, 6) X(Mystery_IceCreamCreator, 7) \
    X(Mystery_Bear, 8) X(Mystery_Last_Test, 9)
ENGINE_NAMED_ENUM(MysterySettingType, std::int32_t, GAME_MYSTERYSETTINGTYPE)

// Columns of the mystery table: what an opened mystery piece becomes. Last is the column
// count, no outcome.
#define GAME_MYSTERYITEMTYPE(X)                                                                  \
    X(Normal, 0) X(Line, 1) X(Bomb, 2) X(XLine, 3) X(Rainbow, 4) X(Normal_Ice, 5) X(Line_Ice, 6) \
    X(Bomb_Ice, 7) X(XLine_Ice, 8) X(Rainbow_Ice, 9) X(Bread1, 10) X(Bread2, 11) X(Bread3, 12)   \
    X(Bread4, 13) X(Bread5, 14) X(IceCream, 15) X(JellyBear, 16) X(Spiral, 17) X(TimeBomb, 18)   \
    X(Normal_Lolly, 19) X(Chameleon, 20) X(Last, 21)
ENGINE_NAMED_ENUM(MysteryItemType, std::int32_t, GAME_MYSTERYITEMTYPE)

// Rows of the tree-drop table (a stage's S_Tree_SettingType).
#define GAME_S_TREESETTINGTYPE(X) X(Basic, 0) X(Easy, 1) X(Normal, 2) X(Hard, 3) X(Last_Test, 4)
ENGINE_NAMED_ENUM(S_TreeSettingType, std::int32_t, GAME_S_TREESETTINGTYPE)

// A side of a conveyer segment's cell: Left is X-1, Top Y-1, Right X+1, Bottom Y+1.
#define GAME_CONVEYERBELTDIR(X) X(Left, 0) X(Top, 1) X(Right, 2) X(Bottom, 3)
ENGINE_NAMED_ENUM(ConveyerBeltDir, std::int32_t, GAME_CONVEYERBELTDIR)

// A conveyer segment's role on its belt.
#define GAME_CONVEYERBELTTYPE(X) X(Start, 0) X(Mid, 1) X(End, 2)
ENGINE_NAMED_ENUM(ConveyerBeltType, std::int32_t, GAME_CONVEYERBELTTYPE)
