# Debian packages with CPack (cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr; scripts/package.sh does it all):
#   tavrel          the window, the command, their manual pages, desktop entry,
#                   icon, AppStream data and bash completion
#   libtavrel-dev   the library's headers, static library, CMake package and
#                   pkg-config file
#   python3-tavrel  the Python package (with -DBUILD_PYTHON=ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrel developers")
set(CPACK_PACKAGE_CONTACT "The Tavrel developers <maintainers@tavrel.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVREL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Devel)
if(BUILD_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL Python)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME tavrel)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION utils)
# The libraries the programs link, found from the binaries; the CJK serif
# the window draws with; the zone files births are read on.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "fonts-arphic-uming, tzdata")
# Descriptions as CPack wants them: the synopsis, then lines without a
# leading space and an empty line between paragraphs (it writes " ." there).
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "perpetual calendar of the Chinese lunisolar calendar (农历)
Tavrel万年历 shows a Gregorian month with every day's lunar date, the
month's two solar terms (节气) to the minute in Beijing time, and the four
pillars (四柱) and zodiac animal of the selected moment, in one small window
that stays on top.

The tavrel command brings the same calendar to the terminal: a month as
cal prints it with lunar dates, conversion both ways for any year, the 24
solar terms, the four pillars, and an iCalendar export of terms, festivals
and lunar birthdays for any calendar program.")

set(CPACK_DEBIAN_DEVEL_PACKAGE_NAME libtavrel-dev)
set(CPACK_DEBIAN_DEVEL_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVEL_DESCRIPTION "Chinese lunisolar calendar library (development files)
The tavrel C++20 library converts between Gregorian days and lunar dates
in both directions for every year from -32768 to 32767, lists the months of
a lunar year, the 24 solar terms of a year to the minute, the traditional
festivals and the four pillars of any moment.

This package holds the headers, the static library, a CMake package
(find_package(Tavrel)) and a pkg-config file.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tavrel)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    "${CMAKE_CURRENT_SOURCE_DIR}/python3-tavrel/postinst;${CMAKE_CURRENT_SOURCE_DIR}/python3-tavrel/prerm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extension is built for one Python, the one Debian ships.
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${TAVREL_PYTHON_VERSION}), python3 (<< ${TAVREL_PYTHON_NEXT_VERSION}), python3-numpy")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Chinese lunisolar calendar for Python
The tavrel package converts between dates and lunar dates in both
directions for every year from -32768 to 32767, for single dates and for
whole numpy arrays at once, and gives the 24 solar terms to the minute, the
traditional festivals, the four pillars of a moment, and the days off and
make-up workdays of mainland China with working-day arithmetic.")

include(CPack)
