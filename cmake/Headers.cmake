# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# grafici_headers(<target> <name>): the headers of the calling folder are
# included as "<name>/file.h" by <target> and by the targets that link it, and
# by no other. Each target gets an include root that holds a link to its own
# folder only, so a folder that includes one its target does not link fails
# to compile: the links between targets are the dependencies between folders.
function(grafici_headers target name)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
