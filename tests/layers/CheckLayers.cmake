# Includes run one way only: a file may include its own folder and folders
# on lower layers, never a folder on its own layer or above.  Run as
#   cmake -DSOURCE_DIR=<repo>/source -P CheckLayers.cmake
# Each entry is one layer, from the bottom up; source/main.cpp is "main".
set(LAYERS
  "media files"
  "input sound pitch"
  "match"
  "control"
  "rules teamlogic cpu"
  "settings replay"
  "shell ui"
  "net"
  "main")

set(rank 0)
foreach(layer IN LISTS LAYERS)
  separate_arguments(folders UNIX_COMMAND "${layer}")
  foreach(folder IN LISTS folders)
    set(RANK_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(problems "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(file IN LISTS files)
  if(file MATCHES "^([^/]+)/")
    set(from ${CMAKE_MATCH_1})
  else()
    set(from main)
  endif()
  if(NOT DEFINED RANK_${from})
    string(APPEND problems "\n  source/${from}/ is on no layer: add it to ${CMAKE_CURRENT_LIST_FILE}")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^#include \"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" to "${line}")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED RANK_${to} OR NOT RANK_${to} LESS RANK_${from})
      string(APPEND problems "\n  source/${file}: ${line} (${from} may not include ${to})")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layers:${problems}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, every include one way down")
