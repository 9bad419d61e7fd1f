# Fails when a window or a command of the command line includes a header that opens record or
# settings files: windows (*Frm*, *frm*, *Panel*, *Tab, *Window* files and everything of qt/)
# and the commands of cli/ read and write files through the services only. The headers that
# open files are those of core/files and core/settings, but for DataStore.h, which only says
# where the files are.
#   cmake -DSOURCES=src -P tests/layers/CheckFileAccess.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCES ${SOURCES} ABSOLUTE)

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(faults)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  string(TOLOWER "${name}" lower)
  if(NOT (file MATCHES "^(qt|cli)/" OR lower MATCHES "frm|panel|tab$|window"))
    continue()
  endif()
  file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/(files|settings)/")
  foreach(include IN LISTS includes)
    string(REGEX MATCH "\"([^\"]*)\"" quoted "${include}")
    if(NOT CMAKE_MATCH_1 STREQUAL "core/files/DataStore.h")
      list(APPEND faults "${file} includes ${CMAKE_MATCH_1}, but windows and commands reach files through services")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Files opened outside the services:\n  ${text}")
endif()
