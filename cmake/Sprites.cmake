# The sprite sets drawn as SVG under assets/art/<set>/ become folders of PNGs under
# ${DG_GENERATED_ASSETS}/Atlas/<set>/, rasterised by rsvg-convert at the size each SVG declares.
# The game and the tests look there for what the asset root lacks (AssetDb::SetGeneratedRoot).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/deps.sh does)")
endif()

set(DG_GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated-assets CACHE INTERNAL "Assets made by the build")
set(DG_ART_DIR ${PROJECT_SOURCE_DIR}/assets/art)

file(GLOB_RECURSE dg_svgs CONFIGURE_DEPENDS ${DG_ART_DIR}/*.svg)
set(dg_pngs "")
foreach(svg IN LISTS dg_svgs)
  file(RELATIVE_PATH rel ${DG_ART_DIR} ${svg})
  get_filename_component(set_dir ${rel} DIRECTORY)
  get_filename_component(stem ${rel} NAME_WE)
  set(png ${DG_GENERATED_ASSETS}/Atlas/${set_dir}/${stem}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DG_GENERATED_ASSETS}/Atlas/${set_dir}
    COMMAND ${RSVG_CONVERT} ${svg} -o ${png}
    DEPENDS ${svg}
    COMMENT "Sprite ${set_dir}/${stem}"
    VERBATIM)
  list(APPEND dg_pngs ${png})
endforeach()
add_custom_target(sprites ALL DEPENDS ${dg_pngs})
