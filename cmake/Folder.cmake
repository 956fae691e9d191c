# What every target of the project is compiled and linked with.
add_library(brindlemark_options INTERFACE)
target_include_directories(brindlemark_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(brindlemark_options INTERFACE QT_NO_KEYWORDS)
target_compile_options(brindlemark_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wsuggest-override
    -Wno-missing-field-initializers
    -fno-gnu-unique) # a unique symbol would keep the library from ever being unloaded
target_link_options(brindlemark_options INTERFACE -fuse-ld=gold)

if(BRINDLEMARK_CHECKED)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(brindlemark_options INTERFACE ${sanitizers} -fno-omit-frame-pointer -Werror)
    target_compile_definitions(brindlemark_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(brindlemark_options INTERFACE ${sanitizers})
    target_sources(brindlemark_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp>)
endif()

# brindlemark_includes(<folder> [INCLUDES <folder>...])
#
# The test Includes.<folder>, which fails when a file below <folder> includes a header of the project from outside
# itself and the INCLUDES folders, as an #include spells them. A folder of a library has it from brindlemark_folder;
# the host, the example, the benchmarks and the tests declare theirs with this alone.
function(brindlemark_includes folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES")
    if(NOT BRINDLEMARK_TESTS)
        return()
    endif()
    get_filename_component(path ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${path})
    string(REGEX REPLACE "^src/" "" self ${name})
    add_test(NAME Includes.${name}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${path} "-DALLOWED=${self};${arg_INCLUDES}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set_tests_properties(Includes.${name} PROPERTIES LABELS platform)
endfunction()

# brindlemark_folder(<folder> OF <library> [HIDDEN] [INCLUDES <folder>...] [USES <third-party target>...])
#
# Compiles every source below <folder> into <library>. INCLUDES names the only other folders of the
# project that it may include, as an #include spells them; a test holds it to that. HIDDEN leaves
# only what is marked for export visible.
function(brindlemark_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HIDDEN" "OF" "INCLUDES;USES")
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    brindlemark_includes(${folder} INCLUDES ${arg_INCLUDES})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    if(NOT sources)
        return()
    endif()

    set(objects ${arg_OF}_${folder})
    add_library(${objects} OBJECT ${sources})
    target_link_libraries(${objects} PRIVATE brindlemark_options ${arg_USES})
    if(arg_HIDDEN)
        set_target_properties(${objects} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
    target_link_libraries(${arg_OF} PRIVATE ${objects})
    set_property(TARGET ${arg_OF} APPEND PROPERTY FOLDER_OBJECTS ${objects})
endfunction()
