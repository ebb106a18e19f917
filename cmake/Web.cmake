# The browser build, included by the top-level CMakeLists.txt under emcmake (scripts/web):
# the rules, the view, the shell's libraries, the achievement service and the storage
# built as wasm against SDL 1.2, FreeType and SDL_ttf built the same way (build/web-deps),
# and the rules', formats' and drawing tests run under Node.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

if(MORLAVIA_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
