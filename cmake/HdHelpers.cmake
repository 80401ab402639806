# Build helpers: every CMakeLists.txt of the project is a list of files through these.

set(HD_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# The program's own code (src/) fails to build on a warning, so a new one is mended where
# it appears instead of joining a list nobody reads. Tests and benchmarks use the same
# warnings without failing on them. -DHD_WERROR=OFF for a compiler that warns of more.
option(HD_WERROR "Treat warnings in src/ as errors" ON)
set(HD_SRC_WARNINGS ${HD_WARNINGS})
if(HD_WERROR)
  list(APPEND HD_SRC_WARNINGS -Werror)
endif()
# Test programs are compiled without optimisation: they run briefly, and most of their
# build time would go into optimising assertion code. The test support library uses the
# same options, since the test programs reuse its precompiled header.
set(HD_TEST_OPTIONS ${HD_WARNINGS} -O0)

# Refuses arguments the helper does not know, so a misspelt keyword fails the
# configure step instead of being swallowed into a file list.
macro(hd_refuse_unknown fn)
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${fn}(${name}): unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(ARG_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${fn}(${name}): no value for ${ARG_KEYWORDS_MISSING_VALUES}")
  endif()
endmacro()

# hd_add_library(NAME SOURCES ... [HEADERS ...] [DEPENDS ...] [UI])
# One static library. Its public headers are the .h beside each source plus HEADERS
# (headers with no source of their own); they are reached as "<folder>/<file>.h" from
# an include directory that holds only this library's headers, so a library sees the
# headers of the libraries it depends on and no others. UI marks a library of
# widgets: it gets the widget precompiled header, and it alone may link Qt Widgets
# (hd_check_widget_free).
function(hd_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "UI" "" "SOURCES;HEADERS;DEPENDS")
  hd_refuse_unknown(hd_add_library)
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "hd_add_library(${name}): no SOURCES")
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(headers ${ARG_HEADERS})
  foreach(src IN LISTS ARG_SOURCES)
    string(REGEX REPLACE "\\.cpp$" ".h" h ${src})
    if(NOT h STREQUAL src AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
      list(APPEND headers ${h})
    endif()
  endforeach()
  foreach(h IN LISTS ARG_HEADERS)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${h})
      message(FATAL_ERROR "hd_add_library(${name}): no header ${h}")
    endif()
  endforeach()
  set(inc ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${inc})
  foreach(h IN LISTS headers)
    get_filename_component(dir ${inc}/${folder}/${h} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${h} ${inc}/${folder}/${h} SYMBOLIC)
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_HEADERS})
  target_include_directories(${name} PUBLIC ${inc})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_compile_options(${name} PRIVATE ${HD_SRC_WARNINGS})
  # Eight sources compile as one unit: a cold build then parses the Qt headers an eighth
  # as often. A file-local helper needs a name of its own within its library
  # (tests/integration/unitybatches_test.cpp names any pair that shares one).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  hd_use_pch(${name} ${ARG_UI})
  if(NOT ARG_UI)
    set_property(GLOBAL APPEND PROPERTY HD_WIDGET_FREE_LIBRARIES ${name})
  endif()
endfunction()

# Precompiled headers: a header compiles once per kind of library and the others of
# that kind reuse it, which needs the same compile definitions. The libraries of data
# and rules share hd_db's (Qt Core and SQL), the libraries of screens hd_common_ui's
# (Qt Widgets and SQL). The libraries below those link less: the ones without SQL
# (hd_platform, hd_report) reuse hd_core's, and hd_platform_ui compiles its own.
set(HD_PCH_DATA hd_db)
set(HD_PCH_UI hd_common_ui)
function(hd_use_pch name ui)
  if(ui)
    set(owner ${HD_PCH_UI})
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch_ui.h)
  else()
    set(owner ${HD_PCH_DATA})
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
  endif()
  hd_link_closure(${name} linked)
  if(name STREQUAL owner OR name STREQUAL "hd_core" OR name STREQUAL "hd_platform_ui")
    target_precompile_headers(${name} PRIVATE ${header})
  elseif(NOT ui AND NOT owner IN_LIST linked)
    target_precompile_headers(${name} REUSE_FROM hd_core)
  else()
    target_precompile_headers(${name} REUSE_FROM ${owner})
  endif()
endfunction()

# Every target a target links, directly or through what it links, imported targets
# (Qt's) included, in the order first met; each as "target<parent" so a path can be
# told. Generator expressions are read as the targets they name ($<LINK_ONLY:x> is x).
function(hd_link_closure name out)
  set(seen "")
  set(paths "")
  set(queue ${name})
  while(queue)
    list(POP_FRONT queue t)
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND paths "${link}<${t}")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
  set(${out}_paths ${paths} PARENT_SCOPE)
endfunction()

# The libraries of data and rules (every library without UI) are tested without a
# window and run in programs that show none: none of them links Qt Widgets, directly
# or through what it links (Qt PrintSupport links it too). Called once every library
# is declared; a library that breaks the rule fails the configure step with the path.
function(hd_check_widget_free)
  get_property(libraries GLOBAL PROPERTY HD_WIDGET_FREE_LIBRARIES)
  foreach(lib IN LISTS libraries)
    hd_link_closure(${lib} linked)
    if(NOT Qt6::Widgets IN_LIST linked)
      continue()
    endif()
    set(path Qt6::Widgets)
    set(at Qt6::Widgets)
    while(NOT at STREQUAL lib)
      set(parent ${lib})
      foreach(p IN LISTS linked_paths)
        if(p MATCHES "^${at}<(.*)$")
          set(parent ${CMAKE_MATCH_1})
          break()
        endif()
      endforeach()
      set(at ${parent})
      string(PREPEND path "${at} -> ")
    endwhile()
    message(FATAL_ERROR "${lib} is a library without widgets but links Qt Widgets: ${path}. "
                        "Move what needs widgets into a UI library.")
  endforeach()
endfunction()

# hd_add_test(NAME SOURCES ... DEPENDS ... [GUI])
# One test program per test folder. GUI tests run with a QApplication on the offscreen
# platform; the others with a QCoreApplication. Each test case is its own CTest test,
# so ctest spreads them over the cores. The test folders' lists are included into
# tests/CMakeLists.txt, so every test program has the same compile definitions and
# reuses the test support's precompiled header; SOURCES are taken relative to the
# list that names them.
function(hd_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "GUI" "" "SOURCES;DEPENDS")
  hd_refuse_unknown(hd_add_test)
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "hd_add_test(${name}): no SOURCES")
  endif()
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE hd_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE hd_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE hd_test_support ${ARG_DEPENDS} GTest::gtest Qt6::Test)
  target_compile_options(${name} PRIVATE ${HD_TEST_OPTIONS})
  # Test files are compiled eight at a time as one unit: a file's local helpers need
  # names of their own within its folder.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_precompile_headers(${name} REUSE_FROM hd_test_support)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES
      # One variable only: a list here reaches the tests as its first entry alone. The
      # input watcher (tests/support/inputwatch.h) is on in every test program.
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 300)
endfunction()
