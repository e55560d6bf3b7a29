include(CheckLinkerFlag)

# Shared build settings: every library and test links vesk_options, so all of
# them compile with the same flags and can reuse one precompiled header.

add_library(vesk_options INTERFACE)
target_link_libraries(vesk_options INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
target_include_directories(vesk_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_options(vesk_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# Debug information: "lines" (the default) keeps what a crash report needs, function names and
# line tables, at a fraction of the compile time of "full", which a debugging session can ask for.
set(VESK_DEBUG_INFO "lines" CACHE STRING "Debug information of a build that has it: lines or full")
set_property(CACHE VESK_DEBUG_INFO PROPERTY STRINGS lines full)
if(VESK_DEBUG_INFO STREQUAL "lines")
  target_compile_options(vesk_options INTERFACE "$<$<CONFIG:Debug,RelWithDebInfo>:-g1>")
endif()
# Debug information stays in one .dwo file per object instead of being copied
# into each of the statically linked test programs (hundreds of MB apiece);
# the name index that split debug information brings is compressed at link.
target_compile_options(vesk_options INTERFACE "$<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>")
target_link_options(vesk_options INTERFACE
  "$<$<CONFIG:Debug,RelWithDebInfo>:LINKER:--compress-debug-sections=zlib>")
target_compile_definitions(vesk_options INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
  VESK_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  VESK_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  VESK_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# -DVESK_SANITIZE=ON: AddressSanitizer and UndefinedBehaviorSanitizer on every
# library, test and the program (scripts/test-sanitize builds and runs that).
# GCC's undefined group leaves out float-cast-overflow (a double beyond the range of
# the integer it is converted to), so it is asked for by name.
option(VESK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VESK_SANITIZE)
  set(VESK_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
  target_compile_options(vesk_options INTERFACE ${VESK_SANITIZE_FLAGS})
  target_link_options(vesk_options INTERFACE ${VESK_SANITIZE_FLAGS})
endif()

set(VESK_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <QtSql> <vector> <memory> <optional>)

# Carrier of the precompiled header for all libraries.
add_library(vesk_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/pch.cpp")
target_link_libraries(vesk_pch PUBLIC vesk_options)
target_precompile_headers(vesk_pch PRIVATE ${VESK_PCH_HEADERS})

# A library's sources are compiled in batches, a few files to one compiler run (a unity build),
# which saves most of the build's processor time: the headers are read and Qt's templates made
# and optimised once per batch. File-local names must therefore differ between the sources of
# one library; tools/unity/unity-locals.py lists those that do not.
option(VESK_UNITY_BUILD "Compile each library's sources in batches" ON)
set(VESK_UNITY_BATCH_SIZE 10 CACHE STRING "Sources of a library compiled in one batch")

# vesk_add_library(<name> SOURCES ... [DEPENDS ...])
function(vesk_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vesk_options ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM vesk_pch)
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${VESK_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${VESK_UNITY_BATCH_SIZE})
endfunction()

# Test programs: their own code compiled without optimisation (it drives windows and checks
# results; the code under test keeps the libraries' flags), with a precompiled header of their
# own that holds QtTest too, linked by gold where it is installed (about half the time of the
# default linker), and their start-up code compiled once for all of them (tests/support).

# QtTest without the two macros its CMake target defines as each test's folders
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR): QtTest's headers test them, so with them no
# precompiled header could serve tests of two folders. Only QFINDTESTDATA needs them; no test does.
add_library(vesk_qttest INTERFACE)
target_link_libraries(vesk_qttest INTERFACE $<LINK_ONLY:Qt6::Test>)
target_include_directories(vesk_qttest SYSTEM INTERFACE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(vesk_qttest INTERFACE QT_TESTLIB_LIB)

add_library(vesk_test_options INTERFACE)
target_link_libraries(vesk_test_options INTERFACE vesk_options vesk_qttest)
target_compile_options(vesk_test_options INTERFACE -O0)
check_linker_flag(CXX "-fuse-ld=gold" VESK_LINKER_HAS_GOLD)
if(VESK_LINKER_HAS_GOLD AND NOT VESK_SANITIZE)
  target_link_options(vesk_test_options INTERFACE -fuse-ld=gold)
endif()
add_library(vesk_test_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/pch.cpp")
target_link_libraries(vesk_test_pch PUBLIC vesk_test_options)
target_precompile_headers(vesk_test_pch PRIVATE ${VESK_PCH_HEADERS} <QtTest>)

# vesk_add_test(<name> SOURCES ... [DEPENDS ...]): one QtTest executable, run offscreen.
function(vesk_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vesk_test_options vesk_test_support ${ARG_DEPENDS})
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:vesk_test_tempfolder>)
  target_precompile_headers(${name} REUSE_FROM vesk_test_pch)
  # Most tests have no header for moc, so their moc file is empty: not worth the header.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_compile_definitions(${name} PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Tests load the program's modules from the program folder's lib/ (vesk_test_support).
  if(TARGET vesk_pdf_module)
    add_dependencies(${name} vesk_pdf_module)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endfunction()

# The program's executable links with less work for the dynamic loader at every start: no
# library it does not use (--as-needed), optimised hash tables (-O1) and its relative
# relocations packed (DT_RELR, where the linker and C library have it).
set(VESK_PROGRAM_LINK_OPTIONS -Wl,-O1 -Wl,--as-needed)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VESK_LINKER_HAS_RELR)
if(VESK_LINKER_HAS_RELR)
  list(APPEND VESK_PROGRAM_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
endif()
