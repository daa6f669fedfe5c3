# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build folder (scripts/package).
set(CPACK_PACKAGE_NAME grafici)
# Where the program is configured for: it holds the modules' folder.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_VENDOR "Grafici maintainers")
set(CPACK_PACKAGE_CONTACT
    "Grafici maintainers <maintainers@users.noreply.c-seed-3a48b198.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plot a rational function and find its extremes")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/data/package-description)
set(CPACK_STRIP_FILES ON)  # the installed program carries no debug information

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # grafici_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and the modules link (FLINT and Arb by the
# study's), from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for "MS Sans Serif"; fontconfig maps it to Liberation Sans.
# Qt's own dialogs and messages speak Italian from Debian's Qt translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# Qt's Wayland platform: without it a Wayland desktop runs the program through
# XWayland, or, with no XWayland, not at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
