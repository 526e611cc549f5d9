/*
 * Decodes the video stream of an MP4 file into RGBA textures, one frame per call, each with its
 * time in microseconds. Open builds the chain of container, stream, decoder and frame buffers, and
 * NextFrame pulls packets through it until a frame comes out. Impl owns what libav allocates, and
 * its Close() frees it and resets the state. A failure reported through Fail() lasts: NextFrame
 * returns false until a file is opened again.
 */
#include "platform/video/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cstdarg>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The libraries' own messages go to the game's log, errors only (warnings about a damaged
// stream are frequent and say no more than the error line that follows). Decoding runs on
// the calling thread (one decoder thread), so the log is not written from elsewhere.
void ForwardAvLog(void* avcl, int level, const char* fmt, va_list args) {
    if (level > AV_LOG_ERROR) return;
    char line[512];
    int prefix = 1;
    // A message longer than the buffer is cut to fit and still ends in a zero.
    av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &prefix);
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) Log::Warning("movie decoder: " + text);
}

void InstallAvLog() {
    static std::once_flag once;
    // The callback belongs to the whole process, so it is set once however many decoders there
    // are.
    std::call_once(once, [] { av_log_set_callback(ForwardAvLog); });
}

}  // namespace

struct MovieDecoder::Impl {
    std::string file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    std::int64_t startPts = AV_NOPTS_VALUE;
    // Stays -1 until a first frame is out; FrameMicros() has no earlier time to count on from till
    // then.
    std::int64_t lastMicros = -1;
    // Set once the null packet is sent: from then on no packets are read and only frames the
    // decoder still holds come out.
    bool draining = false;
    bool ended = false;
    bool failed = false;

    ~Impl() { Close(); }

    // Can be repeated: each pointer is tested first and is null afterwards, set so by the libav
    // calls themselves or, for the scaler, by hand. The file name stays for later messages.
    void Close() {
        if (scaler) sws_freeContext(scaler);
        scaler = nullptr;
        if (frame) av_frame_free(&frame);
        if (packet) av_packet_free(&packet);
        if (codec) avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
        stream = -1;
        startPts = AV_NOPTS_VALUE;
        lastMicros = -1;
        draining = ended = failed = false;
    }

    // Returns false so that a caller can log, mark the failure and leave in one statement; what is
    // already allocated waits for Close().
    bool Fail(const std::string& what, int code = 0) {
        Log::Error("movie " + file + ": " + what + (code != 0 ? ": " + AvError(code) : std::string()));
        failed = true;
        return false;
    }

    AVStream* Stream() const { return stream >= 0 ? format->streams[stream] : nullptr; }

    double FrameSeconds() const {
        const AVStream* st = Stream();
        AVRational rate = st ? st->avg_frame_rate : AVRational{0, 1};
        if (rate.num <= 0 || rate.den <= 0) rate = st ? st->r_frame_rate : AVRational{0, 1};
        // A rate of 25/1 gives 0.04 s; with no usable rate a frame counts as a thirtieth of a
        // second.
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30.0;
    }

    bool Convert(Texture2D& into) {
        const int w = codec->width, h = codec->height;
        if (into.width() != w || into.height() != h || into.format() != TextureFormat::RGBA32) {
            // Replaced only when size or format differ, so passing the same texture for each frame
            // reuses its storage.
            into = Texture2D(w, h, TextureFormat::RGBA32);
        }
        // The old context may be freed and replaced when the frame's size or format changes, so
        // the result has to go back into scaler.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), w,
                                      h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Fail("cannot convert frames of this pixel format");
        std::uint8_t* dst[4] = {into.pixels().data(), nullptr, nullptr, nullptr};
        const int dstStride[4] = {into.stride(), 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        into.Apply();
        return true;
    }

    std::int64_t FrameMicros() {
        std::int64_t pts = frame->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) {
            // A frame without a timestamp follows the last one by one frame length: at 25 frames a
            // second, 80000 becomes 120000.
            return lastMicros < 0 ? 0 : lastMicros + static_cast<std::int64_t>(FrameSeconds() * 1e6);
        }
        // The origin is fixed at the first timestamp met and then kept: with a time base of
        // 1/90000, a frame 3000 ticks after it is at 33333 microseconds.
        if (startPts == AV_NOPTS_VALUE) startPts = Stream()->start_time != AV_NOPTS_VALUE ? Stream()->start_time : pts;
        return av_rescale_q(pts - startPts, timeBase, AVRational{1, 1000000});
    }
};

MovieDecoder::MovieDecoder() : m(std::make_unique<Impl>()) {}
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Open(const std::filesystem::path& file) {
    Close();
    InstallAvLog();
    m->file = file.string();
    // Naming the demuxer turns off format probing, so the file is read as MP4 whatever its name
    // suggests.
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    if (mp4 == nullptr) return m->Fail("this system's libavformat reads no MP4");
    int rc = avformat_open_input(&m->format, m->file.c_str(), mp4, nullptr);
    if (rc < 0) {
        m->format = nullptr;
        return m->Fail("cannot be opened", rc);
    }
    rc = avformat_find_stream_info(m->format, nullptr);
    if (rc < 0) return m->Fail("its streams cannot be read", rc);
    const AVCodec* decoder = nullptr;
    rc = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (rc < 0 || decoder == nullptr) return m->Fail("has no video stream this system can decode", rc);
    m->stream = rc;
    AVStream* st = m->Stream();
    m->timeBase = st->time_base;
    m->codec = avcodec_alloc_context3(decoder);
    if (!m->codec) return m->Fail("no memory for a decoder");
    rc = avcodec_parameters_to_context(m->codec, st->codecpar);
    if (rc < 0) return m->Fail("its video parameters cannot be used", rc);
    // A single thread keeps decoding, and with it ForwardAvLog, on the caller's thread.
    m->codec->thread_count = 1;
    rc = avcodec_open2(m->codec, decoder, nullptr);
    if (rc < 0) return m->Fail("its decoder does not start", rc);
    // Convert() makes textures of this size, so each side has to lie within 1..kMaxSide.
    if (m->codec->width < 1 || m->codec->height < 1 || m->codec->width > Texture2D::kMaxSide ||
        m->codec->height > Texture2D::kMaxSide) {
        return m->Fail("its frame size " + std::to_string(m->codec->width) + " x " + std::to_string(m->codec->height) +
                       " is out of range");
    }
    m->packet = av_packet_alloc();
    m->frame = av_frame_alloc();
    if (!m->packet || !m->frame) return m->Fail("no memory for frames");
    return true;
}

void MovieDecoder::Close() { m->Close(); }

// The codec is allocated midway through Open, but every later step that fails there sets failed,
// so a half-built decoder does not count as open.
bool MovieDecoder::isOpen() const { return m->codec != nullptr && !m->failed; }
int MovieDecoder::width() const { return m->codec ? m->codec->width : 0; }
int MovieDecoder::height() const { return m->codec ? m->codec->height : 0; }
bool MovieDecoder::ended() const { return m->ended; }
bool MovieDecoder::failed() const { return m->failed; }

double MovieDecoder::frameRate() const {
    const AVStream* st = m->Stream();
    if (!st) return 0.0;
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

std::int64_t MovieDecoder::durationMicros() const {
    const AVStream* st = m->Stream();
    if (!st) return 0;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
        return av_rescale_q(st->duration, st->time_base, AVRational{1, 1000000});
    }
    // The container's duration stands in when the stream gives none; 0 means that neither is
    // known.
    return m->format->duration != AV_NOPTS_VALUE && m->format->duration > 0
               ? av_rescale_q(m->format->duration, AVRational{1, AV_TIME_BASE}, AVRational{1, 1000000})
               : 0;
}

// When this returns false, presentationMicros is untouched, and ended() and failed() tell the end
// of the film from an error.
bool MovieDecoder::NextFrame(Texture2D& into, std::int64_t& presentationMicros) {
    if (!isOpen() || m->ended) return false;
    for (;;) {
        int rc = avcodec_receive_frame(m->codec, m->frame);
        if (rc == 0) {
            const std::int64_t at = m->FrameMicros();
            const bool converted = m->Convert(into);
            // Released only now, because the time and the conversion above both read from the
            // frame.
            av_frame_unref(m->frame);
            if (!converted) return false;
            m->lastMicros = at;
            presentationMicros = at;
            return true;
        }
        if (rc == AVERROR_EOF) {
            m->ended = true;
            return false;
        }
        if (rc != AVERROR(EAGAIN)) return m->Fail("a frame cannot be decoded", rc);
        // A decoder that asks for input after the null packet has nothing left to give, so this
        // counts as the end.
        if (m->draining) {
            m->ended = true;
            return false;
        }
        rc = av_read_frame(m->format, m->packet);
        if (rc < 0) {
            // A stream that breaks off is logged but not marked as failed: the frames read so far
            // still play out, then ended is set.
            if (rc != AVERROR_EOF) Log::Warning("movie " + m->file + ": the stream breaks off: " + AvError(rc));
            // Whatever the decoder still holds comes out before the end.
            avcodec_send_packet(m->codec, nullptr);
            m->draining = true;
            continue;
        }
        if (m->packet->stream_index != m->stream) {
            av_packet_unref(m->packet);
            continue;
        }
        rc = avcodec_send_packet(m->codec, m->packet);
        // The decoder holds its own reference to the data, so the packet can be reused for the
        // next read whatever the send returned.
        av_packet_unref(m->packet);
        if (rc < 0 && rc != AVERROR(EAGAIN)) return m->Fail("a packet cannot be decoded", rc);
    }
}

}  // namespace engine
