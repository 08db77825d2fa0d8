# Sourced from the top of the checkout by scripts/web, scripts/web-libs and scripts/web-test: what Debian's
# emscripten needs to build here.

# Four parallel jobs, so other builds on the machine keep theirs; scripts/test gives it every core.
JOBS="${POCKET_HOLDEM_JOBS:-4}"
# Emscripten as Debian ships it keeps its cache read-only; builds that need a library variant it has not
# prebuilt write into a copy of it, made by scripts/web-libs.
export EM_CACHE="$PWD/build/web-emcache"
export EM_FROZEN_CACHE=
# Emscripten's JavaScript tools need Debian's node-acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
