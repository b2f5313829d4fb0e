# What a host developer gets from "cmake --install", and the target gorq::gorq that a host links.

set(public_headers
    api/DialogsApi.h api/DragDropApi.h
    binding/Exception.h binding/Export.h binding/Startup.h
    hv/vek/AnsiString.h hv/vek/Memory.h hv/vek/String.h hv/vek/TextBuffer.h hv/vek/exception/Exception.h
    product/core/IAuthentication.h product/core/IContainer.h product/core/IDialogs.h product/core/IDragDrop.h
    product/core/IElement.h product/core/IEntityCatalog.h product/core/IEnvironment.h product/core/IInstList.h
    product/core/INode.h product/core/IStore.h
    standins/orq/OrqHost.h)
foreach(header ${public_headers})
    cmake_path(GET header PARENT_PATH folder)
    install(FILES src/${header} DESTINATION include/gorq/${folder})
endforeach()
install(FILES ${GORQ_GENERATED}/GorqLib.h DESTINATION include/gorq)
install(DIRECTORY src/controls/idl DESTINATION share/gorq)

# A host links these; the others are loaded at run time.
install(TARGETS gorq orq hvvekmem hvvek)
foreach(module gorqxml brelto Qlm standins)
    install(PROGRAMS $<TARGET_FILE:${module}> DESTINATION bin)
endforeach()
list(TRANSFORM GORQ_THIRD_PARTY_DLLS PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ OUTPUT_VARIABLE third_party)
install(PROGRAMS ${third_party} DESTINATION bin)

install(DIRECTORY ${GORQ_DEPS}/licenses DESTINATION share/gorq)
install(FILES /usr/share/doc/nlohmann-json3-dev/copyright DESTINATION share/gorq/licenses/nlohmann-json)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright /usr/share/common-licenses/GPL-3
        DESTINATION share/gorq/licenses/gcc-runtime)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION share/gorq/licenses/mingw-w64)

install(FILES cmake/gorqConfig.cmake DESTINATION lib/cmake/gorq)

# The same as gorqConfig.cmake declares, for hosts inside this project.
add_library(gorq_host INTERFACE)
target_link_libraries(gorq_host INTERFACE gorq_options gorq orq hvvek)
add_library(gorq::gorq ALIAS gorq_host)
