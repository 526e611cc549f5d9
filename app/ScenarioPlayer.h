// ScenarioPlayer: plays a scenario file in the running game, headless or in the window, so
// that checks of real play run in CI (tests/scenarios). It goes on one step per frame
// and waits where the file says.
//
// A scenario is a text file, one command a line; "#" starts a comment; texts with spaces
// are written in double quotes:
//
//   wait frames 30              frames to let pass
//   wait seconds 1.5            seconds of game time (unscaled)
//   wait popup 17               until popup 17 is on top of the popup stack
//   wait scene Threematch       until that scene is the loaded one
//   wait idle                   until the board waits for a move: the stage in play, no swap
//                               moving, step Wait, every goal picture landed
//   tap UI_ThreeMatch/Top/Pause a press and a release on the middle of that widget
//   tap stage 2                 the same on the world map's button showing stage 2
//   drag 4 4 5 4                a drag from board cell (4, 4) to cell (5, 4) (column, row)
//   end clear|fail              ends the stage in play as the board does: cleared with the
//                               third star's score, or failed out of moves
//   screenshot shot.png         the last frame as a PNG
//   tree [PATH]                 prints the widget tree (below PATH, else of every UI root)
//   expect PATH text "20"       the label at PATH shows that text
//   expect PATH sprite NAME     the sprite at PATH shows that picture
//   expect PATH shown|hidden    the object's own active flag
//   expect PATH visible         the widget reached the screen in the last frame
//   expect PATH enabled|disabled  the button's state
//   expect popup 17             popup 17 is on top of the popup stack
//   expect stage 1 stars 3      the world map's button of stage 1 shows three stars
//   expect stage 2 open|locked|highlighted|visible
//                               that button's stage may be played / is shut / carries the
//                               newest stage's highlight / reached the screen in the last frame
//   push 0                      opens popup 0 on the popup stack
//   save MyRewardStar 30        stores that whole number under the player save's key and
//                               reads the save back (the run goes on with it)
//   network off                 the device counts as offline from here on (no network time,
//                               so no hot-time reward depends on the hour the run happens at);
//                               `network on` as online
//   quit                        ends the scenario (the end of the file does too)
//
// Waits for a condition give up after `timeoutSeconds` of game time. A failed wait or
// expectation, a widget that is not there, or a file that does not parse prints the line
// and what went wrong, and the scenario ends as failed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class ScenarioPlayer : public engine::Component {
public:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
    };

    float timeoutSeconds = 30.0f;
    // Writes the last frame to a PNG (set by the program: the window, or an offscreen one).
    std::function<bool(const std::string& file)> screenshot;

    // Reads a scenario; false (every fault printed with its line) when it does not parse.
    bool Load(const std::string& text, const std::string& source);
    static bool Parse(const std::string& text, const std::string& source, std::vector<Command>& out);

    bool finished() const { return m_Finished; }
    bool failed() const { return m_Failed; }

protected:
    void Update() override;

private:
    // Runs commands until one must wait; false when it waits.
    bool Step(const Command& c);
    bool Fail(const Command& c, const std::string& what);
    bool Expect(const Command& c);
    bool Waiting(const Command& c);

    std::string m_Source;
    std::vector<Command> m_Commands;
    std::size_t m_Next = 0;
    bool m_Finished = false;
    bool m_Failed = false;
    // The command under way.
    bool m_Started = false;
    int m_Frames = 0;
    float m_Seconds = 0.0f;
    int m_Phase = 0;
    engine::Vector2 m_From, m_To;
};
