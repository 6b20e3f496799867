option(RINGLIGHT_BY_FOLDER "Compile the files of each folder as one" OFF)

# That makes a first build several times quicker. File-local names must differ within a folder.
function(ringlight_group_by_folder target)
    if(NOT RINGLIGHT_BY_FOLDER)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER "${folder}" group)
        # The kit's names and the engine's overlap, so files that use either namespace stay apart.
        file(STRINGS ${source} uses_kit REGEX "using namespace kit" LIMIT_COUNT 1)
        if(uses_kit)
            string(APPEND group _layouts)
        endif()
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # g++ takes the included sources for headers, and objects to the lambdas in their coroutines.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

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
    ringlight_group_by_folder(${name})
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
