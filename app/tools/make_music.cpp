// Content tool: renders one music track of the game from its note list with a General MIDI
// sound font and writes it as a seamless loop (44.1 kHz 16-bit stereo WAV).
//
//   make_music SOUNDFONT NOTES.txt OUT.wav
//
// The note-list format is described in data/Sound-src/music/README.
// The song is played three times in a row; the second pass, which already carries the
// reverb and release tails of the pass before it, is the loop, and it opens with a short
// cross-over from the third pass, so its end runs straight into its own start (see Render).
// Every event falls on the synthesiser's 64-frame block grid and the loop is a whole number
// of blocks, so the passes differ only by the reverb's slow modulation; the tool fails when
// they differ by more. Chorus is off: its oscillator would add to that difference.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 64;  // the synthesiser's internal block: events take effect on its grid
constexpr int kDrumChannel = 9;
constexpr double kDrumRing = 8;  // beats a drum stroke may ring

struct Failure {
    std::string what;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw Failure{file + ":" + std::to_string(line) + ": " + what};
}

struct Voice {
    std::string name;
    int channel = 0;
    int program = 0;
    bool drums = false;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
};

struct Note {
    double start = 0;     // beats from the start of its part
    double length = 0;    // beats the key is held
    int key = 0;
    int velocity = 0;
};

struct Part {
    int bars = 0;
    std::map<std::string, std::vector<Note>> notes;  // by voice name
    std::map<std::string, int> filledBars;
    std::map<std::string, std::vector<Note>> lastBar;  // for "%" on a following line
    std::map<std::string, bool> copied;  // voices taken over from the part it is like
};

struct Song {
    double tempo = 120;
    int beats = 4;
    double swing = 0;        // share of a beat by which off-beat eighths are late
    double level = -20;      // loudness of the loop, dB of full scale (RMS)
    double peak = -3;        // highest sample, dB of full scale
    std::vector<Voice> voices;
    std::map<std::string, std::vector<int>> chords;  // chord name -> keys
    std::map<std::string, Part> parts;
    std::vector<std::string> order;
};

const std::map<std::string, int>& Programs() {
    static const std::map<std::string, int> table = {
        {"piano", 0},      {"brightpiano", 1}, {"epiano", 4},     {"celesta", 8},     {"glockenspiel", 9},
        {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},   {"xylophone", 13},  {"bells", 14},
        {"organ", 19},     {"accordion", 21},  {"harmonica", 22}, {"nylon", 24},      {"steelguitar", 25},
        {"cleanguitar", 27}, {"acousticbass", 32}, {"fingerbass", 33}, {"pickbass", 34}, {"slapbass", 36},
        {"synthbass", 38}, {"strings", 48},    {"slowstrings", 49}, {"pizzicato", 45}, {"harp", 46},
        {"choir", 52},     {"trumpet", 56},    {"trombone", 57},  {"horn", 60},       {"brass", 61},
        {"sax", 65},       {"oboe", 68},       {"clarinet", 71},  {"piccolo", 72},    {"flute", 73},
        {"recorder", 74},  {"panflute", 75},   {"whistle", 78},   {"ocarina", 79},    {"squarelead", 80},
        {"kalimba", 108},  {"steeldrum", 114}, {"woodblock", 115},
    };
    return table;
}

const std::map<std::string, int>& DrumKeys() {
    static const std::map<std::string, int> table = {
        {"kick", 36},  {"rim", 37},     {"snare", 38},   {"clap", 39},   {"ltom", 45},   {"hat", 42},
        {"phat", 44},  {"ohat", 46},    {"mtom", 47},    {"htom", 50},   {"crash", 49},  {"ride", 51},
        {"bell", 53},  {"tamb", 54},    {"splash", 55},  {"cowbell", 56}, {"hbongo", 60}, {"lbongo", 61},
        {"conga", 63}, {"lconga", 64},  {"cabasa", 69},  {"shaker", 70}, {"claves", 75}, {"hwood", 76},
        {"lwood", 77}, {"mtri", 80},    {"tri", 81},
    };
    return table;
}

// "c4" is middle C (key 60); "f#5", "bb3".
std::optional<int> ParsePitch(const std::string& s) {
    if (s.size() < 2) return std::nullopt;
    static const int kStep[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    char letter = s[0];
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int key = kStep[letter - 'a'];
    size_t i = 1;
    if (s[i] == '#') {
        ++key;
        ++i;
    } else if (s[i] == 'b' && i + 1 < s.size()) {
        --key;
        ++i;
    }
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return std::nullopt;
    key += (s[i] - '0' + 1) * 12;
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

// Durations in beats (a quarter note is one beat): w h q e s, t an eighth of a triplet;
// a dot after a letter adds half of it; letters add up ("qe" is a beat and a half).
std::optional<double> ParseDuration(const std::string& s) {
    if (s.empty()) return std::nullopt;
    double total = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double d = 0;
        switch (s[i]) {
            case 'w': d = 4; break;
            case 'h': d = 2; break;
            case 'q': d = 1; break;
            case 'e': d = 0.5; break;
            case 's': d = 0.25; break;
            case 't': d = 1.0 / 3.0; break;
            default: return std::nullopt;
        }
        if (i + 1 < s.size() && s[i + 1] == '.') {
            d *= 1.5;
            ++i;
        }
        total += d;
    }
    return total;
}

// A number from lo to hi (a whole one when whole is set), or the tool stops with the line.
double ParseNumber(const std::string& file, int line, const std::string& s, double lo, double hi, bool whole = false) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size() && v >= lo && v <= hi && (!whole || std::fabs(v - std::round(v)) < 1e-9)) return v;
    } catch (const std::exception&) {
    }
    std::ostringstream msg;
    msg << "expected a " << (whole ? "whole number" : "number") << " from " << lo << " to " << hi << ", got \"" << s << "\"";
    Fail(file, line, msg.str());
}

int ParseInt(const std::string& file, int line, const std::string& s, int lo, int hi) {
    return static_cast<int>(ParseNumber(file, line, s, lo, hi, true));
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// One voice's line of a part: notes between bar lines "|", each bar exactly full;
// "%" repeats the bar before it.
void ParseVoiceLine(const std::string& file, int line, const Song& song, const Voice& voice, Part& part,
                    const std::string& text) {
    if (part.copied[voice.name]) {
        part.copied[voice.name] = false;
        part.notes[voice.name].clear();
        part.filledBars[voice.name] = 0;
        part.lastBar[voice.name].clear();
    }
    std::vector<Note>& notes = part.notes[voice.name];
    int& bar = part.filledBars[voice.name];
    double pos = 0;  // beats into the current bar
    std::vector<Note> current;
    std::vector<Note>& previous = part.lastBar[voice.name];
    auto closeBar = [&](bool explicitLine) {
        if (std::fabs(pos - song.beats) > 1e-6) {
            if (!explicitLine && pos < 1e-9) return;
            std::ostringstream msg;
            msg << voice.name << ": bar " << bar + 1 << " holds " << pos << " beats, not " << song.beats;
            Fail(file, line, msg.str());
        }
        if (bar >= part.bars) Fail(file, line, voice.name + ": more bars than the part's " + std::to_string(part.bars));
        for (Note n : current) {
            n.start += bar * song.beats;
            notes.push_back(n);
        }
        previous = current;
        current.clear();
        pos = 0;
        ++bar;
    };
    for (const std::string& token : Words(text)) {
        if (token == "|") {
            closeBar(true);
            continue;
        }
        if (token == "%") {
            if (pos > 1e-9) Fail(file, line, voice.name + ": \"%\" must stand alone in its bar");
            if (previous.empty() && bar == 0) Fail(file, line, voice.name + ": \"%\" with no bar before it");
            current = previous;
            pos = song.beats;
            continue;
        }
        size_t colon = token.find(':');
        if (colon == std::string::npos) Fail(file, line, "expected PITCH:DURATION, got \"" + token + "\"");
        std::string what = token.substr(0, colon);
        std::string rest = token.substr(colon + 1);
        int velocity = 92;
        double gate = 0.92;
        while (!rest.empty() && (rest.back() == '!' || rest.back() == '_' || rest.back() == '\'' || rest.back() == '~')) {
            char m = rest.back();
            rest.pop_back();
            if (m == '!') velocity = 118;
            if (m == '_') velocity = 62;
            if (m == '\'') gate = 0.45;
            if (m == '~') gate = 1.0;
        }
        std::optional<double> dur = ParseDuration(rest);
        if (!dur) Fail(file, line, "unknown duration in \"" + token + "\"");
        if (what != "r") {
            std::istringstream keys(what);
            std::string k;
            while (std::getline(keys, k, '+')) {
                if (auto chord = song.chords.find(k); chord != song.chords.end() && !voice.drums) {
                    for (int key : chord->second) current.push_back({pos, *dur * gate, key, velocity});
                    continue;
                }
                int key = 0;
                if (voice.drums) {
                    auto it = DrumKeys().find(k);
                    if (it == DrumKeys().end()) Fail(file, line, "unknown drum \"" + k + "\"");
                    key = it->second;
                } else {
                    std::optional<int> p = ParsePitch(k);
                    if (!p) Fail(file, line, "unknown pitch \"" + k + "\"");
                    key = *p;
                }
                current.push_back({pos, *dur * gate, key, velocity});
            }
        }
        pos += *dur;
        if (pos > song.beats + 1e-6) {
            std::ostringstream msg;
            msg << voice.name << ": bar " << bar + 1 << " overflows at \"" << token << "\"";
            Fail(file, line, msg.str());
        }
    }
    closeBar(false);
}

Song ParseSong(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw Failure{"cannot read " + file};
    Song song;
    Part* part = nullptr;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A comment starts with "#" at the start of the line or after a space ("f#5" is a pitch).
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.erase(i);
                break;
            }
        }
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& head = w[0];
        if (head == "tempo" && w.size() == 2) {
            song.tempo = ParseNumber(file, number, w[1], 40, 240);
        } else if (head == "beats" && w.size() == 2) {
            song.beats = ParseInt(file, number, w[1], 2, 7);
        } else if (head == "swing" && w.size() == 2) {
            song.swing = ParseNumber(file, number, w[1], 0, 0.25);
        } else if (head == "level" && w.size() == 2) {
            song.level = ParseNumber(file, number, w[1], -40, -6);
        } else if (head == "voice" && w.size() == 6) {
            Voice v;
            v.name = w[1];
            for (const Voice& other : song.voices) {
                if (other.name == v.name) Fail(file, number, "voice \"" + v.name + "\" twice");
            }
            if (w[2] == "drums") {
                v.drums = true;
                v.channel = kDrumChannel;
                for (const Voice& other : song.voices) {
                    if (other.drums) Fail(file, number, "one drum voice only");
                }
            } else {
                auto it = Programs().find(w[2]);
                v.program = it != Programs().end() ? it->second : ParseInt(file, number, w[2], 0, 127);
                int melodic = 0;
                for (const Voice& other : song.voices) melodic += other.drums ? 0 : 1;
                if (melodic >= 15) Fail(file, number, "too many voices");
                v.channel = melodic < kDrumChannel ? melodic : melodic + 1;
            }
            v.volume = ParseInt(file, number, w[3], 0, 127);
            v.pan = ParseInt(file, number, w[4], 0, 127);
            v.reverb = ParseInt(file, number, w[5], 0, 127);
            song.voices.push_back(v);
        } else if (head == "chord" && w.size() >= 3) {
            if (w[1][0] < 'A' || w[1][0] > 'Z') Fail(file, number, "a chord's name begins with a capital letter");
            std::vector<int>& keys = song.chords[w[1]];
            keys.clear();
            for (size_t i = 2; i < w.size(); ++i) {
                std::optional<int> p = ParsePitch(w[i]);
                if (!p) Fail(file, number, "unknown pitch \"" + w[i] + "\"");
                keys.push_back(*p);
            }
        } else if (head == "part" && (w.size() == 3 || (w.size() == 5 && w[3] == "like"))) {
            if (song.parts.count(w[1])) Fail(file, number, "part \"" + w[1] + "\" twice");
            Part fresh;
            fresh.bars = ParseInt(file, number, w[2], 1, 64);
            if (w.size() == 5) {
                auto model = song.parts.find(w[4]);
                if (model == song.parts.end()) Fail(file, number, "unknown part \"" + w[4] + "\"");
                if (model->second.bars != fresh.bars) Fail(file, number, "a part is like one of as many bars only");
                fresh.notes = model->second.notes;
                fresh.filledBars = model->second.filledBars;
                for (auto& [v, n] : fresh.notes) fresh.copied[v] = true;
            }
            part = &(song.parts[w[1]] = fresh);
        } else if (head == "song" && w.size() >= 2) {
            for (size_t i = 1; i < w.size(); ++i) {
                if (!song.parts.count(w[i])) Fail(file, number, "song names unknown part \"" + w[i] + "\"");
                song.order.push_back(w[i]);
            }
        } else if (head.size() > 1 && head.back() == ':') {
            if (!part) Fail(file, number, "a voice line before any part");
            std::string name = head.substr(0, head.size() - 1);
            auto v = std::find_if(song.voices.begin(), song.voices.end(), [&](const Voice& x) { return x.name == name; });
            if (v == song.voices.end()) Fail(file, number, "unknown voice \"" + name + "\"");
            ParseVoiceLine(file, number, song, *v, *part, line.substr(line.find(':') + 1));
        } else {
            Fail(file, number, "cannot read \"" + line + "\"");
        }
    }
    if (song.voices.empty()) throw Failure{file + ": no voices"};
    if (song.order.empty()) throw Failure{file + ": no song line"};
    for (auto& [name, p] : song.parts) {
        for (auto& [voice, bars] : p.filledBars) {
            if (bars != p.bars) {
                throw Failure{file + ": part " + name + ", voice " + voice + " fills " + std::to_string(bars) +
                              " of its " + std::to_string(p.bars) + " bars"};
            }
        }
    }
    return song;
}

// Swing moves the off-beat eighth of every beat later, stretching the first half of the beat.
double Swung(double beats, double swing) {
    if (swing <= 0) return beats;
    double whole = std::floor(beats);
    double f = beats - whole;
    double mid = 0.5 + swing;
    double g = f < 0.5 ? f / 0.5 * mid : mid + (f - 0.5) / 0.5 * (1 - mid);
    return whole + g;
}

struct Event {
    std::int64_t frame;
    int order;  // note-offs before note-ons on the same frame
    int channel;
    int key;
    int velocity;
};

void WriteWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    if (!out) throw Failure{"cannot write " + path};
}

void Render(const std::string& soundfont, const Song& song, const std::string& outPath) {
    double totalBeats = 0;
    for (const std::string& p : song.order) totalBeats += song.parts.at(p).bars * song.beats;
    // The loop is a whole number of blocks; the tempo bends by far less than a beat per minute.
    const double framesPerBeat0 = kRate * 60.0 / song.tempo;
    const std::int64_t loop = std::max<std::int64_t>(
        kBlock, static_cast<std::int64_t>(std::llround(totalBeats * framesPerBeat0 / kBlock)) * kBlock);
    const double framesPerBeat = static_cast<double>(loop) / totalBeats;

    struct Sounding {
        std::int64_t on, off;
        int channel, key, velocity;
    };
    std::vector<Sounding> sounding;
    for (int pass = 0; pass < 3; ++pass) {
        double at = 0;
        for (const std::string& p : song.order) {
            const Part& part = song.parts.at(p);
            for (const Voice& v : song.voices) {
                auto it = part.notes.find(v.name);
                if (it == part.notes.end()) continue;
                for (const Note& n : it->second) {
                    auto frameOf = [&](double beat) {
                        std::int64_t f = static_cast<std::int64_t>(std::llround(Swung(at + beat, song.swing) * framesPerBeat));
                        return pass * loop + f / kBlock * kBlock;
                    };
                    std::int64_t on = frameOf(n.start);
                    // Drums ring out as struck; the next stroke of the same drum ends them.
                    double held = v.drums ? kDrumRing : n.length;
                    sounding.push_back({on, std::max(on + kBlock, frameOf(n.start + held)), v.channel, n.key, n.velocity});
                }
            }
            at += part.bars * song.beats;
        }
    }
    // A key sounds once per channel: a note ends no later than the next start of its key.
    std::sort(sounding.begin(), sounding.end(), [](const Sounding& a, const Sounding& b) {
        if (a.channel != b.channel) return a.channel < b.channel;
        if (a.key != b.key) return a.key < b.key;
        return a.on < b.on;
    });
    std::vector<Event> events;
    for (size_t i = 0; i < sounding.size(); ++i) {
        const Sounding& s = sounding[i];
        std::int64_t off = s.off;
        if (i + 1 < sounding.size() && sounding[i + 1].channel == s.channel && sounding[i + 1].key == s.key) {
            off = std::min(off, sounding[i + 1].on);
        }
        events.push_back({s.on, 1, s.channel, s.key, s.velocity});
        events.push_back({std::max(off, s.on), 0, s.channel, s.key, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });

    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        throw Failure{"cannot load the sound font " + soundfont};
    }
    for (const Voice& v : song.voices) {
        if (!v.drums) fluid_synth_program_change(synth, v.channel, v.program);
        fluid_synth_cc(synth, v.channel, 7, v.volume);
        fluid_synth_cc(synth, v.channel, 10, v.pan);
        fluid_synth_cc(synth, v.channel, 91, v.reverb);
        fluid_synth_cc(synth, v.channel, 93, 0);
    }

    const std::int64_t total = 3 * loop;
    std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
    std::int64_t done = 0;
    size_t next = 0;
    while (done < total) {
        while (next < events.size() && events[next].frame <= done) {
            const Event& e = events[next++];
            if (e.order == 0) fluid_synth_noteoff(synth, e.channel, e.key);
            else fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        }
        std::int64_t until = next < events.size() ? std::min(total, events[next].frame) : total;
        until = std::max(until, done + kBlock);
        int n = static_cast<int>(until - done);
        fluid_synth_write_float(synth, n, left.data(), static_cast<int>(done), 1, right.data(), static_cast<int>(done), 1);
        done = until;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    // The loop is the second pass. Its end runs into the third pass, so the loop begins with
    // the third pass's first moments and crosses over to the second pass within kCrossfade:
    // the two differ only by the reverb's slow modulation, so the cross-over is not heard and
    // the seam is as continuous as the rendered signal.
    constexpr std::int64_t kCrossfade = kRate / 5;
    const std::int64_t fade = std::min(kCrossfade, loop / 4);
    double peak = 0, sum = 0, diffSum = 0;
    std::vector<float> outL(static_cast<size_t>(loop)), outR(static_cast<size_t>(loop));
    for (std::int64_t i = 0; i < loop; ++i) {
        double w = i < fade ? static_cast<double>(i) / static_cast<double>(fade) : 1.0;
        for (int c = 0; c < 2; ++c) {
            const std::vector<float>& in = c == 0 ? left : right;
            double second = in[static_cast<size_t>(loop + i)];
            double third = in[static_cast<size_t>(2 * loop + i)];
            double x = w * second + (1 - w) * third;
            (c == 0 ? outL : outR)[static_cast<size_t>(i)] = static_cast<float>(x);
            peak = std::max(peak, std::fabs(x));
            sum += x * x;
            diffSum += (second - third) * (second - third);
        }
    }
    double rms = std::sqrt(sum / (2.0 * static_cast<double>(loop)));
    if (rms <= 1e-9) throw Failure{outPath + ": the song is silent"};
    // The passes are the same notes: what differs is reverb, far below the music itself.
    double difference = std::sqrt(diffSum / (2.0 * static_cast<double>(loop))) / rms;
    if (difference > 0.5) {
        std::ostringstream msg;
        msg << outPath << ": the passes of the loop differ (" << difference << " of the loudness)";
        throw Failure{msg.str()};
    }
    double gain = std::pow(10.0, song.level / 20.0) / rms;
    gain = std::min(gain, std::pow(10.0, song.peak / 20.0) / peak);
    std::vector<std::int16_t> pcm;
    pcm.reserve(static_cast<size_t>(2 * loop));
    for (std::int64_t i = 0; i < loop; ++i) {
        for (const std::vector<float>* ch : {&outL, &outR}) {
            double x = std::clamp((*ch)[static_cast<size_t>(i)] * gain, -1.0, 1.0);
            pcm.push_back(static_cast<std::int16_t>(std::lround(x * 32767.0)));
        }
    }
    WriteWav(outPath, pcm);
    std::printf("make_music: %s: %.2f s, loudness %.1f dB, peak %.1f dB, passes differ by %.3f\n", outPath.c_str(),
                static_cast<double>(loop) / kRate, 20 * std::log10(rms * gain), 20 * std::log10(peak * gain), difference);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_music SOUNDFONT NOTES.txt OUT.wav\n";
        return 2;
    }
    try {
        Song song = ParseSong(argv[2]);
        Render(argv[1], song, argv[3]);
    } catch (const Failure& f) {
        std::cerr << "make_music: " << f.what << "\n";
        return 1;
    }
    return 0;
}
