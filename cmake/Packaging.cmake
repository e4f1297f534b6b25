# A Debian package of what `cmake --install` puts in place: `cpack` in a build
# folder writes it. The libraries it needs are found by dpkg-shlibdeps; Qt's
# platform and picture plugins come with libqt6gui6, and the fonts are built
# into the program.
# Packaging and installing take what has been built and build nothing first, so
# that the package test packs the tested build and never rebuilds it midway.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brannovik)
# No CPACK_PACKAGE_VERSION: CPack takes the project's version, as the changelog does.
set(CPACK_PACKAGE_VENDOR "Brannovik-Soft")
set(CPACK_PACKAGE_CONTACT "Brannovik-Soft <maker@bnk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game of fifteen questions on computer topics")
set(CPACK_PACKAGE_DESCRIPTION
    "Brannovik is a quiz game in Russian: up to fifteen questions on computers,
their history, programs and people, each with four answers and drawn from a
built-in bank of 258 questions. Right answers to questions 5, 10 and 15 earn
a rank; a wrong answer ends the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRANNOVIK_MAKER_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Debian asks every package for a changelog; its one entry is this version on
# the day BRANNOVIK_RELEASE_DATE names.
execute_process(COMMAND date --utc --rfc-email --date=${BRANNOVIK_RELEASE_DATE}
    OUTPUT_VARIABLE BRANNOVIK_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/GzippedFile.cmake)
add_gzipped_file(package_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brannovik)
# The licences, in Debian's machine-readable form: the project's (MIT, as in
# LICENSE) and those of the fonts built into the program.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brannovik)
include(CPack)
