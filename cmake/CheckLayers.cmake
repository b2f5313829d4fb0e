# Fails when a file under SOURCE_DIR includes a folder that it must not know.
cmake_minimum_required(VERSION 3.25)

# From the bottom up: a folder includes only itself and those before it.
set(layers hv kit binding product data
    browser/menu browser/model browser/filter browser/tree browser/lists browser/transfer browser
    controls api resources standins)

# The place of a path's folder among the layers; -1 for an unknown one.
function(layer_of path result)
    string(REGEX MATCH "^browser/[^/]+/|^[^/]+/" folder "${path}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
    list(FIND layers "${folder}" place)
    set(${result} ${place} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.rc)
foreach(file ${files})
    layer_of(${file} own)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^/\"]+/")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    foreach(include ${includes})
        layer_of(${include} other)
        # The kit knows the platform only.
        if(other EQUAL -1 OR other GREATER own OR (file MATCHES "^kit/" AND NOT other EQUAL own))
            message(SEND_ERROR "${file} must not include ${include}")
        endif()
    endforeach()
endforeach()
