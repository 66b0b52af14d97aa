# How each browser library is configured and built with emscripten: build_<lib> SRC BUILD, run by
# scripts/web/deps.sh with prefix, jobs and step() set. Any change here builds a new prefix.
# shellcheck shell=bash disable=SC2154 # the caller sets the globals named above

web_cflags="-O2 -DNDEBUG"

# A pkg-config file for a library whose own build writes none for a static library, so that the
# game's pkg_check_modules calls find everything in the prefix: NAME VERSION REQUIRES LIBS CFLAGS.
write_pc() {
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, built for emscripten
Version: $2
Requires: $3
Libs: $4
Cflags: $5
PC
}

# CMake with emscripten's toolchain; what a library looks for is found in our prefix only, as the
# toolchain limits every search to its sysroot and CMAKE_FIND_ROOT_PATH.
web_cmake() {
  local src=$1 build=$2
  shift 2
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  step configure emcmake cmake -S "$src" -B "$build" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$web_cflags" -DCMAKE_CXX_FLAGS_RELEASE="$web_cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  step build cmake --build "$build" -j "$jobs"
  step install cmake --install "$build"
}

# SDL 2.26 picks the Emscripten video (WebGL through EGL), audio (Web Audio) and input drivers by
# itself; the game runs on one thread.
build_sdl2() {
  web_cmake "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

# The game's fonts are plain TrueType: no compressed or colour fonts, so nothing FreeType would
# take from outside (its gzip support uses the copy of zlib in its own tree).
build_freetype() {
  web_cmake "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_ttf() {
  local src=$1 build=$2
  # FreeType named explicitly: CMake's FindFreetype would otherwise be free to take the machine's.
  web_cmake "$src" "$build" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIR_ft2build="$prefix/include/freetype2" \
    -DFREETYPE_INCLUDE_DIR_freetype2="$prefix/include/freetype2" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  write_pc SDL2_ttf "$(installed_version_of SDL2_ttf)" "sdl2 freetype2" "-L\${libdir} -lSDL2_ttf" \
    "-I\${includedir}/SDL2"
}

# The version of an installed CMake package, from its version file.
installed_version_of() {
  sed -n 's/^ *set(PACKAGE_VERSION "\(.*\)")/\1/p' "$prefix/lib/cmake/$1/$1ConfigVersion.cmake" | head -n 1
}

# The game's sounds are 16-bit PCM WAV files: every other decoder stays out.
build_mixer() {
  web_cmake "$1" "$2" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=
  # By its path: emcc takes "-lSDL2_mixer" for a request of its own SDL2_mixer port.
  write_pc SDL2_mixer "$(installed_version_of SDL2_mixer)" sdl2 "\${libdir}/libSDL2_mixer.a" \
    "-I\${includedir}/SDL2"
}

# The options of Debian's own build that decide how a store file is written and named, so a save
# made by the desktop game reads the same; one thread, and no extensions to load.
sqlite_defines=(
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1
  -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
  # Busy waits sleep in milliseconds, not whole seconds.
  -DHAVE_USLEEP=1
)

# Debian ships SQLite's full source tree: its own tools (built for this machine, with tclsh)
# write the single-file amalgamation, which emcc compiles.
build_sqlite() {
  local src=$1 build=$2 version
  mkdir -p "$build"
  step configure env -C "$build" "$src/configure" --disable-tcl
  step amalgamation make -C "$build" sqlite3.c
  # shellcheck disable=SC2086 # the flags are words
  step build emcc $web_cflags "${sqlite_defines[@]}" -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  step archive emar rcs "$build/libsqlite3.a" "$build/sqlite3.o"
  step install install -D -m 644 -t "$prefix/include" "$build/sqlite3.h" "$build/sqlite3ext.h"
  step install install -D -m 644 -t "$prefix/lib" "$build/libsqlite3.a"
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")
  write_pc sqlite3 "$version" "" "-L\${libdir} -lsqlite3" "-I\${includedir}"
}
