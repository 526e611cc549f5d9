// Names the components and handlers of the options, language, rate, share, quit,
// how-to-play and game-service popups, the food-truck port and the in-stage reward offers
// for their layout files (the game's registration runs it).
#pragma once

void RegisterOptionScreens();
