# The browser build (emscripten, the "web" preset): the game as build/web/index.html with
# index.js, index.wasm and index.data (the packaged content). The libraries come from
# tools/web/build-deps.sh (CMAKE_FIND_ROOT_PATH). The pictures are rasterized at one pixel
# per layout pixel by tools/web/build-art.sh into build/web/art; no .hwpx files (a quarter
# of the download, and a PNG decodes fast enough in the browser).

# emscripten's platform file knows no whole-archive linking; wasm-ld does.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "-Wl,--whole-archive" "<LINK_ITEM>" "-Wl,--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The static SDL libraries name their targets NAME-static.
foreach(t SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${t} AND TARGET ${t}-static)
    add_library(${t} ALIAS ${t}-static)
  endif()
endforeach()

# The coroutine names come from <experimental/coroutine> (tools/web/include/coroutine); GCC's
# warning options that clang does not know are set in a few files.
# (hw_engine is the interface that links the module libraries: the options go on each.)
set(HW_WEB_TARGETS hw_game hw_harness hellworks)
foreach(entry IN LISTS HW_MODULE_TABLE)
  string(REGEX REPLACE ":.*" "" name "${entry}")
  list(APPEND HW_WEB_TARGETS hw_${name})
endforeach()
list(REMOVE_DUPLICATES HW_WEB_TARGETS)
foreach(t IN LISTS HW_WEB_TARGETS)
  target_compile_options(${t} PRIVATE -Wno-deprecated-experimental-coroutine
    -Wno-unknown-warning-option)
endforeach()

# SDL_mixer's static package names vorbisfile but not what that needs.
find_library(HW_WEB_VORBIS vorbis REQUIRED)
find_library(HW_WEB_OGG ogg REQUIRED)
target_link_libraries(hellworks PRIVATE ${HW_WEB_VORBIS} ${HW_WEB_OGG})

set(HW_WEB_ART_DIR ${CMAKE_BINARY_DIR}/art)
file(GLOB_RECURSE HW_WEB_SVGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/art.stamp
  COMMAND ${PROJECT_SOURCE_DIR}/tools/web/build-art.sh ${HW_WEB_ART_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/art.stamp
  DEPENDS ${HW_WEB_SVGS} ${PROJECT_SOURCE_DIR}/tools/web/build-art.sh
    ${PROJECT_SOURCE_DIR}/tools/rasterize-svg.sh
  COMMENT "Rasterizing the browser build's pictures"
  VERBATIM)
add_custom_target(hw_web_art DEPENDS ${CMAKE_BINARY_DIR}/art.stamp)
add_dependencies(hellworks hw_web_art)
target_compile_definitions(hw_render PRIVATE HW_ART_BUILD_DIR="/art")

# The content is packaged at the paths the program looks for it (the source tree's
# content folder, as for a build that is not installed), the fonts at the system's.
set(HW_WEB_PACKAGED)
set(HW_WEB_DATA_ARGS)
foreach(part scenes templates anim schema audio)
  list(APPEND HW_WEB_DATA_ARGS
    "--preload-file" "${PROJECT_SOURCE_DIR}/content/${part}@${PROJECT_SOURCE_DIR}/content/${part}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${part}/*)
  list(APPEND HW_WEB_PACKAGED ${files})
endforeach()
foreach(font DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold DejaVuSansMono
             DejaVuSansMono-Bold)
  set(f /usr/share/fonts/truetype/dejavu/${font}.ttf)
  if(EXISTS ${f})
    list(APPEND HW_WEB_DATA_ARGS "--preload-file" "${f}@${f}")
    list(APPEND HW_WEB_PACKAGED ${f})
  endif()
endforeach()
list(APPEND HW_WEB_DATA_ARGS "--preload-file" "${HW_WEB_ART_DIR}@/art")
list(JOIN HW_WEB_DATA_ARGS " " HW_WEB_DATA_ARGS)

set(HW_WEB_SHELL ${PROJECT_SOURCE_DIR}/tools/web/shell.html)
set(HW_WEB_PRE ${PROJECT_SOURCE_DIR}/tools/web/pre.js)
list(APPEND HW_WEB_PACKAGED ${HW_WEB_SHELL} ${HW_WEB_PRE} ${CMAKE_BINARY_DIR}/art.stamp)
list(JOIN HW_WEB_PACKAGED ";" HW_WEB_LINK_DEPENDS)

set_target_properties(hellworks PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  LINK_DEPENDS "${HW_WEB_LINK_DEPENDS}")
target_link_options(hellworks PRIVATE
  "SHELL:--shell-file ${HW_WEB_SHELL}" "SHELL:--pre-js ${HW_WEB_PRE}"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web -sDISABLE_EXCEPTION_CATCHING=0
  -sMINIFY_HTML=0  # Debian's emscripten fails calling its HTML minifier
  "-sEXPORTED_FUNCTIONS=_main,_hw_web_build_index,_hw_web_frame_ms,_hw_web_back"
  "-sEXPORTED_RUNTIME_METHODS=ccall,FS"
  # SDL's audio calls these from its own JavaScript; emscripten's SDL port would add them
  # (a file: their names start with a dollar sign, which the shell would take).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/tools/web/library-funcs.json"
  "SHELL:${HW_WEB_DATA_ARGS}")
