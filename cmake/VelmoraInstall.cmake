# `cmake --install build --prefix DIR` lays out:
#   DIR/lib/velmora/            the program directory: the program and every file it reads, and
#                               where it appends "Results Log.TXT"
#   DIR/bin/velmora             a symbolic link to the program; the program finds its directory
#                               through the link (/proc/self/exe), so its files stay together
#   DIR/share/applications/     the launcher of the application menu
#   DIR/share/icons/hicolor/    the hand icon
#   DIR/share/metainfo/         the AppStream description
# Where the program directory cannot be written (a system-wide install, the Debian package), the
# results log goes to the user's data folder instead.
set(VELMORA_APP_ID io.velmora.Velmora)
set(VELMORA_INSTALL_PROGRAM_DIR lib/velmora CACHE STRING
    "Program directory below the installation prefix (program, database, sound, help)")

install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_INSTALL_PROGRAM_DIR})
install(FILES
  ${VELMORA_PROGRAM_DIR}/piano.mdb
  ${VELMORA_PROGRAM_DIR}/XYL.WAV
  ${VELMORA_PROGRAM_DIR}/Velmora.hlp
  ${VELMORA_PROGRAM_DIR}/Velmora_de.hlp
  ${VELMORA_PROGRAM_DIR}/Velmora_fr.hlp
  ${VELMORA_PROGRAM_DIR}/Velmora_ru.hlp
  ${VELMORA_PROGRAM_DIR}/Velmora-keys.svg
  DESTINATION ${VELMORA_INSTALL_PROGRAM_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/resources/hand.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${VELMORA_APP_ID}.svg)
configure_file(${CMAKE_SOURCE_DIR}/resources/${VELMORA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VELMORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The link and the launcher name the final prefix, known only when installing (--prefix).
install(CODE "
  set(program_dir \"${VELMORA_INSTALL_PROGRAM_DIR}\")
  set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin_dir}\")
  file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/bin\" \"\${CMAKE_INSTALL_PREFIX}/\${program_dir}/velmora\")
  message(STATUS \"Installing: \${bin_dir}/velmora -> \${target}\")
  file(CREATE_LINK \"\${target}\" \"\${bin_dir}/velmora\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin_dir}/velmora\")

  # The path, whatever it holds, is one argument of the launcher's command line.
  include(\"${CMAKE_CURRENT_LIST_DIR}/DesktopExec.cmake\")
  velmora_desktop_exec(VELMORA_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/velmora\")
  set(desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${VELMORA_APP_ID}.desktop\")
  message(STATUS \"Installing: \${desktop}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/resources/${VELMORA_APP_ID}.desktop.in\" \"\${desktop}\" @ONLY)
  # Listed like the other files, so install_manifest.txt names everything installed.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${desktop}\")
")
