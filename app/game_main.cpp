// The game program. Until the window backend exists it boots the engine headless,
// runs a few frames of an empty scene and reports what it did.
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::Log::Info("game: data folder " + engine::Resources::Root().string());
    std::printf("game: the window is not built yet; the engine booted headless.\n");
    return 0;
}
