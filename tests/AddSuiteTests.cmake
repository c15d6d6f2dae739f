# Run by CTest before the tests (the test directory's TEST_INCLUDE_FILES):
# lists the test suites of one GoogleTest program and adds one CTest test a
# suite, "<label>:<Suite>", which runs that suite's tests in declaration
# order in a process of its own. Set by the including file:
#   binary       the test program
#   label        what its test names start with (format, model, ...)
#   environment  ENVIRONMENT of each test ("" for none)
if(NOT EXISTS "${binary}")
  add_test("${label}:NOT_BUILT" "${binary}")
  return()
endif()
execute_process(COMMAND "${binary}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 300)
if(NOT result EQUAL 0)
  # A program that cannot even list its tests fails as a test of its own.
  add_test("${label}:LISTING" "${binary}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite line has no indent: "Suite." or "Prefix/Suite.  # TypeParam = ...".
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${label}:${suite}" "${binary}" "--gtest_filter=${suite}.*")
    if(NOT environment STREQUAL "")
      set_tests_properties("${label}:${suite}" PROPERTIES ENVIRONMENT "${environment}")
    endif()
  endif()
endforeach()
