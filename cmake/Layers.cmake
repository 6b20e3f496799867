# A library made of whole folders of src/. Its include path holds links to those folders and no
# others, so that including a layer which it does not use fails the build.
function(ringlight_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})

    set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Everything but the tests.
add_custom_target(programs)

function(ringlight_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
    add_executable(${name} ${program_SOURCES})
    add_dependencies(programs ${name})
    target_link_libraries(${name} PRIVATE ${program_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
