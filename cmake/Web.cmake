# The browser build (emcmake cmake): the libraries this build links come from a prefix of our
# own (scripts/web/deps.sh builds it from Debian's sources) or are header-only and taken from
# the machine's Debian packages; no library port of the compiler's is ever fetched.
set(DG_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_ttf, SDL2_mixer, FreeType and SQLite built for the web")
set(DG_BUILD_TESTS OFF CACHE BOOL "The suite runs natively" FORCE)
set(DG_BUILD_BENCH OFF CACHE BOOL "Benchmarks run natively" FORCE)

# The game throws and catches (table rows, a failing listener), in the browser as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Only the wanted headers of the machine's /usr/include: all of it would hide the web libc's.
set(dg_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${dg_host_headers})
foreach(dir nlohmann fmt CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${dg_host_headers}/${dir} SYMBOLIC)
endforeach()

add_library(dg_web_nlohmann INTERFACE)
target_include_directories(dg_web_nlohmann SYSTEM INTERFACE ${dg_host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS dg_web_nlohmann)
add_library(dg_web_fmt INTERFACE)
target_include_directories(dg_web_fmt SYSTEM INTERFACE ${dg_host_headers})
target_compile_definitions(dg_web_fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt ALIAS dg_web_fmt)
add_library(dg_web_cli11 INTERFACE)
target_include_directories(dg_web_cli11 SYSTEM INTERFACE ${dg_host_headers})
add_library(CLI11::CLI11 ALIAS dg_web_cli11)
# One thread: the store writes at frame ends, nothing runs beside the loop.
add_library(dg_web_threads INTERFACE)
add_library(Threads::Threads ALIAS dg_web_threads)

if(NOT DG_WEB_PREFIX OR NOT EXISTS ${DG_WEB_PREFIX}/include/sqlite3.h)
  message(FATAL_ERROR "DG_WEB_PREFIX (${DG_WEB_PREFIX}) holds no web libraries: run scripts/web/deps.sh and pass its prefix")
endif()
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${DG_WEB_PREFIX}/lib/libsqlite3.a
                                                 INTERFACE_INCLUDE_DIRECTORIES ${DG_WEB_PREFIX}/include)

# As the desktop's RelWithDebInfo optimises, without the debug information.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
# This libc++ has its coroutine types in std::experimental only (engine/time/CoroutineTypes.h);
# the compiler's note that it will stop looking there says nothing about our code.
add_compile_options(-Wno-deprecated-experimental-coroutine)
