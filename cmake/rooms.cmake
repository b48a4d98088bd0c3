# add_room(<target> <folder under src> [<libraries it may use>...])
#
# Makes a library of the sources in one folder. `src` itself is on nobody's include path: each room
# publishes a link to its own folder only, so including a room that is not listed fails to compile.
function(add_room target folder)
    set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
    set(include_root ${PROJECT_BINARY_DIR}/rooms/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${source_dir} ${include_root}/${folder} SYMBOLIC)

    file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
