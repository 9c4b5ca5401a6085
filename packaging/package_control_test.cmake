# The control data of the Debian package as `cpack -G DEB` will write it,
# read from the CPack configuration of a build: the package depends on what
# nothing links (the Qt platform plugins, the Mesa drivers) and recommends
# xdg-utils, whose xdg-open shows the help pages in the desktop's browser.
# Usage: cmake -DCONFIG=<build>/CPackConfig.cmake -P package_control_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

function(expect_listed field value package)
  string(REGEX REPLACE " *, *" ";" entries "${value}")
  if(NOT package IN_LIST entries)
    message(SEND_ERROR "${field}: \"${value}\" does not list ${package}")
  else()
    message(STATUS "${field} lists ${package}")
  endif()
endfunction()

if(NOT CPACK_PACKAGE_NAME STREQUAL "veltrane")
  message(SEND_ERROR "Package: \"${CPACK_PACKAGE_NAME}\" instead of veltrane")
endif()
expect_listed(Depends "${CPACK_DEBIAN_PACKAGE_DEPENDS}" qt6-qpa-plugins)
expect_listed(Depends "${CPACK_DEBIAN_PACKAGE_DEPENDS}" libgl1-mesa-dri)
expect_listed(Recommends "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}" xdg-utils)
