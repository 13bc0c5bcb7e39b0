# Each library publishes its own folder and nothing else. An include names a
# header by its path from the project root ("rules/position.h"), and that
# path resolves only through the include roots of the libraries a target
# links: the root of a folder is a directory of the build tree that holds a
# single link, named like the folder, to it. The project root itself is on
# no include path, so an include of a library the target does not link fails
# to build.
# A folder is one argument: "net / dxp" would publish "net" whole.
function(velmor_public_folder target folder)
  if(NOT ARGC EQUAL 2)
    list(JOIN ARGN " " extra)
    message(FATAL_ERROR "velmor_public_folder(${target} ${folder}) takes a target and one folder; also given: ${extra}")
  endif()
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    message(FATAL_ERROR "velmor_public_folder(${target} ${folder}): no such folder")
  endif()
  string(REPLACE "/" "_" root_name ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${root_name})
  get_filename_component(link_parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
