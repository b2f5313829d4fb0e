# The installed tree is all that a host needs: each header compiles alone, and the example host builds.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix})

file(GLOB_RECURSE headers ${prefix}/include/*.h)
run(${COMPILER} -std=c++20 -fsyntax-only -w -I ${prefix}/include/gorq -x c++ ${headers})

file(GLOB built RELATIVE ${BINARY_DIR}/bin ${BINARY_DIR}/bin/*.dll ${BINARY_DIR}/bin/*.ocx)
list(FILTER built EXCLUDE REGEX "test")
foreach(module ${built})
    if(NOT EXISTS ${prefix}/bin/${module})
        message(FATAL_ERROR "${module} is not installed")
    endif()
endforeach()

# A copy, so that nothing else of the sources is within reach.
file(COPY ${SOURCE_DIR}/examples/host DESTINATION ${WORK_DIR})
run(${CMAKE_COMMAND} -S ${WORK_DIR}/host -B ${WORK_DIR}/build -G Ninja
    --toolchain ${SOURCE_DIR}/cmake/Toolchain.cmake -Dgorq_DIR=${prefix}/lib/cmake/gorq)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 2)
