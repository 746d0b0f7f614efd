# The game's pictures: every content/art/**/*.svg is rasterized by tools/rasterize-svg.sh
# (rsvg-convert, at 200 pixels per world unit) into ${CMAKE_BINARY_DIR}/art/NAME.png and
# packed into NAME.hwpx beside it, one command per file, so only changed pictures are made
# again. The program finds that folder
# by default (Pictures, engine/render/pictures.h). Picture names are file names without
# the folder: two SVGs of one name in different folders are refused here.
find_program(HW_RSVG_CONVERT rsvg-convert)
if(NOT HW_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (tools/setup-deps.sh play)")
endif()

set(HW_ART_BUILD_DIR ${CMAKE_BINARY_DIR}/art)
set(HW_RASTERIZE ${PROJECT_SOURCE_DIR}/tools/rasterize-svg.sh)

# Writes each rasterized PNG again as the pixels the game draws (NAME.hwpx: no decode
# when a scene is entered). Built from the few files it needs, so that an engine change
# does not make every picture again.
add_executable(hw_art_pack ${PROJECT_SOURCE_DIR}/tools/art_pack.cpp
  ${PROJECT_SOURCE_DIR}/engine/render/picture_file.cpp ${PROJECT_SOURCE_DIR}/engine/io/png.cpp
  ${PROJECT_SOURCE_DIR}/engine/io/atomic_file.cpp)
target_include_directories(hw_art_pack PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(hw_art_pack PRIVATE PNG::PNG)

# hw_rasterize(OUT_VAR OUTPUT_DIR SVG...): a command per SVG; OUT_VAR lists the PNGs.
function(hw_rasterize out_var out_dir)
  set(pngs)
  set(seen)
  foreach(svg IN LISTS ARGN)
    get_filename_component(name ${svg} NAME_WE)
    if(name IN_LIST seen)
      message(WARNING "${svg}: another picture of content/art is already named ${name}; "
                      "this one is not built (picture names are unique across folders)")
      continue()
    endif()
    list(APPEND seen ${name})
    set(png ${out_dir}/${name}.png)
    set(pixels ${out_dir}/${name}.hwpx)
    add_custom_command(OUTPUT ${png} ${pixels}
      COMMAND ${HW_RASTERIZE} ${svg} ${png}
      COMMAND hw_art_pack ${png} ${pixels}
      DEPENDS ${svg} ${HW_RASTERIZE} hw_art_pack
      COMMENT "Rasterizing picture ${name}"
      VERBATIM)
    list(APPEND pngs ${png} ${pixels})
  endforeach()
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE HW_ART_SVGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
list(SORT HW_ART_SVGS)
hw_rasterize(HW_ART_PNGS ${HW_ART_BUILD_DIR} ${HW_ART_SVGS})
add_custom_target(hw_art ALL DEPENDS ${HW_ART_PNGS})
add_dependencies(hellworks hw_art)
target_compile_definitions(hw_render PRIVATE HW_ART_BUILD_DIR="${HW_ART_BUILD_DIR}")

# A picture whose SVG was removed or renamed must not live on in the build's folder.
file(GLOB HW_ART_BUILT ${HW_ART_BUILD_DIR}/*.png ${HW_ART_BUILD_DIR}/*.hwpx)
foreach(png IN LISTS HW_ART_BUILT)
  if(NOT png IN_LIST HW_ART_PNGS)
    file(REMOVE ${png})
  endif()
endforeach()

# The tests' own pictures (tests/fixtures/art), in a folder of their own.
if(HW_BUILD_TESTS)
  file(GLOB HW_TEST_ART_SVGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/art/*.svg)
  hw_rasterize(HW_TEST_ART_PNGS ${CMAKE_BINARY_DIR}/test_art ${HW_TEST_ART_SVGS})
  add_custom_target(hw_test_art ALL DEPENDS ${HW_TEST_ART_PNGS})
  add_dependencies(hw_engine_tests hw_test_art hw_art)
  target_compile_definitions(hw_engine_tests PRIVATE HW_TEST_ART_DIR="${CMAKE_BINARY_DIR}/test_art")
endif()
