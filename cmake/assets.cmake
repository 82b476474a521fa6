# Puts the data, words, sounds and fonts beside the programs. The build folder gets links, so an edit shows at once
# and nothing goes stale; an installation gets copies.
set(CROWNSPIRE_INSTALL_ASSET_DIR share/crownspire)
file(MAKE_DIRECTORY ${CROWNSPIRE_ASSET_DIR}/fonts)

# Makes the bundle NAME out of the files of a folder that match the pattern.
function(crownspire_bundle name folder pattern)
  file(CREATE_LINK ${folder} ${CROWNSPIRE_ASSET_DIR}/${name} SYMBOLIC)
  install(DIRECTORY ${folder}/ DESTINATION ${CROWNSPIRE_INSTALL_ASSET_DIR}/${name} FILES_MATCHING PATTERN ${pattern})
endfunction()

function(crownspire_font name folder)
  find_file(CROWNSPIRE_FONT_${name} ${name}.ttf PATHS ${folder} REQUIRED)
  file(CREATE_LINK ${CROWNSPIRE_FONT_${name}} ${CROWNSPIRE_ASSET_DIR}/fonts/${name}.ttf SYMBOLIC)
  install(FILES ${CROWNSPIRE_FONT_${name}} DESTINATION ${CROWNSPIRE_INSTALL_ASSET_DIR}/fonts)
endfunction()

crownspire_bundle(gamedata ${PROJECT_SOURCE_DIR}/assets/data "*.json")
crownspire_bundle(text ${PROJECT_SOURCE_DIR}/assets/text "*.json")
crownspire_bundle(audio ${PROJECT_SOURCE_DIR}/assets/audio "*.ogg")

file(GLOB bundles CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/bundles/*)
foreach(folder ${bundles})
  get_filename_component(name ${folder} NAME)
  crownspire_bundle(${name} ${folder} "*")
endforeach()

crownspire_font(Manrope-ExtraBold /usr/share/fonts/truetype/manrope)
# The file named "Full" lacks Korean.
crownspire_font(DroidSansFallback /usr/share/fonts-droid-fallback/truetype)
