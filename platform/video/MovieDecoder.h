// Decodes the video stream of a movie file into RGBA pictures, one frame after another, with
// each frame's presentation time. The file must be an MP4 (or QuickTime) container, as the
// game's movies are; its video may be in any codec the system's libavcodec decodes (the game
// ships H.264). Other files are not probed for what they might be.
//
//   engine::MovieDecoder movie;
//   if (movie.Open(file)) {
//       engine::Texture2D frame(movie.width(), movie.height());
//       std::int64_t at = 0;
//       while (movie.NextFrame(frame, at)) { ... }
//   }
//
// A file that cannot be opened or decoded gives one error line naming the file and false;
// a stream that breaks off part-way ends there (the frames before it stay good). Sizes
// beyond Texture2D::kMaxSide are refused. Decoding runs on the calling thread.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/render/Texture2D.h"

namespace engine {

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    bool Open(const std::filesystem::path& file);
    void Close();
    bool isOpen() const;

    int width() const;
    int height() const;
    // Frames per second as the stream states it; 0 when it does not.
    double frameRate() const;
    // The stream's length; 0 when the container does not say.
    std::int64_t durationMicros() const;

    // The next frame into `into` (made RGBA32 at the movie's size when it is not), with its
    // presentation time from the movie's start. False at the end of the stream or on an
    // error (logged once).
    bool NextFrame(Texture2D& into, std::int64_t& presentationMicros);
    bool ended() const;
    bool failed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace engine
