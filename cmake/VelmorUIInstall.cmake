# The installed package: both libraries with their public headers under include/VelmorUI (keeping
# the qar/... and <area>/... include paths), the shipped resources, a CMake package that a
# consumer finds with find_package(VelmorUI), giving VelmorUI::VelmorUI (the library kept needed,
# src/CMakeLists.txt), VelmorUI::Library and VelmorUI::QARHost, and a pkg-config file, VelmorUI.pc,
# whose link flags keep the library needed the same way.
# The build keeps its debug data; `cmake --install BUILD --strip` installs the libraries without it
# (what scripts/check-package.sh installs; docs/package.md).
include(CMakePackageConfigHelpers)

set(VELMOR_INCLUDE_INSTALL_DIR ${CMAKE_INSTALL_INCLUDEDIR}/VelmorUI)
set(VELMOR_CONFIG_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VelmorUI)
set(VELMOR_PKGCONFIG_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Installed libraries find each other beside themselves. Their ABI is that of a release's major
# and minor version (as the package's version file says: the same minor version is compatible).
set_target_properties(QARHost VelmorUI PROPERTIES INSTALL_RPATH "$ORIGIN" VERSION ${PROJECT_VERSION}
                      SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

install(TARGETS QARHost VelmorUI VelmorUILinked EXPORT VelmorUITargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${VELMOR_INCLUDE_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${VELMOR_RESOURCE_INSTALL_DIR})
install(EXPORT VelmorUITargets NAMESPACE VelmorUI:: DESTINATION ${VELMOR_CONFIG_INSTALL_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VelmorUIConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VelmorUIConfig.cmake
                              INSTALL_DESTINATION ${VELMOR_CONFIG_INSTALL_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmorUIConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmorUIConfig.cmake ${PROJECT_BINARY_DIR}/VelmorUIConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/VelmorUILinking.cmake DESTINATION ${VELMOR_CONFIG_INSTALL_DIR})

# The pkg-config file finds the install tree from where it lies, so that a moved tree still builds.
file(RELATIVE_PATH VELMOR_PKGCONFIG_TO_PREFIX /${VELMOR_PKGCONFIG_INSTALL_DIR} /)
configure_file(${CMAKE_CURRENT_LIST_DIR}/VelmorUI.pc.in ${PROJECT_BINARY_DIR}/VelmorUI.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/VelmorUI.pc DESTINATION ${VELMOR_PKGCONFIG_INSTALL_DIR})
