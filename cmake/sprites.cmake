# Renders the vector art into the three sprite variants. The builder itself notices when nothing has changed.
find_program(CROWNSPIRE_PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(CROWNSPIRE_RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_target(sprites ALL
  COMMAND "${CROWNSPIRE_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/art/build_sprites.py" --out "${CROWNSPIRE_ASSET_DIR}"
  COMMENT "Building sprites"
  VERBATIM)
add_dependencies(assets sprites)

# The desktop's icons, beside the assets as they are installed, so that the game finds them from the build folder too.
set(CROWNSPIRE_ICON_DIR ${PROJECT_BINARY_DIR}/share/icons/hicolor)
add_custom_target(icons ALL
  COMMAND "${CROWNSPIRE_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/art/build_icons.py" --out "${CROWNSPIRE_ICON_DIR}"
          --name crownspire
  COMMENT "Building icons"
  VERBATIM)
add_dependencies(assets icons)
