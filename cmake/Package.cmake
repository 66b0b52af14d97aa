# The Debian package, built by CPack from the install rules: dependencies from the linked
# libraries (dpkg-shlibdeps), the files Debian asks of every package, stripped binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dragonguard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Dragonguard maintainers <maintainers@users.noreply.c-seed-962d5d56.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle-shooter: stop the dragon before it reaches the princess")
# CPack puts the summary first and indents these lines as the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A chain of coloured balls, the dragon, crawls along a road towards a
princess. Tap the baskets below: a basket whose way out is clear flies to a
free turret slot and fires one bullet per seat at balls of its own colour.
Clear every ball to save the princess. Boosters slow the dragon, sort its
colours, widen the turrets' reach or open another turret slot.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the font, the GL driver and the
# sound mixer (opened when sound starts).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
