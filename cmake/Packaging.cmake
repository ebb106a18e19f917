# The installed documentation and metadata (the manual page, the AppStream file, the
# copyright and changelog), and the Debian package that cpack makes of the whole install.
# Included from the top-level CMakeLists.txt after everything else that installs files.

set(MORLAVIA_MAINTAINER "The Morlavia developers <morlavia@example.org>" CACHE STRING
    "The Debian packages' Maintainer field: a name and an e-mail address")
set(MORLAVIA_DEB_ARCHITECTURE "" CACHE STRING
    "The Debian architecture of the package (armel in the ARM cross build); empty: this machine's")
set(MORLAVIA_SHLIBDEPS_DIRS "" CACHE STRING
    "Cross builds: directories of the target's libraries, each inside an unpacked Debian package
     (dpkg-deb -R) whose DEBIAN/ tells dpkg-shlibdeps their packages and symbol versions")

set(packaging_dir ${morlavia_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_dir})

# The release date in the Debian changelog's form ("Wed, 16 Dec 2026 00:00:00 +0000").
execute_process(COMMAND date -u -R -d ${MORLAVIA_RELEASE_DATE}
  OUTPUT_VARIABLE MORLAVIA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "date cannot read the release date ${MORLAVIA_RELEASE_DATE}")
endif()

configure_file(packaging/morlavia.6.in ${packaging_dir}/morlavia.6 @ONLY)
configure_file(packaging/metainfo.xml.in ${packaging_dir}/${MORLAVIA_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/changelog.in ${packaging_dir}/changelog @ONLY)

# Manual pages and changelogs are installed compressed, without a name or time stamp in
# the gzip header, so that two builds of one version give the same bytes.
set(compressed)
foreach(name morlavia.6 changelog)
  add_custom_command(
    OUTPUT ${packaging_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${packaging_dir}/${name} -DOUTPUT=${packaging_dir}/${name}.gz
            -P ${morlavia_SOURCE_DIR}/cmake/gzip.cmake
    DEPENDS ${packaging_dir}/${name} ${morlavia_SOURCE_DIR}/cmake/gzip.cmake
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed ${packaging_dir}/${name}.gz)
endforeach()
add_custom_target(morlavia_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${packaging_dir}/morlavia.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_dir}/${MORLAVIA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright ${packaging_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB (scripts/package): morlavia_<version>_<architecture>.deb in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morlavia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MORLAVIA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fifteen-capture card game of the Spanish deck")
set(CPACK_PACKAGE_DESCRIPTION
"Morlavia is the traditional fifteen-capture card game of the Spanish 40-card
deck: one player against one, two or three computer players, or in pairs with
four. A card from the hand takes the table cards that make fifteen with it, and
a capture that empties the table is a sweep; each hand's points go to most
cards, most coins, most sevens, the seven of coins and every sweep.
.
Made for a 320x240 handheld Linux console with a touch screen, it shows that
screen enlarged with sharp pixels in a desktop window or on the full screen. It
keeps eleven achievements in a profile, each announced by a banner. The game's
texts are Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MORLAVIA_HOMEPAGE})
if(MORLAVIA_DEB_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MORLAVIA_DEB_ARCHITECTURE})
endif()
# The dependencies on the C and C++ runtimes, SDL 1.2 and SDL_ttf, with the least versions
# whose symbols the program uses, are worked out by dpkg-shlibdeps from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${MORLAVIA_SHLIBDEPS_DIRS})
include(CPack)
