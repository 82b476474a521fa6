# `cmake --install` gives a game that runs from its prefix. The other bundles are installed where they are declared.
install(TARGETS crownspire crownspire-server RUNTIME DESTINATION bin)
foreach(variant v25 v50 v100)
  install(DIRECTORY ${CROWNSPIRE_ASSET_DIR}/sprites.${variant} DESTINATION ${CROWNSPIRE_INSTALL_ASSET_DIR})
endforeach()

# What desktops and software centres read.
install(DIRECTORY ${CROWNSPIRE_ICON_DIR} DESTINATION share/icons)
install(FILES ${PROJECT_SOURCE_DIR}/assets/crownspire.desktop DESTINATION share/applications
        RENAME ${CROWNSPIRE_APP_ID}.desktop)
configure_file(${PROJECT_SOURCE_DIR}/assets/crownspire.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${CROWNSPIRE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${CROWNSPIRE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Each file made by others goes with its licence, as Debian's package of it gives it.
set(licences ${PROJECT_SOURCE_DIR}/assets/licences)
set(assets ${CROWNSPIRE_INSTALL_ASSET_DIR})
install(FILES ${licences}/fonts-manrope.copyright DESTINATION ${assets}/fonts RENAME Manrope-ExtraBold.copyright)
install(FILES ${licences}/fonts-droid-fallback.copyright DESTINATION ${assets}/fonts
        RENAME DroidSansFallback.copyright)
foreach(variant v25 v50 v100)
  install(FILES ${licences}/iso-flags-svg.copyright DESTINATION ${assets}/sprites.${variant}/flags)
endforeach()
# The music and the sounds are played on its instruments.
install(FILES ${licences}/timgm6mb-soundfont.copyright DESTINATION ${assets}/audio)
