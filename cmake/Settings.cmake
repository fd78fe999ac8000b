# Build settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

option(CORVELLINE_WERROR "Treat warnings as errors" OFF)
option(CORVELLINE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)
if(CORVELLINE_WERROR)
  add_compile_options(-Werror)
endif()
if(CORVELLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Helper for the layer libraries:
#   corvelline_layer(name [LAYER folder] SOURCES... [PUBLIC libraries...] [PRIVATE libraries...])
# A layer's library shows only its own folder of src/ to those that link it: the headers of
# src/LAYER are reached as "LAYER/Name.h" through a folder that holds nothing but a link to
# src/LAYER. So a layer can include only the headers of the layers it links. PUBLIC are the
# libraries its own headers need; PRIVATE the ones only its sources use.
function(corvelline_layer name)
  cmake_parse_arguments(L "" "LAYER" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(NOT L_LAYER)
    set(L_LAYER ${name})
  endif()
  set(headers ${CMAKE_BINARY_DIR}/layers/${L_LAYER})
  if(NOT EXISTS ${headers}/${L_LAYER})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${L_LAYER} ${headers}/${L_LAYER} SYMBOLIC)
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()

# Helper for tests: corvelline_test(name [OWN_MAIN] SOURCES... DEPENDS...)
function(corvelline_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPENDS} test_support GTest::gtest GTest::gmock)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Where players reach the maker: the installer's contact buttons and the shipped .url files.
set(ContactMailAddress "corvelline@example.org" CACHE STRING "Primary contact e-mail address")
set(ContactMailAddress2 "corvelline.players@example.org" CACHE STRING "Secondary contact e-mail address")
set(WebSiteAddress "https://example.org/corvelline/" CACHE STRING "The game's web site")
set(WebSiteAddress2 "https://www.example.org/corvelline/" CACHE STRING "A second page about the game")

# The name the desktop knows the game by: its desktop entry, its icon, its AppStream file, its
# saved games' file type and the windows' desktop file name. Players' file associations and
# software centres keep it, so it cannot change after a release without a rename. The project
# holds no domain and no forge account of its own, and a reverse-DNS id claims the domain it
# names; so the id lies under home.arpa, the special-use domain that nobody can register or
# hold, and claims no one's name.
set(CORVELLINE_APP_ID "arpa.home.corvelline" CACHE STRING "Reverse-DNS application id")

# Where the game lives on the web, for the package and the software centres. Each is left out
# of them while it is empty: the project has no such pages yet, and an address nobody answers
# at is worse than none.
set(CORVELLINE_HOMEPAGE "" CACHE STRING "The game's home page")
set(CORVELLINE_BUG_TRACKER "" CACHE STRING "Where players report bugs")
set(CORVELLINE_SOURCE_PAGE "" CACHE STRING "Where the game's source can be browsed")
set(CORVELLINE_SCREENSHOT_URL "" CACHE STRING
  "Where software centres fetch docs/screenshot.png from")
# Who answers for the package, as Debian's own tools find it: DEBFULLNAME and DEBEMAIL. Without
# them the address is one in home.arpa too, which reaches no one outside the builder's network.
set(maintainer "The Corvelline authors")
if(DEFINED ENV{DEBFULLNAME})
  set(maintainer "$ENV{DEBFULLNAME}")
endif()
set(maintainer_address "corvelline@home.arpa")
if(DEFINED ENV{DEBEMAIL})
  set(maintainer_address "$ENV{DEBEMAIL}")
endif()
set(CORVELLINE_MAINTAINER "${maintainer} <${maintainer_address}>" CACHE STRING
  "The package's maintainer, name and address")
