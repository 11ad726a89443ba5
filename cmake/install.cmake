# The game finds `share/velmora` from where its program lies, so a prefix may be moved.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data ${PROJECT_BINARY_DIR}/mirror
        DESTINATION share/velmora)
install(FILES packaging/velmora.desktop DESTINATION share/applications)
install(FILES packaging/velmora.svg DESTINATION share/icons/hicolor/scalable/apps)
