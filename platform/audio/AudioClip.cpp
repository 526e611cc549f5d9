#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#ifndef GAME_GENERATED_DATA_DIR
#define GAME_GENERATED_DATA_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ClipTable {
    std::map<std::string, AudioClip> clips;
    std::set<std::string> reportedMissing;
    bool loaded = false;

    void Load() {
        loaded = true;
        clips.clear();
        reportedMissing.clear();
        for (const fs::path& folder : AudioClips::SearchFolders()) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(folder, ec)) {
                if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                std::string name = file.stem().string();
                if (name.empty() || name[0] == '.' || clips.count(name)) continue;
                AudioClip clip;
                clip.name = name;
                if (!AudioClips::ReadWavInfo(file, clip)) {
                    Log::Error("AudioClips: not a readable WAV: " + file.string());
                    continue;
                }
                clips[name] = clip;
            }
        }
    }
};

ClipTable& Table() {
    static ClipTable t;
    if (!t.loaded) t.Load();
    return t;
}

fs::path& ExtraFolder() {
    static fs::path folder;
    return folder;
}

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

const AudioClip* AudioClips::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.clips.find(name);
    if (it != t.clips.end()) return &it->second;
    if (t.reportedMissing.insert(name).second) Log::Error("AudioClips: no clip named \"" + name + "\"");
    return nullptr;
}

bool AudioClips::Exists(const std::string& name) { return Table().clips.count(name) > 0; }

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> out;
    for (auto& [name, clip] : Table().clips) out.push_back(name);
    return out;
}

void AudioClips::Reload() { Table().Load(); }

std::vector<fs::path> AudioClips::SearchFolders() {
    std::vector<fs::path> out;
    if (!ExtraFolder().empty()) out.push_back(ExtraFolder());
    out.push_back(Resources::Root() / "Sound");
    std::string generated = GAME_GENERATED_DATA_DIR;
    if (!generated.empty()) out.push_back(fs::path(generated) / "Sound");
    return out;
}

void AudioClips::SetExtraFolder(const fs::path& folder) {
    ExtraFolder() = folder;
    Reload();
}

void AudioClips::AddVirtual(const std::string& name, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.lengthMicros = static_cast<std::int64_t>(std::ceil(std::max(0.0f, seconds) * 1e6f));
    Table().clips[name] = clip;
}

bool AudioClips::ReadWavInfo(const fs::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        return false;
    }
    std::uint32_t rate = 0, byteRate = 0;
    std::uint16_t channels = 0, blockAlign = 0;
    bool haveFmt = false;
    // Walk the chunks; stop at "data". At most a few dozen chunks in any sane file.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char hdr[8];
        if (!in.read(reinterpret_cast<char*>(hdr), 8)) return false;
        std::string id(reinterpret_cast<char*>(hdr), 4);
        std::uint32_t size = Le32(hdr + 4);
        if (id == "fmt ") {
            if (size < 16) return false;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            channels = Le16(fmt + 2);
            rate = Le32(fmt + 4);
            byteRate = Le32(fmt + 8);
            blockAlign = Le16(fmt + 12);
            haveFmt = true;
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFmt || rate == 0 || blockAlign == 0 || byteRate == 0) return false;
            // A stream writer may leave the size at 0xFFFFFFFF: use what the file holds.
            auto here = in.tellg();
            in.seekg(0, std::ios::end);
            std::uint64_t available = static_cast<std::uint64_t>(in.tellg() - here);
            std::uint64_t bytes = std::min<std::uint64_t>(size, available);
            std::uint64_t frames = bytes / blockAlign;
            clip.file = file;
            clip.sampleRate = static_cast<int>(rate);
            clip.channels = channels;
            clip.lengthMicros = static_cast<std::int64_t>((frames * 1000000ull + rate - 1) / rate);
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return false;
    }
    return false;
}

}  // namespace engine
