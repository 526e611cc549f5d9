// Plays the stage the level editor has just saved and brings the editor back. It outlives
// the scene loads: it loads the game's scene "Threematch", starts the stage there once the
// scene stands (as the game program starts its first stage), and loads "EditorMode" on the
// same stage again when the player presses the back key (Escape), or clicks the stage's
// end notice, whose hint then says so.
#pragma once
#include "platform/core/Component.h"

class EditorPlaySession : public engine::Component {
public:
    static constexpr const char* BackHint = "Click to go back to the editor";

    // Loads the game's scene at the end of this frame and plays stage `stage` of data set
    // `set` in it; a session already running is replaced.
    static void Begin(int stage, int set);
    // The running session, or null.
    static EditorPlaySession* Current();

    int Stage() const { return m_Stage; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BackToEditor();

    int m_Stage = 1;
    int m_Set = 0;
    bool m_Started = false;
    bool m_NoticeShown = false;
    bool m_Leaving = false;
};
