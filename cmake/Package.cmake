# `cpack -G DEB` makes the Debian package from the system install. Its dependencies come from
# dpkg-shlibdeps, which reads them off the executable.
set(CPACK_PACKAGE_NAME corvelline)
set(CPACK_PACKAGE_VENDOR "The Corvelline authors")
set(CPACK_PACKAGE_CONTACT "${CORVELLINE_MAINTAINER}")
# Each package's description starts with its own synopsis; CPack would put one summary before
# both.
set(game_synopsis "word game: build words on a board from seven letters")
set(CPACK_PACKAGE_DESCRIPTION
  "Corvelline is a word game for one player. Drag seven stock letters onto a
board of up to 30 by 30 cells; the letters placed in one turn must form
exactly one word with the letters they join. The word is looked up in the
dictionary's words list and scored by its letters and by how many were
placed. Dictionaries are included for English (small, everyday, large and
British), French, German, Italian, Dutch, Portuguese and Spanish.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY corvelline)
set(CPACK_GENERATOR DEB)
# Two packages, as Debian has its games: the program for each architecture, and its help, font
# link and dictionaries, 25 MB the same on all of them, once in corvelline-data.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME corvelline)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME corvelline-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_GAME_DESCRIPTION "${game_synopsis}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DATA_DESCRIPTION "data for the word game Corvelline
This package holds what the word game Corvelline reads and that is the same
on every architecture: its help and its ten dictionaries with their words
lists, for English (small, everyday, large and British), French, German,
Italian, Dutch, Portuguese and Spanish.")
# The program goes stripped, and its debug symbols into corvelline-dbgsym, by build id: CPack
# splits them off itself, so it must be given the program unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(CORVELLINE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORVELLINE_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "corvelline-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-wine)
set(CPACK_DEBIAN_DATA_PACKAGE_RECOMMENDS corvelline)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFont.cmake
  ${CMAKE_CURRENT_LIST_DIR}/PackageBinary.cmake)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Qt's own texts (the file dialog, the standard buttons) in the player's language come from
# Debian's translations of Qt; without them those texts stay English.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
