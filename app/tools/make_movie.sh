#!/usr/bin/env bash
# Encodes the start-up movie: movie_gen draws the frames, ffmpeg packs them as H.264 in an
# MP4 container (MPEG-4 part 2 when this ffmpeg has no H.264 encoder).
#
#   make_movie.sh MOVIE_GEN OUTPUT.mp4
#
# The file is written beside the output and renamed over it, so a failed run leaves no
# half-written movie behind.
set -euo pipefail
gen=$1
out=$2
read -r width height fps frames < <("$gen" --describe)
mkdir -p "$(dirname "$out")"
tmp="$out.tmp.mp4"
encoders=$(ffmpeg -hide_banner -encoders 2>/dev/null || true)
if grep -q ' libx264 ' <<<"$encoders"; then
  codec=(-c:v libx264 -preset medium -crf 18 -tune animation -threads 1)
else
  codec=(-c:v mpeg4 -q:v 2)
fi
"$gen" | ffmpeg -hide_banner -loglevel error -y \
  -f rawvideo -pix_fmt bgra -s "${width}x${height}" -r "$fps" -i - \
  -frames:v "$frames" "${codec[@]}" -pix_fmt yuv420p -an \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -movflags +faststart \
  "$tmp"
mv -f "$tmp" "$out"
