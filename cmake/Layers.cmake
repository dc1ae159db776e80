# The layers the build enforces. Every library sees only the headers of the libraries it links:
# its own headers are linked into an include folder of its own in the build tree, so an include
# against the grain ("results/" including "drill/...") finds no file and fails to build.
#
#   pelmora_library(NAME [QT] SOURCES file... HEADERS file... [LINKS target...])
#
# HEADERS are relative to the current folder and keep their folder in the include path
# ("results/Problems.h"). QT marks a library that may use Qt; every other one is checked to refer to
# no Qt symbol (the toolkit-free core).
set(PELMORA_TOOLKIT_FREE "" CACHE INTERNAL "")

function(pelmora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT;INTERFACE" "" "SOURCES;HEADERS;LINKS")
    set(include ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${include})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(header IN LISTS arg_HEADERS)
        get_filename_component(dir ${include}/${folder}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${include}/${folder}/${header}
             SYMBOLIC)
    endforeach()
    if(arg_INTERFACE)
        add_library(${name} INTERFACE ${arg_HEADERS})
        target_include_directories(${name} INTERFACE ${include})
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
        return()
    endif()
    add_library(${name} STATIC ${arg_SOURCES} ${arg_HEADERS})
    target_include_directories(${name} PUBLIC ${include})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    else()
        # The review's statistics must round every operation to double: no fused multiply-add.
        target_compile_options(${name} PRIVATE -ffp-contract=off)
        set(PELMORA_TOOLKIT_FREE ${PELMORA_TOOLKIT_FREE} ${name} CACHE INTERNAL "")
    endif()
endfunction()
