# What `cmake --install` puts under a prefix. The game finds its assets from its own place, so the
# layout is fixed and the prefix can be moved.

install(TARGETS quillbox DESTINATION bin)
install(DIRECTORY ${QUILLBOX_ASSETS}/ DESTINATION share/quillbox)

# The typefaces travel with the game, and their licences with them.
foreach(package fonts-quicksand fonts-tlwg-loma-otf fonts-wqy-microhei)
  install(FILES /usr/share/doc/${package}/copyright
    DESTINATION share/doc/quillbox RENAME ${package}.copyright OPTIONAL)
endforeach()

set(art ${PROJECT_SOURCE_DIR}/content/art)
set(icon ${PROJECT_BINARY_DIR}/quillbox.png)
add_custom_command(OUTPUT ${icon}
  COMMAND atlas-packer --common ${art}/common.svg --icon ${icon} ${art}/Screens/icon.svg
  DEPENDS atlas-packer ${art}/common.svg ${art}/Screens/icon.svg
  COMMENT "Drawing the application's icon")
add_custom_target(icon ALL DEPENDS ${icon})
add_dependencies(programs icon)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

# The desktop entry names the program by its whole path, which is known only when installing.
set(entry ${PROJECT_BINARY_DIR}/quillbox.desktop)
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/quillbox.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
