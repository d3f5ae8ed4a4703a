# Fails when a source file includes a header its part may not use, or when a
# part's DEPENDS do not say what it uses.
#   cmake -DSRC=<src folder> -DLAYERS=<build>/layers.txt -DQT_HEADERS=<Qt's include folder>
#         -P tools/check-layers.cmake
# layers.txt holds one line per part, lowest first, "folder: dep dep ...", as
# src/CMakeLists.txt writes it. The rules:
# - a file includes headers of its own part and of the parts its DEPENDS name,
#   no others: what those parts use in turn is theirs, not its;
# - a part names only parts below it (listed before it), a logic part (outside
#   ui/) only logic parts, and no part it includes nothing of;
# - a logic part includes no header of Qt Widgets or Qt Print Support, in any
#   spelling: <QWidget>, <qwidget.h>, <QtWidgets/QWidget>, <QtWidgets>,
#   "QtPrintSupport/QPrinter". The names are those of the headers in
#   QT_HEADERS/QtWidgets and QT_HEADERS/QtPrintSupport, less the few that
#   Qt Core and Gui have as well (qaction.h and the like, which only forward
#   to Gui).
# Angle and quoted includes are read alike; a quoted one must name a header of
# src/ from src/ (or be a Qt Widgets header, which fails above).

cmake_minimum_required(VERSION 3.25)
get_filename_component(SRC "${SRC}" ABSOLUTE)

set(failures 0)
macro(fail text)
  message("${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

# The Qt Widgets and Qt Print Support header names.
set(widget_headers)
set(gui_headers)
foreach(module QtWidgets QtPrintSupport QtCore QtGui)
  if(NOT IS_DIRECTORY "${QT_HEADERS}/${module}")
    message(FATAL_ERROR "no Qt headers in ${QT_HEADERS}/${module}: give -DQT_HEADERS=<Qt's include folder>")
  endif()
  file(GLOB names LIST_DIRECTORIES false RELATIVE "${QT_HEADERS}/${module}" "${QT_HEADERS}/${module}/*")
  if(module MATCHES "^Qt(Widgets|PrintSupport)$")
    list(APPEND widget_headers ${names})
  else()
    list(APPEND gui_headers ${names})
  endif()
endforeach()
list(REMOVE_ITEM widget_headers ${gui_headers})

file(STRINGS "${LAYERS}" lines)
set(parts)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^:]+):(.*)$")
    set(part "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" deps)
    separate_arguments(deps)
    string(REPLACE "/" "__" key "${part}")
    set(named_${key} ${deps})
    set(used_${key})
    foreach(dep IN LISTS deps)
      if(NOT dep IN_LIST parts)
        list(APPEND later_${key} ${dep}) # itself, a part above it or no part: judged below
      elseif(NOT part MATCHES "/ui$" AND dep MATCHES "/ui$")
        fail("${part}: names ${dep} in DEPENDS, a window part: a logic part names logic parts only")
      endif()
    endforeach()
    list(APPEND parts "${part}")
  endif()
endforeach()
foreach(part IN LISTS parts)
  string(REPLACE "/" "__" key "${part}")
  foreach(dep IN LISTS later_${key})
    if(dep IN_LIST parts)
      fail("${part}: names ${dep} in DEPENDS, which is not below it")
    else()
      fail("${part}: names ${dep} in DEPENDS, which is no part of the build")
    endif()
  endforeach()
endforeach()

set(include_re "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  if(folder STREQUAL "")
    continue() # main.cpp sits above every part
  endif()
  if(NOT folder IN_LIST parts)
    fail("${file}: its folder ${folder} is no part of the build")
    continue()
  endif()
  string(REPLACE "/" "__" key "${folder}")
  file(STRINGS "${SRC}/${file}" includes REGEX "${include_re}")
  foreach(inc IN LISTS includes)
    string(REGEX MATCH "${include_re}" inc "${inc}")
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(quote STREQUAL "<")
      set(spelt "<${header}>")
    else()
      set(spelt "\"${header}\"")
    endif()
    get_filename_component(target "${header}" DIRECTORY)
    if(header MATCHES "^Qt(Widgets|PrintSupport)(/|$)" OR (target STREQUAL "" AND header IN_LIST widget_headers))
      if(NOT folder MATCHES "/ui$")
        fail("${file}: includes ${spelt}, a header of Qt Widgets or Qt Print Support: ${folder} is a logic part (Qt Core and Gui only)")
      elseif(quote STREQUAL "\"")
        fail("${file}: includes ${spelt}, which is not a header of src/ named from src/")
      endif()
    elseif(NOT target STREQUAL "" AND EXISTS "${SRC}/${header}")
      if(target IN_LIST parts)
        list(APPEND used_${key} "${target}")
      endif()
      if(NOT target STREQUAL folder AND NOT target IN_LIST named_${key})
        fail("${file}: includes ${spelt}: ${folder} does not name ${target} in DEPENDS")
      endif()
    elseif(quote STREQUAL "\"")
      fail("${file}: includes ${spelt}, which is not a header of src/ named from src/")
    endif()
  endforeach()
endforeach()

set(entries 0)
foreach(part IN LISTS parts)
  string(REPLACE "/" "__" key "${part}")
  foreach(dep IN LISTS named_${key})
    math(EXPR entries "${entries} + 1")
    if(dep IN_LIST parts AND NOT dep IN_LIST used_${key})
      fail("${part}: names ${dep} in DEPENDS but includes no header of it")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} fault(s) against the layers")
endif()
list(LENGTH files count)
list(LENGTH parts part_count)
message("layers: ${count} files in ${part_count} parts, ${entries} DEPENDS entries; every include is of the part "
        "itself or of a part it names, and runs downwards")
