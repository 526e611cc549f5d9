// The end of a stage as the game layer plugs it in: the clear, result and game-over popups'
// components and handlers by name for their layouts and clips, and the continue popup's
// reach to the advertisement facade and the stage list (GameContinuePop::Ads).
#pragma once

class EndOfStage {
public:
    static void Register();
};
