# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (./run package does both). Its dependencies are those of the Qt 6 libraries the program links,
# found by dpkg-shlibdeps, and the Qt platform plugins, which it loads rather than links.
set(TALLWICK_MAINTAINER "Tallwick maintainers <maintainers@users.noreply.c-seed-8c77b705.example>")

# Debian's changelog, compressed as lintian expects it.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
add_custom_target(tallwick_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${TALLWICK_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallwick)
set(CPACK_PACKAGE_VENDOR "Tallwick maintainers")
set(CPACK_PACKAGE_CONTACT ${TALLWICK_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score processor for the Vorendale and Quillfen tutors")
# CPack puts the summary first and a space before each of these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tallwick is a teacher's score processor for the student tutor programs
Vorendale and Quillfen. Point it at a student disk (a USB stick, a floppy or a
folder) and it merges that student's best scores into the class's data file,
lists the students and exercises, shows each student's results with a summary
against the level you expect, flags Quillfen scores that were edited by hand
(Vorendale ones in a student file read as VD.INI), writes a class report for
printing and deletes students.
.
The package also holds tallwick-tutor, which writes student-disk files as the
tutors would, for making practice disks.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
