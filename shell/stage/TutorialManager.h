// The in-stage tutorial overlay: pages of a stage's tutorial shown over the board.
//
// Stand-in until the overlay is built: a stage has no tutorial pages, so Tutorial_Start
// shows nothing and answers false; calls are recorded by name (engine::RecordCall, receiver
// "TutorialManager").
// Tutorial_Set already hands scripted spawn colours to the board.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"

class TutorialManager : public engine::Component {
public:
    // Set when the overlay is created, cleared when it goes.
    static constexpr engine::InstanceRef<TutorialManager> Instance{};

    // True while a tutorial page is shown.
    bool isTutorial = false;

    // Resets the page index for a new play.
    void Tutorial_Stage_Init();
    // Shows the first of that stage's pages in the range; false when there are none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    // Ends the current page.
    void Tutorial_End();
    // A shown page with scripted spawn colours: the board takes them in order.
    void Tutorial_Set(const std::vector<ColorType>& seed);

protected:
    void Awake() override;
    void OnDestroy() override;
};
