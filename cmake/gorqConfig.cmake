# Read by find_package(gorq). Link gorq::gorq for the headers, the exports of gorq.dll and of the product
# core, and the string type.
if(NOT TARGET gorq::gorq)
    get_filename_component(gorq_ROOT_DIR ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
    add_library(gorq::gorq INTERFACE IMPORTED)
    target_compile_features(gorq::gorq INTERFACE cxx_std_20)
    target_include_directories(gorq::gorq INTERFACE ${gorq_ROOT_DIR}/include/gorq)
    target_link_libraries(gorq::gorq INTERFACE
        ${gorq_ROOT_DIR}/lib/libgorq.dll.a
        ${gorq_ROOT_DIR}/lib/liborq.dll.a
        ${gorq_ROOT_DIR}/lib/libhvvek.a
        ${gorq_ROOT_DIR}/lib/libhvvekmem.dll.a)
endif()
