# Fails when an include runs against the layers of the source tree ROOT.
# Every folder has a rank; a file may include its own folder and folders of
# a lower rank only, and two folders of the same rank never see each other.
# The core includes no Qt header either, and no file includes itself
# through others.
cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(ranks
  core/data 0
  core/scoring 1
  core/results 2
  core/models 3
  paint 4
  cli 5
  gui/widgets 5
  gui/screens 6
  gui/results 6
  gui/shell 7
  app 8)

set(folders "")
list(LENGTH ranks n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET ranks ${i} folder)
  list(GET ranks ${j} rank)
  list(APPEND folders ${folder})
  string(REPLACE "/" "_" key "${folder}")
  set(rank_of_${key} ${rank})
endforeach()

# The listed folder a path lies in, or "".
function(folder_of path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0)
      set(found ${folder})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(bad "")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.hpp)
foreach(f IN LISTS sources)
  folder_of("${f}" home)
  if(home STREQUAL "")
    list(APPEND bad "${f}: lies in no layer's folder")
    continue()
  endif()
  string(REPLACE "/" "_" homekey "${home}")
  set(home_rank ${rank_of_${homekey}})

  file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(home MATCHES "^core/" AND line MATCHES "[<\"](Q[A-Za-z]|qt|Qt)")
      list(APPEND bad "${f}: the core includes Qt: ${line}")
    endif()
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    if(EXISTS "${ROOT}/${target}")
      string(MAKE_C_IDENTIFIER "${f}" node)
      list(APPEND edges_${node} "${target}")
    endif()
    folder_of("${target}" there)
    if(there STREQUAL "")
      list(APPEND bad "${f}: includes \"${target}\", which lies in no layer's folder")
    elseif(NOT there STREQUAL home)
      string(REPLACE "/" "_" therekey "${there}")
      if(NOT ${rank_of_${therekey}} LESS ${home_rank})
        list(APPEND bad "${f}: ${home} must not include ${target}")
      endif()
    endif()
  endforeach()
endforeach()

# A cycle: peel off the files whose includes are all peeled off already;
# what never peels off lies on a cycle or leads into one.
set(left ${sources})
set(peeled "")
set(progress TRUE)
while(progress AND left)
  set(progress FALSE)
  set(still "")
  foreach(f IN LISTS left)
    string(MAKE_C_IDENTIFIER "${f}" node)
    set(ready TRUE)
    foreach(t IN LISTS edges_${node})
      if(NOT t IN_LIST peeled)
        set(ready FALSE)
        break()
      endif()
    endforeach()
    if(ready)
      list(APPEND peeled "${f}")
      set(progress TRUE)
    else()
      list(APPEND still "${f}")
    endif()
  endforeach()
  set(left ${still})
endwhile()
foreach(f IN LISTS left)
  list(APPEND bad "${f}: on an include cycle, or includes a file on one")
endforeach()

if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "Includes against the layers:\n  ${bad}")
endif()
