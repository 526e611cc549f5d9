#!/usr/bin/env bash
# Synthesises every clip of the clip lists with sox into OUTPUT_DIR as <name>.wav.
#   make_sounds.sh OUTPUT_DIR CLIPS_FILE...
# (one list per family of clips: clips.txt for the board, others beside it).
# Each file is written under a temporary name and renamed, so a reader never sees half a
# file. sox -R keeps noise voices repeatable, so the output is the same on every run.
set -euo pipefail
out=$1
shift
mkdir -p "$out"
status=0
made=" "
while read -r name channels effects; do
  case "$name" in ''|'#'*) continue ;; esac
  tmp="$out/.$name.tmp.wav"
  # shellcheck disable=SC2086
  if sox -R -q -r 44100 -c "$channels" -n -r 44100 -b 16 "$tmp" $effects 2>"$out/.$name.err" \
     && mv -f "$tmp" "$out/$name.wav"; then
    rm -f "$out/.$name.err"
    made="$made$name "
  else
    echo "make_sounds: clip $name failed:" >&2
    cat "$out/.$name.err" >&2 || true
    rm -f "$tmp" "$out/.$name.err"
    status=1
  fi
done < <(cat "$@")
# Remove clips an earlier list had and this one no longer has.
for f in "$out"/*.wav; do
  [ -e "$f" ] || continue
  n=$(basename "$f" .wav)
  case "$made" in *" $n "*) ;; *) rm -f "$f" ;; esac
done
exit $status
