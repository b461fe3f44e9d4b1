# The layers of Orvex, and the rule that holds them apart.
#
# Every folder of the program is one static library, declared with
# orvex_layer(), which names the folder, its sources and the layers it builds
# on.  A layer may include its own headers and those of the layers below it
# (the ones it names, and theirs in turn), never a layer above or beside it:
# configuring stops with the offending line otherwise.  Only the window
# library may include Qt.  So the folders' picture in the README is also what
# the build enforces, and a dependency that points up is caught before any
# compiler runs.

# orvex_layer(NAME DIRS dir... SOURCES file... [DEPENDS layer...] [LIBS lib...] [QT])
#   DIRS     the folders (relative to the source root) whose files make it up
#   SOURCES  its files, headers included, relative to the source root
#   DEPENDS  the layers it builds on (Orvex layers, or imported libraries such
#            as Qt6::Widgets that its headers need too)
#   LIBS     other libraries it links (privately)
#   QT       it may include Qt headers
function(orvex_layer name)
  cmake_parse_arguments(L "QT" "" "DIRS;SOURCES;DEPENDS;LIBS" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPENDS} PRIVATE ${L_LIBS})
  target_compile_options(${name} PRIVATE ${ORVEX_OWN_WARNINGS})

  # The folders this layer may include from: its own and, through each layer
  # it names, everything below.
  set(allowed ${L_DIRS})
  foreach(dep ${L_DEPENDS})
    if(dep MATCHES "::")
      continue()
    endif()
    get_target_property(below ${dep} ORVEX_ALLOWED_DIRS)
    if(NOT below)
      message(FATAL_ERROR "${name}: ${dep} is not an Orvex layer declared before it")
    endif()
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES ORVEX_ALLOWED_DIRS "${allowed}")

  foreach(file ${L_SOURCES})
    get_filename_component(own_dir ${file} DIRECTORY)
    if(NOT own_dir IN_LIST L_DIRS)
      message(FATAL_ERROR "${name}: ${file} is not in the layer's folders (${L_DIRS})")
    endif()
    file(STRINGS ${PROJECT_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        get_filename_component(dir ${CMAKE_MATCH_1} DIRECTORY)
        if(NOT dir IN_LIST allowed)
          message(FATAL_ERROR "${file}: '${line}' reaches outside the layers ${name} builds on "
                              "(it may include from: ${allowed})")
        endif()
      elseif(NOT L_QT AND line MATCHES "#[ \t]*include[ \t]*<Q")
        message(FATAL_ERROR "${file}: '${line}': only the window library includes Qt")
      endif()
    endforeach()
  endforeach()
endfunction()
