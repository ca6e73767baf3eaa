# Makes orimanta::uno: the C++ interface of the installed LibreOffice.
set(ORIMANTA_OFFICE /usr/lib/libreoffice CACHE PATH "Where LibreOffice and its SDK are installed")

find_program(CPPUMAKER cppumaker PATHS ${ORIMANTA_OFFICE}/sdk/bin NO_DEFAULT_PATH REQUIRED)
set(headers ${PROJECT_BINARY_DIR}/uno)
set(types ${ORIMANTA_OFFICE}/program/types.rdb ${ORIMANTA_OFFICE}/program/types/offapi.rdb)

# The headers are generated now, not in the build, so that code checkers find them too.
file(SHA1 ${ORIMANTA_OFFICE}/program/versionrc version)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${types})
if(NOT EXISTS ${headers}/${version})
    file(MAKE_DIRECTORY ${headers})
    execute_process(COMMAND ${CPPUMAKER} -Gc -O${headers} ${types} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${headers}/${version})
endif()

add_library(orimanta::uno INTERFACE IMPORTED GLOBAL)
target_include_directories(orimanta::uno INTERFACE ${headers} ${ORIMANTA_OFFICE}/sdk/include)
target_compile_definitions(orimanta::uno INTERFACE
    UNX GCC LINUX CPPU_ENV=gcc3 OFFICE_PROGRAMS="${ORIMANTA_OFFICE}/program")
foreach(library IN ITEMS cppu cppuhelpergcc3 sal salhelpergcc3)
    file(REAL_PATH ${ORIMANTA_OFFICE}/sdk/lib/libuno_${library}.so file)
    target_link_libraries(orimanta::uno INTERFACE ${file})
endforeach()
target_link_options(orimanta::uno INTERFACE LINKER:-rpath,${ORIMANTA_OFFICE}/program)

if(ORIMANTA_SANITIZE)
    # The office's objects are proxies, whose virtual tables are made at run time without type data.
    target_compile_options(orimanta::uno INTERFACE -fno-sanitize=vptr)
    target_link_options(orimanta::uno INTERFACE LINKER:--export-dynamic-symbol=__lsan_default_suppressions)
endif()
