# Third-party code. The scripts build ICU and Xerces-C into build/deps; the rest comes from Debian.
set(GORQ_DEPS ${PROJECT_SOURCE_DIR}/build/deps)
set(GORQ_WINE_IDL_DIR /usr/include/wine/wine/windows)
set(GORQ_WINE_TYPELIB_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)

# ICU is bound at run time, so only its headers are a target.
add_library(icu_headers INTERFACE)
target_include_directories(icu_headers SYSTEM INTERFACE ${GORQ_DEPS}/include)

add_library(xerces STATIC IMPORTED)
set_target_properties(xerces PROPERTIES
    IMPORTED_LOCATION ${GORQ_DEPS}/lib/libxerces-c.a
    INTERFACE_INCLUDE_DIRECTORIES ${GORQ_DEPS}/include)

# Reached through a link, because the rest of /usr/include is not for the cross compiler.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/json/nlohmann SYMBOLIC)
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json)

if(GORQ_TESTS)
    set(googletest /usr/src/googletest)
    add_library(gtest STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
    target_include_directories(gtest SYSTEM
        PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
        PRIVATE ${googletest}/googletest ${googletest}/googlemock)
endif()

# The DLLs that every program needs beside it. All modules share one C++ runtime: with a static one
# in each, exceptions that cross a module corrupt the count of uncaught exceptions.
set(icu_dlls icuuc72.dll icudt72l.dll)
set(runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
set(GORQ_THIRD_PARTY_DLLS ${icu_dlls} ${runtime_dlls})
foreach(dll ${icu_dlls})
    file(COPY ${GORQ_DEPS}/bin/${dll} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()
foreach(dll ${runtime_dlls})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    if(NOT EXISTS ${copy} OR NOT ${copy} IS_NEWER_THAN ${original})
        execute_process(COMMAND ${CMAKE_STRIP} -o ${copy} ${original} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
