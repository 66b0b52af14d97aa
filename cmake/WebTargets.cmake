# The browser build's programs: node builds of the level-model dump and of the headless game
# (the web checks compare them with the desktop build), and the page's game.
set(dg_web_node_flags -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

target_link_options(dg-levelmodel PRIVATE ${dg_web_node_flags})

# The headless game under node: the same runner and bot, without a window or sound.
add_library(app_window_headless STATIC ${PROJECT_SOURCE_DIR}/src/app/window/NoWindowBackend.cpp)
target_link_libraries(app_window_headless PUBLIC app PRIVATE dg_warnings)
add_library(app_audio_headless STATIC ${PROJECT_SOURCE_DIR}/src/app/audio/NoSoundBackend.cpp)
target_link_libraries(app_audio_headless PUBLIC app PRIVATE dg_warnings)
add_executable(dragonguard-node ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(dragonguard-node PRIVATE app_window_headless app_audio_headless dg_warnings)
target_link_options(dragonguard-node PRIVATE ${dg_web_node_flags})

# The page's game: our page, the emitted .js and .wasm, and the assets (the sprites rasterised
# by this build and the UI font among them) in one preloaded .data file.
if(TARGET render)
  set(dg_font_dir /usr/share/fonts/truetype/dejavu)
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${dg_font_dir}/${font})
      message(FATAL_ERROR "${dg_font_dir}/${font} is missing: scripts/deps.sh installs fonts-dejavu-core")
    endif()
  endforeach()
  # SDL's audio driver resumes the page's audio on the first gesture through these JavaScript
  # helpers; their "$" names pass through a response file, untouched by the shell.
  file(WRITE ${CMAKE_BINARY_DIR}/page-link.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n")
  set_target_properties(dragonguard PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(dragonguard PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=[ccall,FS,addRunDependency,removeRunDependency] -lidbfs.js
    @${CMAKE_BINARY_DIR}/page-link.rsp
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/art"
    "SHELL:--preload-file ${DG_GENERATED_ASSETS}/Atlas@/assets/Atlas"
    "SHELL:--preload-file ${dg_font_dir}/DejaVuSans.ttf@${dg_font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${dg_font_dir}/DejaVuSans-Bold.ttf@${dg_font_dir}/DejaVuSans-Bold.ttf")
  # The data file follows the assets: a changed asset relinks the page.
  file(GLOB_RECURSE dg_page_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET dragonguard APPEND PROPERTY LINK_DEPENDS ${dg_page_assets})
  configure_file(${PROJECT_SOURCE_DIR}/src/app/web/dragonguard.html ${CMAKE_BINARY_DIR}/dragonguard.html COPYONLY)
endif()
