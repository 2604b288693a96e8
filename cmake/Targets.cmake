# The few kinds of target that the project has.

set(QUILLBOX_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Everything under build/<preset>/assets; each content tool adds its share.
add_custom_target(assets ALL)
# What ./run builds: the programs and their assets, without the tests.
add_custom_target(programs DEPENDS assets)

# Adds every .cpp file below the given folders to a target. In a unity build the files of one
# folder are compiled together, a few at a time, so that an edit rebuilds only its neighbours.
function(quillbox_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "_${folder}" folder)
    list(APPEND seen${folder} ${file})
    list(LENGTH seen${folder} count)
    math(EXPR batch "(${count} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
    set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${folder}${batch})
  endforeach()
  target_sources(${target} PRIVATE ${files})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# One floor of the house. A program that uses a floor gets all of it, since components register
# themselves; and a floor's tests link only what lies below it, so a call upward fails to link.
function(quillbox_floor name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
  add_library(${name} OBJECT)
  quillbox_sources(${name} ${arg_FOLDERS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# A program from the sources in the current folder.
function(quillbox_program name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_executable(${name})
  quillbox_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  add_dependencies(programs ${name})
endfunction()
