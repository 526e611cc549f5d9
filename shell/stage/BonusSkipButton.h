// The bonus-time skip button's motion: each time it shows it slides in from the right edge
// along an overshooting curve and then pulses for as long as it stays; hidden, it waits
// off to the right at its full size.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BonusSkipButton : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.7f;
    static inline const engine::Vector3 HiddenPos{411.0f, 650.0f, 0.0f};
    static inline const engine::Vector3 ShownPos{245.0f, 650.0f, 0.0f};

    // The pulse, started when the slide has ended.
    void SkipButtonScale();

    // The component and its methods by name, for layout files (StageLibrary::Register).
    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
