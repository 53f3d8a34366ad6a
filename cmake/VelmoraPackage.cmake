# The Debian package: `cmake --build build --target package` (or `cpack` in build/) writes
# build/velmora_<version>_<arch>.deb, installing under /usr. The same install rules as
# `cmake --install`, plus the manual page and the files Debian asks of every package.

# The release date in the form a Debian changelog wants (RFC 2822).
execute_process(COMMAND date -u -R -d "${VELMORA_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE VELMORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/velmora.1.in ${package_dir}/velmora.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${package_dir}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${package_dir}/copyright COPYONLY)

# Compressed the way Debian wants them: best compression, no name or time stamp inside, so the same
# sources give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(gzipped)
foreach(name velmora.1 changelog)
  add_custom_command(OUTPUT ${package_dir}/${name}.gz
                     COMMAND ${GZIP_PROGRAM} -9 -n -c ${package_dir}/${name} > ${package_dir}/${name}.gz
                     DEPENDS ${package_dir}/${name} VERBATIM)
  list(APPEND gzipped ${package_dir}/${name}.gz)
endforeach()
add_custom_target(velmora_package_docs ALL DEPENDS ${gzipped})

install(FILES ${package_dir}/velmora.1.gz DESTINATION share/man/man1)
install(FILES ${package_dir}/changelog.gz ${package_dir}/copyright DESTINATION share/doc/velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora team")
set(CPACK_PACKAGE_CONTACT "The Velmora team <team@velmora.io>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "finger independence trainer for pianists")
set(CPACK_PACKAGE_DESCRIPTION "Velmora trains the independence of a pianist's ten fingers on the computer
keyboard or a digital piano. Each hand rests on five keys, one per finger, and
answers its own stream of finger numbers, both hands at once. Every answer is
scored by its speed and kept for per-finger statistics; every finished
exercise is added to a plain-text results log.
.
Three exercises: a random test, sequential patterns in the manner of Hanon's
five-finger exercises, and a memory test.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmora.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time rather than links, so dpkg-shlibdeps cannot see it: the SQLite
# driver of Qt SQL, the X11 platform plugin, and the sound libraries opened at the first sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, libpulse0, libsndfile1")
# User > View results opens the log with xdg-open; Qt's own words (the standard buttons) in the
# desktop's language come from Debian's Qt translations; a digital piano plays through JACK or ALSA.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Only the program: the tests and the measurement program are not installed.
include(CPack)
