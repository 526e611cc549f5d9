#!/usr/bin/env bash
# Renders every music track of the note lists given into OUTPUT_DIR as <name>.ogg:
#   make_music.sh OUTPUT_DIR MAKE_MUSIC SOUNDFONT NOTES.txt...
# MAKE_MUSIC (app/tools/make_music.cpp) renders a note list to a seamless 16-bit stereo
# WAV loop; sox encodes it as Ogg Vorbis, which keeps the exact length. Each file is
# written under a temporary name and renamed, so a reader never sees half a file.
set -euo pipefail
out=$1
tool=$2
font=$3
shift 3
mkdir -p "$out"
status=0
made=" "
for notes in "$@"; do
  name=$(basename "$notes" .txt)
  wav="$out/.$name.music.wav"
  tmp="$out/.$name.tmp.ogg"
  if "$tool" "$font" "$notes" "$wav" && sox -q "$wav" -C 5 "$tmp" && mv -f "$tmp" "$out/$name.ogg"; then
    made="$made$name "
  else
    echo "make_music: track $name failed" >&2
    rm -f "$tmp"
    status=1
  fi
  rm -f "$wav"
done
# Remove tracks an earlier set had and this one no longer has.
for f in "$out"/*.ogg; do
  [ -e "$f" ] || continue
  n=$(basename "$f" .ogg)
  case "$made" in *" $n "*) ;; *) rm -f "$f" ;; esac
done
exit $status
