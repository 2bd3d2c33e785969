#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: the desktop
# program when there is a display, otherwise the command-line tool.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${BUILD_DIR:-build}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$build_dir/app/nuv-section" ]; then
  exec "$build_dir/app/nuv-section" "$@"
fi
# Without a display: the member check of the default section against the
# sample load file.
exec "$build_dir/nuvsec" check default sample
