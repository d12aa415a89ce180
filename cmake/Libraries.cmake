find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 bullet openal sqlite3 libutf8proc)
# The game takes only the headers of these and opens the libraries itself when a feature first needs them
# (engine/device/SharedLibrary.h). Tests write archives with libzip.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
