// The tutorial pages of the stages, as data: one TutorialInfo per page (which cells and HUD
// objects are uncovered, the talk text, where the talk box, the character and the arrow go,
// the colours of the next pieces that drop in), and the HUD objects pages can point at
// (TutorialTarget, by stage, page and index).
//
// They are read from data/Config/TutorialInfo.json (resource "Config/TutorialInfo"):
//
//   {"List_TutoInfo": [
//      {"m_Stage": 1, "m_Page": 0, "m_TextTableIndex": 1450, "m_TalkBox_Hight": 420,
//       "m_ArrowBottom": true, "m_BtnBottom": false, "m_CharacterPosition": "Left",
//       "List_MaskBoard": [{"touch": true, "coordinate": [4, 4], "addPos": [0, 0]}],
//       "List_MaskTarget": [{"touch": false, "arrow": true, "type": "ThreeMatch", "index": 0,
//                            "bound": [420, 150]}],
//       "List_Seed": ["RED", "RED", "BLUE"]}],
//    "List_Tutorial_Target": [{"Stage": 1, "Page": 1, "Index": 0, "Path": "Top/GoalBar"}]}
//
// coordinate is a cell's column and row (row 0 at the top); addPos and bound are in virtual
// pixels of the UI root; m_CharacterPosition is Left, Center or Right; type is WorldMap,
// CarPort, ThreeMatch or Popup; a target's Path is below the HUD's root (ThreeMatch) or below
// the popup stack's root (Popup). Bad input: a file that is missing or does not parse gives
// one log line and no pages; a page or target with a field of the wrong kind is left out
// with a log line naming it, the rest is kept.
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

enum class CharactorPosition { Left = 0, Center = 1, Right = 2 };
enum class UIType { WorldMap = 0, CarPort = 1, ThreeMatch = 2, Popup = 3 };

struct BoardInfo {
    bool touch = false;
    engine::Vector2 coordinate;
    engine::Vector2 addPos;
};

struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;
    engine::Vector2 bound;
};

struct TutorialInfo {
    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    float m_TalkBox_Hight = 0.0f;
    bool m_ArrowBottom = false;
    bool m_BtnBottom = false;
    CharactorPosition m_CharacterPosition = CharactorPosition::Left;
    int m_TextTableIndex = 0;
    std::vector<ColorType> List_Seed;
};

struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    engine::Ref<engine::GameObject> Obj;
    std::string Path;  // where Obj is found below its screen's root
};

struct TutorialData {
    std::vector<TutorialInfo> pages;
    std::vector<TutorialTarget> targets;

    // The pages and targets of a file's text; source names it in log lines.
    static TutorialData Parse(const std::string& text, const std::string& source);
    // data/Config/TutorialInfo.json (no pages when it is missing).
    static TutorialData Load(const std::string& resource = "Config/TutorialInfo");
};
