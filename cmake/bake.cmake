# Turns content/ into the packaged content beside the program. The target `content` stands for all of it.

set(VELLORA_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(VELLORA_BAKED ${PROJECT_BINARY_DIR}/content)
add_custom_target(content ALL)

# What the game reads as it was written is copied.
file(GLOB_RECURSE verbatim CONFIGURE_DEPENDS RELATIVE ${VELLORA_CONTENT}
     ${VELLORA_CONTENT}/*.xml ${VELLORA_CONTENT}/*.svg ${VELLORA_CONTENT}/*.html ${VELLORA_CONTENT}/*.glsl)
foreach(file IN LISTS verbatim)
  add_custom_command(OUTPUT ${VELLORA_BAKED}/${file} DEPENDS ${VELLORA_CONTENT}/${file} COMMENT "Copying ${file}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${VELLORA_CONTENT}/${file} ${VELLORA_BAKED}/${file})
  list(APPEND copies ${VELLORA_BAKED}/${file})
endforeach()
add_custom_target(content_copies DEPENDS ${copies})
add_dependencies(content content_copies)

# vellora_bake(<family> INPUTS <globs under content/>... [LIBRARIES <targets>...] [AFTER <families>...])
#
# Builds the calling folder into the program `bake_<family>` (main.cpp) and the library `bake_<family>_lib` (the rest,
# for tests), and runs `bake_<family> <content folder> <baked folder>` whenever an input or the program changes.
function(vellora_bake family)
  cmake_parse_arguments(ARG "" "" "INPUTS;LIBRARIES;AFTER" ${ARGN})
  set(program bake_${family})
  vellora_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${program}_lib STATIC ${sources})
    target_precompile_headers(${program}_lib PRIVATE ${VELLORA_PRECOMPILED})
    set(scope PUBLIC)
  else()
    add_library(${program}_lib INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${program}_lib ${scope} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${program}_lib ${scope} common ${ARG_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY VELLORA_BAKE_LIBRARIES ${program}_lib)

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${program}_lib)
  target_link_options(${program} PRIVATE -Wl,--strip-debug -Wl,--build-id=none)

  # A relink that changes nothing must not bake again, so the step depends on a copy that only real changes touch.
  set(fingerprint ${PROJECT_BINARY_DIR}/baked/${family}.program)
  add_custom_command(OUTPUT ${fingerprint} DEPENDS ${program} COMMENT ""
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${program}> ${fingerprint})

  list(TRANSFORM ARG_INPUTS PREPEND ${VELLORA_CONTENT}/)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_INPUTS})
  foreach(earlier IN LISTS ARG_AFTER)
    list(APPEND inputs ${PROJECT_BINARY_DIR}/baked/${earlier}.stamp)
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/baked/${family}.stamp)
  add_custom_command(OUTPUT ${stamp} DEPENDS ${fingerprint} ${inputs} COMMENT "Baking ${family}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLORA_BAKED}
                     COMMAND ${program} ${VELLORA_CONTENT} ${VELLORA_BAKED}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  add_custom_target(content_${family} DEPENDS ${stamp})
  foreach(earlier IN LISTS ARG_AFTER)
    add_dependencies(content_${family} content_${earlier})
  endforeach()
  add_dependencies(content content_${family})
endfunction()
