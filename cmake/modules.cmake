# The engine's modules: engine/NAME is the static library hw_NAME, built from
# engine/NAME/*.cpp, and may include only itself and the modules named as its DEPS.
#
#   hw_module(NAME [DEPS module...])
#   hw_module_checks()   after the last module: the build-time include check
#
# HW_MODULE_LINKS collects every module, linked whole (WHOLE_ARCHIVE): the modules'
# registrations live in static initialisers that nothing refers to by name.
set(HW_MODULE_LINKS "")
set(HW_MODULE_TABLE "")

function(hw_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/${name}/*.cpp)
  add_library(hw_${name} STATIC ${sources})
  target_include_directories(hw_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set(HW_MODULE_LINKS ${HW_MODULE_LINKS} "$<LINK_LIBRARY:WHOLE_ARCHIVE,hw_${name}>" PARENT_SCOPE)
  string(JOIN "," deps ${arg_DEPS})
  set(HW_MODULE_TABLE ${HW_MODULE_TABLE} "${name}:${deps}" PARENT_SCOPE)
endfunction()

function(hw_module_checks)
  file(GLOB_RECURSE engine_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.h
       ${PROJECT_SOURCE_DIR}/engine/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/module_includes.stamp)
  string(JOIN "|" table ${HW_MODULE_TABLE})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DTABLE=${table}"
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/module_includes.cmake
    DEPENDS ${engine_files} ${PROJECT_SOURCE_DIR}/cmake/module_includes.cmake
            ${PROJECT_SOURCE_DIR}/CMakeLists.txt
    COMMENT "Checking the engine modules' includes"
    VERBATIM)
  add_custom_target(hw_module_includes DEPENDS ${stamp})
  # The edges link once every module exists.
  foreach(entry IN LISTS HW_MODULE_TABLE)
    string(REGEX REPLACE ":.*" "" name "${entry}")
    string(REGEX REPLACE "^[^:]*:" "" deps "${entry}")
    string(REPLACE "," ";" deps "${deps}")
    foreach(dep IN LISTS deps)
      if(NOT TARGET hw_${dep})
        message(FATAL_ERROR "module ${name}: no module ${dep}")
      endif()
      target_link_libraries(hw_${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,hw_${dep}>")
    endforeach()
    add_dependencies(hw_${name} hw_module_includes)
  endforeach()
endfunction()
