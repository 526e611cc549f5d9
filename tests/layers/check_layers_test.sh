#!/usr/bin/env bash
# The layer check on a small tree with deliberate faults (tests/layers/fixture): it must fail
# and name exactly the up-includes and the stray SDL include, by file and line.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
output=$(bash "$here/../../scripts/check_layers" "$here/fixture")
status=$?
expected='pieces/Sdl.cpp:4: includes <SDL2/SDL.h>: SDL belongs to platform/backend/sdl alone
platform/core/Up.h:2: includes "storage/Stage.h": layer platform reaches up to layer storage
shell/stage/Up.cpp:2: includes "shell/Game.h": layer stage reaches up to layer game
storage/Bad.cpp:2: includes "shell/GameManager.h": layer storage reaches up to layer game
check_layers: 4 fault(s)'
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status"
    echo "$output"
    exit 1
fi
if [ "$output" != "$expected" ]; then
    echo "unexpected report:"
    echo "$output"
    echo "expected:"
    echo "$expected"
    exit 1
fi
echo "the fixture's faults are reported"
