# Shared build settings: every library and test links vesk_options, so all of
# them compile with the same flags and can reuse one precompiled header.

add_library(vesk_options INTERFACE)
target_link_libraries(vesk_options INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
target_include_directories(vesk_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_options(vesk_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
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
option(VESK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VESK_SANITIZE)
  set(VESK_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
  target_compile_options(vesk_options INTERFACE ${VESK_SANITIZE_FLAGS})
  target_link_options(vesk_options INTERFACE ${VESK_SANITIZE_FLAGS})
endif()

set(VESK_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <QtSql> <vector> <memory> <optional>)

# Carrier of the precompiled header for all libraries.
add_library(vesk_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/pch.cpp")
target_link_libraries(vesk_pch PUBLIC vesk_options)
target_precompile_headers(vesk_pch PRIVATE ${VESK_PCH_HEADERS})

# vesk_add_library(<name> SOURCES ... [DEPENDS ...])
function(vesk_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vesk_options ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM vesk_pch)
endfunction()

# vesk_add_test(<name> SOURCES ... [DEPENDS ...]): one QtTest executable, run offscreen.
function(vesk_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vesk_options Qt6::Test vesk_test_support ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM vesk_pch)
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
include(CheckLinkerFlag)
set(VESK_PROGRAM_LINK_OPTIONS -Wl,-O1 -Wl,--as-needed)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VESK_LINKER_HAS_RELR)
if(VESK_LINKER_HAS_RELR)
  list(APPEND VESK_PROGRAM_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
endif()
