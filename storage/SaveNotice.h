// Tells the player when their progress cannot be saved. The changes of the player's save are
// written to the preference file with the frame's other changes at its end (at once between
// frames); when a write fails (the user folder is full, read-only or gone) the progress stays
// in memory and every later change, and SecurityPlayerPrefs::Save, writes the whole store
// again. The first failure of a failing
// streak logs an error and shows the text SaveFailedText once, through what the shell
// installed; a write that works again ends the streak, so a later failure is told again.
//
// The shell installs the notice at start-up. Until the notice popup exists it is a line of
// text over the board; the notice popup (popup 33) takes it over by installing a show that
// sets its text (notice_setting) and pushes it.
#pragma once
#include <functional>
#include <string>

class SaveNotice {
public:
    static constexpr int SaveFailedText = 1000;

    // Shows a notice text to the player.
    using Show = std::function<void(const std::string& text)>;

    // Installs what shows the notice (none: failures are only logged) and starts listening
    // to the preference store's writes.
    static void Install(Show show);
    // The last write failed: the player's progress waits in memory.
    static bool Failing() { return s_Failing; }
    // The outcome of one write of the preference store (the store's write listener).
    static void WriteEnded(bool written);
    static void ResetStatics();

private:
    static inline Show s_Show;
    static inline bool s_Failing = false;
};
