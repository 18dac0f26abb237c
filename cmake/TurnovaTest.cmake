if(CMAKE_CROSSCOMPILING)
  # No GoogleTest library for the target system: it is built from Debian's
  # sources with the same compiler; it names its targets GTest::gtest and GTest::gtest_main.
  set(TURNOVA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TURNOVA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()

set(TURNOVA_TEST_DATA "${PROJECT_SOURCE_DIR}/tests/data")
set(TURNOVA_EXAMPLES "${PROJECT_SOURCE_DIR}/examples")

# turnova_core_test(NAME SOURCES...): one GoogleTest executable per module.
function(turnova_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE turnova_core turnova_test_support GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TURNOVA_TEST_DATA="${TURNOVA_TEST_DATA}"
    TURNOVA_EXAMPLES="${TURNOVA_EXAMPLES}")
  add_test(NAME ${name} COMMAND ${name})
endfunction()
