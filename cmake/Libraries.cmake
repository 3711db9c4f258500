# The libraries we stand on, each as a target named PkgConfig::NAME. packages.txt lists where they come from.

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(benchmark REQUIRED IMPORTED_TARGET benchmark)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(glu REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(gtest REQUIRED IMPORTED_TARGET gmock_main)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# These packages ask for macros that would clash with the precompiled header, and need none of them.
foreach(library fmt gtest sdl)
  set_property(TARGET PkgConfig::${library} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
