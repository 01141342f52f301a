# Installs the emoji pictures the game's layouts name ("emoji:NAME"), not the whole
# package, with the package's licence. Run by `cmake --install` (and so by CPack) with
# ASSETS_DIR, EMOJI_DIR and DEST set by packaging/CMakeLists.txt.
file(GLOB_RECURSE layouts "${ASSETS_DIR}/*.json")
set(names "")
foreach(layout ${layouts})
  file(STRINGS "${layout}" lines REGEX "emoji:")
  foreach(line ${lines})
    string(REGEX MATCHALL "emoji:[A-Za-z0-9_.-]+" found "${line}")
    list(APPEND names ${found})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)

foreach(name ${names})
  string(REPLACE "emoji:" "" name "${name}")
  # The game draws modern/ first, else flat/ (art/svg_library.cpp).
  if(EXISTS "${EMOJI_DIR}/modern/${name}.svg")
    file(INSTALL "${EMOJI_DIR}/modern/${name}.svg" DESTINATION "${DEST}/modern")
  elseif(EXISTS "${EMOJI_DIR}/flat/${name}.svg")
    file(INSTALL "${EMOJI_DIR}/flat/${name}.svg" DESTINATION "${DEST}/flat")
  else()
    message(FATAL_ERROR "no emoji picture named ${name} in ${EMOJI_DIR}")
  endif()
endforeach()
file(INSTALL "${EMOJI_DIR}/../LICENSE" DESTINATION "${DEST}")
