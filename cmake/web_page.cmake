# Run after the game's wasm is linked (cmake -P, from cmake/Web.cmake): the page's other
# files beside morlavia.js, .wasm and .data in PAGE: index.html and page.js as written,
# the manifest, the icons (the game icon enlarged with sharp pixels by ImageMagick, pure
# black transparent as on the desktop), the licences of what the page carries, and the
# service worker, whose version is a digest of every other file: a changed file makes a
# new worker, which replaces the cached copy.
# Variables: SOURCE (the repository), PAGE, VERSION, CONVERT (ImageMagick's convert),
# LICENCES (the web libraries' copyright files, ';'-separated NAME=FILE).
foreach(file index.html page.js)
  configure_file(${SOURCE}/web/${file} ${PAGE}/${file} COPYONLY)
endforeach()
set(PROJECT_VERSION ${VERSION})
configure_file(${SOURCE}/web/manifest.webmanifest.in ${PAGE}/manifest.webmanifest @ONLY)

set(icon ${SOURCE}/resources/bmps/exp.icon.bmp)
foreach(scale_size 2:48 8:192 21:512)
  string(REPLACE ":" ";" pair ${scale_size})
  list(GET pair 0 scale)
  list(GET pair 1 size)
  math(EXPR percent "${scale} * 100")
  execute_process(
    COMMAND ${CONVERT} ${icon} -transparent black -filter point -scale ${percent}% -background none
            -gravity center -extent ${size}x${size} -strip PNG32:${PAGE}/icon-${size}.png
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ImageMagick could not make the ${size}x${size} icon")
  endif()
endforeach()

file(MAKE_DIRECTORY ${PAGE}/licences)
configure_file(${SOURCE}/packaging/copyright ${PAGE}/licences/morlavia.txt COPYONLY)
foreach(entry IN LISTS LICENCES)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 file)
  configure_file(${file} ${PAGE}/licences/${name}.txt COPYONLY)
endforeach()

# The files the worker keeps: everything but the worker itself, by name.
file(GLOB_RECURSE files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(MORLAVIA_WEB_FILES "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests "${digest} ${file}\n")
  string(APPEND MORLAVIA_WEB_FILES ", '${file}'")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 16 MORLAVIA_WEB_VERSION)
configure_file(${SOURCE}/web/sw.js.in ${PAGE}/sw.js @ONLY)
