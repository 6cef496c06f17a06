# The browser host: a folder of static files. The package comes from the native build.

# Header-only libraries, without the rest of the machine's own headers.
set(private_include ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${private_include})
foreach(library nlohmann stb)
    find_path(${library}_parent ${library} PATHS /usr/include /usr/local/include
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_parent}/${library} ${private_include}/${library} SYMBOLIC)
endforeach()
target_include_directories(platform SYSTEM PUBLIC ${private_include})

add_executable(runtime src/hosts/web/Web.cpp)
target_link_libraries(runtime game)
target_link_options(runtime PRIVATE -g0 --no-entry
    -sMODULARIZE -sEXPORT_NAME=createMistideRuntime -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
    -sINITIAL_MEMORY=64MB -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sEXPORTED_RUNTIME_METHODS=ccall)
set_target_properties(runtime PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MISTIDE_OUTPUT})

file(GLOB page CONFIGURE_DEPENDS src/hosts/web/page/*)
add_custom_target(page ALL COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${page} ${PROJECT_SOURCE_DIR}/LICENSES.txt ${MISTIDE_PACKAGE_FOLDER}/mistide.pak ${MISTIDE_OUTPUT})
add_dependencies(page runtime)
