# Every third-party package comes from the system (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(OPUS REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(SPEEX REQUIRED IMPORTED_TARGET speex)
# Currency formatting of prices in the device's culture.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(LIBSECRET IMPORTED_TARGET libsecret-1)
# The desktop's embedded web view (GTK over X11); without it no page opens.
pkg_check_modules(WEBKIT IMPORTED_TARGET webkit2gtk-4.1 gtk+-3.0 x11)
# The development server's content server (HTTP).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Header-only libraries packaged without CMake configs.
add_library(tactics_asio INTERFACE)
target_compile_definitions(tactics_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(tactics_asio INTERFACE Threads::Threads)

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(tactics_tweeny INTERFACE)
target_include_directories(tactics_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

if(TACTICS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(TACTICS_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
