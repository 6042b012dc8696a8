# How every Windows target of the project is built.

# The programs need no DLL but Windows' own.
add_link_options(-static)

# With SSE2 the pixel and sample loops are vectorised, and doubles round as they do in 64 bits. The
# stack on which Windows calls back is not aligned for it.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
endif()

if(NIMBAL_TESTS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
else()
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-ffunction-sections>")
    add_link_options(-Wl,--gc-sections)
endif()

# Adds the C++ files in and below each of the given folders to a target, all but a program's
# main.cpp. In a unity build the files of one folder are one translation unit, so file-local names
# must differ within a folder.
function(target_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
        target_sources(${target} PRIVATE ${sources})
        foreach(source IN LISTS sources)
            cmake_path(GET source PARENT_PATH parent)
            cmake_path(GET parent FILENAME group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# add_layer(<name> [FOLDERS <folder>...] [LINK <library>...])
# A static library of the sources in the given folders, or in the current one.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_library(${name} STATIC)
    target_folders(${name} ${arg_FOLDERS})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    if(CMAKE_UNITY_BUILD)
        return()
    elseif(name STREQUAL platform_win32)
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    else()
        target_precompile_headers(${name} REUSE_FROM platform_win32)
    endif()
endfunction()

# target_resources(<target> <script>)
# Compiles a resource script into a target. The resource compiler does not tell which files it has
# read, so the script depends on all that lie in and below its folder, and on the standard ids.
function(target_resources target script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES
        INCLUDE_DIRECTORIES ${folder}
        OBJECT_DEPENDS "${inputs};${PROJECT_SOURCE_DIR}/platform/window/standard_ids.h")
endfunction()

# add_program(<name> <layer>)
# A program that ships, made of the current folder's main.cpp and res/<layer>.rc. The rest of its
# code is the layer, which tests can link too.
function(add_program name layer)
    add_executable(${name} WIN32 main.cpp)
    target_resources(${name} res/${layer}.rc)
    target_link_libraries(${name} PRIVATE ${layer})
    # Sections that begin on a page of the file are mapped as they lie. Wine copies any others into
    # memory, which costs a program that holds its pictures and sounds a part of its start.
    target_link_options(${name} PRIVATE -Wl,--file-alignment=0x1000)
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()
