find_package(GTest REQUIRED)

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
