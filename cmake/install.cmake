# `cmake --install` gives a game that runs from its prefix. The other bundles are installed where they are declared.
install(TARGETS crownspire crownspire-server RUNTIME DESTINATION bin)
foreach(variant v25 v50 v100)
  install(DIRECTORY ${CROWNSPIRE_ASSET_DIR}/sprites.${variant} DESTINATION ${CROWNSPIRE_INSTALL_ASSET_DIR})
endforeach()
install(FILES ${CROWNSPIRE_ASSET_DIR}/sprites.v50/ui/app_icon.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME crownspire.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/crownspire.desktop DESTINATION share/applications)
