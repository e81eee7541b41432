# `cmake --install` lays the game out the way Linux desktops expect: the binary in
# bin/, its data in share/mergederby/, a menu entry and icons in the icon theme.
# The binary finds its data relative to itself, so the prefix can be anything.
include(GNUInstallDirs)
set(MD_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mergederby)
file(RELATIVE_PATH MD_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${MD_INSTALL_DATA_DIR})
target_compile_definitions(md_app PRIVATE MD_DATA_FROM_BIN="${MD_DATA_FROM_BIN}")

install(TARGETS mergederby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/art ${PROJECT_BINARY_DIR}/generated/sound
        DESTINATION ${MD_INSTALL_DATA_DIR}/generated)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${MD_INSTALL_DATA_DIR}/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mergederby.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
