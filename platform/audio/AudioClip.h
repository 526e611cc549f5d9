// Audio clips: every sound the game plays is a clip addressed by name ("drop", "combo1").
//
// Clips are sound files <name>.wav or <name>.ogg (Ogg Vorbis, used for the music) in Sound/
// of the packaged data folder (Resources::Root()) and then of the build's generated data
// folder, where the build synthesises the clips and renders the music; a name found in both
// comes from the packaged one. A clip's length is read from its file's headers (the WAV
// header, or the last Ogg page's sample position), so how long a clip plays is known without
// opening an audio device: an audio source's "is playing" runs the same headless and with
// sound.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    std::int64_t lengthMicros = 0;  // whole microseconds, rounded up
    int sampleRate = 0;
    int channels = 0;

    float length() const { return static_cast<float>(lengthMicros) / 1e6f; }
};

class AudioClips {
public:
    // The clip of that name, or null (logged once per name) when there is none.
    static const AudioClip* Find(const std::string& name);
    static bool Exists(const std::string& name);
    // Every clip name, sorted.
    static std::vector<std::string> Names();

    // Scans the sound folders again.
    static void Reload();
    // Sound folders searched, in order; a test may put one in front.
    static std::vector<std::filesystem::path> SearchFolders();
    static void SetExtraFolder(const std::filesystem::path& folder);

    // Reads a WAV (RIFF PCM) header; false when the file is not a readable WAV.
    static bool ReadWavInfo(const std::filesystem::path& file, AudioClip& clip);
    // Reads an Ogg Vorbis file's rate, channels and length; false when it is not one.
    static bool ReadOggInfo(const std::filesystem::path& file, AudioClip& clip);
    // For tests and tools: a clip known by length only (no file behind it).
    static void AddVirtual(const std::string& name, float seconds);
};

}  // namespace engine
