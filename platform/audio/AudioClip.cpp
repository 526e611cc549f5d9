/*
 * Keeps a table of sound clips by file name without extension, with format and length taken from
 * the file headers and no sound decoded. The table is filled on first use from the search folders,
 * where an earlier folder wins over a later one, and filled anew by Reload or SetExtraFolder. WAV
 * and Ogg Vorbis files have a reader each, and both give the length in microseconds rounded up.
 * Clips can also be added without a file, and these last until the next fill.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#ifndef GAME_GENERATED_DATA_DIR
#define GAME_GENERATED_DATA_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// The clips and the names already reported missing are cleared together, so a name that is still
// missing after a reload is logged once more.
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
            // With the error code a folder that does not exist is passed over instead of throwing.
            if (!fs::is_directory(folder, ec)) continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(folder, ec)) {
                if (!entry.is_regular_file()) continue;
                if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg") files.push_back(entry.path());
            }
            // Directory order is unspecified, so sorting fixes which file wins a shared name:
            // hit.ogg comes before hit.wav. If the Ogg file cannot be read its name stays free and
            // the WAV file gets its turn.
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                std::string name = file.stem().string();
                if (name.empty() || name[0] == '.' || clips.count(name)) continue;
                AudioClip clip;
                clip.name = name;
                bool ogg = file.extension() == ".ogg";
                if (!(ogg ? AudioClips::ReadOggInfo(file, clip) : AudioClips::ReadWavInfo(file, clip))) {
                    Log::Error(std::string("AudioClips: not a readable ") + (ogg ? "Ogg Vorbis" : "WAV") +
                               " file: " + file.string());
                    continue;
                }
                clips[name] = clip;
            }
        }
    }
};

// Loads on first access, so the folders are not touched before a clip is asked for.
ClipTable& Table() {
    static ClipTable t;
    if (!t.loaded) t.Load();
    return t;
}

fs::path& ExtraFolder() {
    static fs::path folder;
    return folder;
}

// Put together byte by byte, which works for any alignment and host byte order.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint64_t Le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(Le32(p)) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

// An Ogg page header: "OggS", version 0, type, granule position (8), serial (4), sequence (4),
// checksum (4), segment count, then that many segment sizes.
constexpr size_t kOggHeader = 27;
// The length is tested before the bytes are read, and p[26], the segment count, only once the
// fixed header is known to fit. The page's body may reach past the available bytes.
bool IsOggPage(const unsigned char* p, size_t available) {
    return available >= kOggHeader && p[0] == 'O' && p[1] == 'g' && p[2] == 'g' && p[3] == 'S' && p[4] == 0 &&
           available >= kOggHeader + p[26];
}

}  // namespace

// The pointer leads into the table: adding other clips leaves it valid, since map nodes do not
// move, but Reload and SetExtraFolder end its life.
const AudioClip* AudioClips::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.clips.find(name);
    if (it != t.clips.end()) return &it->second;
    // insert reports true only for a new name, so a sound asked for every frame logs one error,
    // not a stream of them.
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

// The order is the precedence: the extra folder can replace a sound of the same name in the
// others.
std::vector<fs::path> AudioClips::SearchFolders() {
    std::vector<fs::path> out;
    if (!ExtraFolder().empty()) out.push_back(ExtraFolder());
    out.push_back(Resources::Root() / "Sound");
    std::string generated = GAME_GENERATED_DATA_DIR;
    if (!generated.empty()) out.push_back(fs::path(generated) / "Sound");
    return out;
}

void AudioClips::SetExtraFolder(const fs::path& folder) {
    // Must be set before Reload, which reads the folder through SearchFolders.
    ExtraFolder() = folder;
    Reload();
}

void AudioClips::AddVirtual(const std::string& name, float seconds) {
    AudioClip clip;
    clip.name = name;
    // Negative lengths become 0, and 0.5 seconds becomes 500000 microseconds. An existing clip of
    // the same name is replaced.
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
            // Skips what is left of the chunk beyond the 16 bytes read. Chunks are padded to an
            // even size, so size 18 skips 2 bytes and size 19 skips 4.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // The format must come before the data, as frames cannot be counted without the block
            // size; the zero checks also protect the divisions below.
            if (!haveFmt || rate == 0 || blockAlign == 0 || byteRate == 0) return false;
            // A stream writer may leave the size at 0xFFFFFFFF: use what the file holds.
            auto here = in.tellg();
            in.seekg(0, std::ios::end);
            std::uint64_t available = static_cast<std::uint64_t>(in.tellg() - here);
            std::uint64_t bytes = std::min<std::uint64_t>(size, available);
            std::uint64_t frames = bytes / blockAlign;
            // The clip's format and length are filled in only here, after the checks, so a failed
            // read leaves them untouched.
            clip.file = file;
            clip.sampleRate = static_cast<int>(rate);
            clip.channels = channels;
            // Adding rate - 1 rounds up: one frame at 44100 Hz is 22.7 microseconds and is stored
            // as 23.
            clip.lengthMicros = static_cast<std::int64_t>((frames * 1000000ull + rate - 1) / rate);
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return false;
    }
    return false;
}

bool AudioClips::ReadOggInfo(const fs::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    // The first page holds the Vorbis identification packet: type 1, "vorbis", version,
    // channels, sample rate.
    unsigned char head[kOggHeader + 255 + 16];
    // A file shorter than the buffer is no failure yet; gcount tells how much there is to check.
    in.read(reinterpret_cast<char*>(head), sizeof head);
    size_t got = static_cast<size_t>(in.gcount());
    if (!IsOggPage(head, got)) return false;
    // The packet follows the segment table, whose length is in byte 26. The buffer has room for
    // the largest table, 255 entries, and the 16 packet bytes needed.
    const unsigned char* packet = head + kOggHeader + head[26];
    if (packet + 16 > head + got || packet[0] != 1 || std::string(reinterpret_cast<const char*>(packet) + 1, 6) != "vorbis") {
        return false;
    }
    // Pages of one stream share this serial number, so the search below can pass over pages of
    // other streams in the file.
    std::uint32_t serial = Le32(head + 14);
    int channels = packet[11];
    std::uint32_t rate = Le32(packet + 12);
    if (channels == 0 || rate == 0) return false;

    // The stream's length in frames is the granule position of its last page.
    in.clear();
    // Relies on the cleared state: after a short first read the stream's fail bit would make seekg
    // and tellg fail.
    in.seekg(0, std::ios::end);
    std::int64_t size = static_cast<std::int64_t>(in.tellg());
    // An Ogg page has at most 27 + 255 + 255 * 255 = 65307 bytes, so the last 65536 bytes have
    // room for a whole final page.
    std::int64_t tailStart = std::max<std::int64_t>(0, size - 65536);
    std::vector<unsigned char> tail(static_cast<size_t>(size - tailStart));
    in.seekg(tailStart);
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return false;
    std::optional<std::uint64_t> frames;
    // Walks backwards from the last place a header could fit, so the first match is the last page.
    // For a tail of 100 bytes i is first 73, leaving exactly 27; a tail shorter than a header
    // skips the loop.
    for (size_t i = tail.size() >= kOggHeader ? tail.size() - kOggHeader + 1 : 0; i-- > 0;) {
        const unsigned char* p = tail.data() + i;
        if (!IsOggPage(p, tail.size() - i) || Le32(p + 14) != serial) continue;
        std::uint64_t granule = Le64(p + 6);
        if (granule == ~0ull) continue;  // a page on which no packet ends
        frames = granule;
        break;
    }
    if (!frames || *frames == 0) return false;
    clip.file = file;
    clip.sampleRate = static_cast<int>(rate);
    clip.channels = channels;
    // Rounded up as for WAV: 96000 frames at 48000 Hz give exactly 2000000.
    clip.lengthMicros = static_cast<std::int64_t>((*frames * 1000000ull + rate - 1) / rate);
    return true;
}

}  // namespace engine
