# The browser build, included by the top-level CMakeLists.txt under emcmake (scripts/web):
# the rules, the view, the shell, the achievement service and the storage built as wasm
# against SDL 1.2, FreeType and SDL_ttf built the same way (build/web-deps), the page in
# MORLAVIA_WEB_PAGE_DIRECTORY (index.html, morlavia.js, .wasm and .data, manifest, service
# worker, icons, licences), and the rules', formats' and drawing tests run under Node.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

option(MORLAVIA_WEB_PAGE "Build the page (the game as wasm and the page's files)" ON)
set(MORLAVIA_WEB_PAGE_DIRECTORY "${morlavia_BINARY_DIR}/page" CACHE PATH "Where the page's files go")
set(MORLAVIA_WEB_LICENCES "" CACHE STRING
    "The libraries' copyright files the page carries, ';'-separated NAME=FILE (scripts/web-deps.sh)")

if(MORLAVIA_WEB_PAGE)
  find_program(MORLAVIA_CONVERT convert REQUIRED)
  set(page ${MORLAVIA_WEB_PAGE_DIRECTORY})
  target_sources(morlavia_platform PRIVATE platform/browser.cpp)  # the browser back end
  add_executable(morlavia app/web_main.cpp)
  target_link_libraries(morlavia PRIVATE morlavia_app)
  set_target_properties(morlavia PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page})
  # The pictures and the font preloaded as /resources (morlavia.data); the profile on
  # IndexedDB (IDBFS, mounted by page.js); the page's calls into the game exported.
  set(web_exports _main _morlavia_touch _morlavia_pointer _morlavia_key _morlavia_redraw _morlavia_page_hidden
      _morlavia_frame)
  list(JOIN web_exports "," web_exports)
  target_link_options(morlavia PRIVATE
    -sENVIRONMENT=web -lidbfs.js -sEXPORTED_FUNCTIONS=${web_exports}
    -sEXPORTED_RUNTIME_METHODS=ccall,FS,ENV,addRunDependency,removeRunDependency
    "SHELL:--preload-file ${morlavia_SOURCE_DIR}/resources/bmps@/resources/bmps"
    "SHELL:--preload-file ${morlavia_SOURCE_DIR}/resources/data@/resources/data")
  # Linked again when a picture, the font or one of the page's own files changes; the
  # page's files are made after every link.
  file(GLOB web_resources ${morlavia_SOURCE_DIR}/resources/bmps/* ${morlavia_SOURCE_DIR}/resources/data/*)
  set(page_sources web/index.html web/page.js web/manifest.webmanifest.in web/sw.js.in cmake/web_page.cmake
      packaging/copyright)
  list(TRANSFORM page_sources PREPEND ${morlavia_SOURCE_DIR}/)
  set_property(TARGET morlavia APPEND PROPERTY LINK_DEPENDS ${web_resources} ${page_sources})
  add_custom_command(TARGET morlavia POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${morlavia_SOURCE_DIR} -DPAGE=${page} -DVERSION=${PROJECT_VERSION}
            -DCONVERT=${MORLAVIA_CONVERT} "-DLICENCES=${MORLAVIA_WEB_LICENCES}"
            -P ${morlavia_SOURCE_DIR}/cmake/web_page.cmake
    COMMENT "The page's files, icons and service worker"
    VERBATIM)
endif()

if(MORLAVIA_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
