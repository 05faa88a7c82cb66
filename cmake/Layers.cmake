# drovana_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <library>...])
#
# Builds the sources of some folders as one library, drovana_<name>. A layer sees the headers of its own
# folders and of the layers that it USES, and no others, so an include that points up does not compile.
# LIBRARIES stay private to the layer.
function(drovana_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  set(target drovana_${name})
  set(headers ${CMAKE_BINARY_DIR}/include/${name})
  add_library(${target} STATIC)
  file(MAKE_DIRECTORY ${headers})

  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${headers}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
  endforeach()

  list(TRANSFORM LAYER_USES PREPEND drovana_)
  target_include_directories(${target} PUBLIC ${headers})
  target_link_libraries(${target} PUBLIC fmt::fmt ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
endfunction()
