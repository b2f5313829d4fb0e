# The kinds of target in this project. Each is made of the sources of the calling folder and of its
# sub-folders, except those that have a CMakeLists.txt of their own.

set(GORQ_GENERATED ${CMAKE_BINARY_DIR}/generated)

# What all of our own code is compiled with.
add_library(gorq_options INTERFACE)
target_include_directories(gorq_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(gorq_options SYSTEM INTERFACE ${GORQ_GENERATED})
target_compile_definitions(gorq_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_compile_options(gorq_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow=local;-Wno-missing-field-initializers;-Werror>")
target_link_libraries(gorq_options INTERFACE comctl32 shlwapi uxtheme)

# Everything that must exist before a source file can be parsed.
add_custom_target(generated_headers)

function(gorq_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.rc)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt. Those folders add none themselves.
function(gorq_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# gorq_library(NAME DEPENDENCY...): a static library.
function(gorq_library name)
    gorq_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC gorq_options ${ARGN})
endfunction()

# gorq_dll(NAME DEPENDENCY...): NAME.dll, which exports only what its sources mark.
function(gorq_dll name)
    gorq_sources(sources)
    add_library(${name} SHARED ${sources})
    target_link_libraries(${name} PRIVATE gorq_options ${ARGN})
    target_link_options(${name} PRIVATE LINKER:--exclude-all-symbols)
endfunction()

# gorq_program(NAME DEPENDENCY...): a program that starts in wmain or wWinMain.
function(gorq_program name)
    gorq_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE gorq_options ${ARGN})
    target_link_options(${name} PRIVATE -municode)
endfunction()

# gorq_test(NAME [DESKTOP] [ALONE] DEPENDENCY...): the test program NAME_test.
#   DESKTOP  it shows windows, sends input or uses the clipboard: one such test runs at a time.
#   ALONE    it changes what other programs see, such as the registration: nothing runs beside it.
function(gorq_test name)
    cmake_parse_arguments(test "DESKTOP;ALONE" "" "" ${ARGN})
    gorq_program(${name}_test test_main test_support ${test_UNPARSED_ARGUMENTS})
    add_test(NAME ${name} COMMAND wine $<TARGET_FILE:${name}_test> --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    # With "warn+heap" Wine fills freed memory with a pattern, so that a use after free fails.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT WINEDEBUG=-all,warn+heap TIMEOUT 600
                         FIXTURES_REQUIRED registered RUN_SERIAL ${test_ALONE})
    if(test_DESKTOP)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
    endif()
endfunction()

# gorq_idl(FILE [IMPORTED_FILE...]): compiles NAME.idl into NAME.h and NAME.tlb in the folder of generated files.
function(gorq_idl file)
    cmake_path(GET file STEM name)
    set(output ${GORQ_GENERATED}/${name})
    set(widl x86_64-w64-mingw32-widl -I ${GORQ_WINE_IDL_DIR} -L ${GORQ_WINE_TYPELIB_DIR})
    add_custom_command(OUTPUT ${output}.h ${output}.tlb
        COMMAND ${widl} -h -o ${output}.h ${file}
        COMMAND ${widl} -t -o ${output}.tlb ${file}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        DEPENDS ${file} ${ARGN})
    add_custom_target(${name}_idl DEPENDS ${output}.h ${output}.tlb)
    add_dependencies(generated_headers ${name}_idl)
endfunction()

file(MAKE_DIRECTORY ${GORQ_GENERATED})
add_dependencies(gorq_options generated_headers)
