# drovana_header_rule(<target> FOLDERS <folder>... SEES <folder>... ALLOW <prefix>...)
#
# The layers keep the project's own headers in order; this keeps out the others. Before <target> compiles,
# every #include in its FOLDERS must name a standard C++ header, a header under one of the ALLOW prefixes
# (such as glm/), or a file of the project: beside the including file, or under one of the SEES folders.
# Anything else stops the build, naming each file and the include in it that broke the rule.
#
# Run as a script (cmake -P) it checks FOLDERS, SEES and ALLOW, each a list joined with "|", and touches
# STAMP when all is well.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

set(DROVANA_STANDARD_HEADERS
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
  climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
  cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution filesystem
  format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator
  latch limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
  ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
  stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector version)

function(drovana_header_rule target)
  cmake_parse_arguments(RULE "" "" "FOLDERS;SEES;ALLOW" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS RULE_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(TRANSFORM RULE_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
  list(TRANSFORM RULE_SEES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sees)
  string(JOIN "|" folders ${folders})
  string(JOIN "|" sees ${sees})
  string(JOIN "|" allow ${RULE_ALLOW})
  set(stamp ${CMAKE_BINARY_DIR}/header-rule/${target}.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${folders}" "-DSEES=${sees}" "-DALLOW=${allow}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/HeaderRule.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/HeaderRule.cmake
    COMMENT "Checking the headers that ${target} includes" VERBATIM)
  add_custom_target(${target}_header_rule DEPENDS ${stamp})
  add_dependencies(${target} ${target}_header_rule)
endfunction()

# Why one include line breaks the rule, or "" when it keeps it.
function(drovana_include_fault line file result)
  set(${result} "" PARENT_SCOPE)
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
    set(name ${CMAKE_MATCH_1})
    if(name IN_LIST DROVANA_STANDARD_HEADERS)
      return()
    endif()
    foreach(prefix IN LISTS ALLOW)
      string(FIND "${name}" "${prefix}" at)
      if(at EQUAL 0)
        return()
      endif()
    endforeach()
    string(JOIN ", " allowed ${ALLOW})
    set(${result} "<${name}> is neither a standard header nor under ${allowed}" PARENT_SCOPE)
  elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
    set(name ${CMAKE_MATCH_1})
    get_filename_component(here ${file} DIRECTORY)
    if(EXISTS ${here}/${name})
      return()
    endif()
    foreach(folder IN LISTS SEES)
      get_filename_component(parent ${folder} DIRECTORY)
      get_filename_component(leaf ${folder} NAME)
      string(FIND "${name}" "${leaf}/" at)
      if(at EQUAL 0 AND EXISTS ${parent}/${name})
        return()
      endif()
    endforeach()
    set(${result} "\"${name}\" is not a file of the project that this layer may see" PARENT_SCOPE)
  else()
    set(${result} "an include that names no header plainly" PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(list FOLDERS SEES ALLOW)
    string(REPLACE "|" ";" ${list} "${${list}}")
  endforeach()
  set(faults "")
  foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE files ${folder}/*.cpp ${folder}/*.h)
    foreach(file IN LISTS files)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line IN LISTS lines)
        drovana_include_fault("${line}" ${file} fault)
        if(fault)
          string(APPEND faults "\n  ${file}: ${line}\n    ${fault}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    string(JOIN " and " allowed ${ALLOW})
    message(FATAL_ERROR "These folders may include no third-party header but those under ${allowed}:${faults}")
  endif()
  file(TOUCH ${STAMP})
endif()
