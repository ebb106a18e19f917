# GoogleTest for the project's tests, and morlavia_add_gtest.
find_package(GTest REQUIRED)
include(GoogleTest)

# morlavia_add_gtest(NAME SOURCES...): a GoogleTest program run headless, its cases listed in CTest.
function(morlavia_add_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  if(EMSCRIPTEN)  # under Node: the host's files (the game's resources), its exit status
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
