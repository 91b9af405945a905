# A build folder is laid out like an installation, and the programs find the rest relative to themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(STITCHERY_SHARE_DIR ${PROJECT_BINARY_DIR}/share/stitchery)
file(MAKE_DIRECTORY ${STITCHERY_SHARE_DIR})

# stitchery_sources(OUT FOLDER...): every C++ file below the folders.
function(stitchery_sources out)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# stitchery_library(NAME FOLDER...): one layer.
# The layers are shared libraries because components register themselves: an archive would drop their files.
function(stitchery_library name)
    stitchery_sources(sources ${ARGN})
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
