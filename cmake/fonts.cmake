# The game reads its fonts from its data folder, so that it looks the same on every system.
foreach(font Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf MaterialIcons-Regular.ttf)
  string(MAKE_C_IDENTIFIER VELMORA_FONT_${font} location)
  find_file(${location} ${font} REQUIRED
    PATH_SUFFIXES share/fonts/opentype/inter share/fonts/truetype/material-design-icons-iconfont)
  configure_file(${${location}} ${PROJECT_BINARY_DIR}/data/fonts/${font} COPYONLY)
endforeach()
