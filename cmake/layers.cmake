# Collects the sources below FOLDER, less main.cpp and whatever matches the optional pattern.
function(crownspire_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARGN)
    list(FILTER sources EXCLUDE REGEX "${ARGN}")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes the static library crownspire_NAME out of a folder.
function(crownspire_library name folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
  crownspire_sources(sources ${folder} ${ARG_EXCLUDE})
  if(NOT sources)
    add_library(crownspire_${name} INTERFACE)
    target_link_libraries(crownspire_${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(crownspire_${name} STATIC ${sources})
  target_link_libraries(crownspire_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# What ./run builds, and what the programs need beside them.
add_custom_target(programs)
add_custom_target(assets ALL)

# Makes a program out of one file with a main function and the libraries after it.
function(crownspire_program name main)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
  add_dependencies(${name} assets check_layers)
  add_dependencies(programs ${name})
endfunction()

# All layers share one include root, so the direction of includes is checked by a script.
add_custom_target(check_layers ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers COMMENT "Checking includes")
