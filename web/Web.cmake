# The browser build's libraries: everything comes from the prefix web/build-libs.sh fills from
# Debian's source packages (REBOUND_WEB_DEPS), plus GoogleTest from Debian's googletest sources.
# The targets carry the names the native build gets from find_package, so the rest of the build
# is the same on both.
set(REBOUND_WEB_DEPS "" CACHE PATH "Prefix with the libraries built by web/build-libs.sh")
if(NOT EXISTS "${REBOUND_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "REBOUND_WEB_DEPS (${REBOUND_WEB_DEPS}) holds no libraries: run scripts/web")
endif()
set(web_lib "${REBOUND_WEB_DEPS}/lib")
set(web_include "${REBOUND_WEB_DEPS}/include")

# C++ exceptions are caught (save documents and data files report their errors that way).
add_compile_options(-fexceptions)
# The coroutine shim (src/platform/Coroutine.h) uses <experimental/coroutine> on purpose here.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${web_include}"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}")

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION "${web_lib}/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}")

add_library(Threads::Threads INTERFACE IMPORTED)  # one thread in the browser

add_library(rebound_web_sdl INTERFACE)
target_include_directories(rebound_web_sdl SYSTEM INTERFACE "${web_include}/SDL2" "${web_include}")
target_link_libraries(rebound_web_sdl INTERFACE
  "${web_lib}/libSDL2_ttf.a" "${web_lib}/libSDL2_mixer.a" "${web_lib}/libSDL2.a"
  "${web_lib}/libfreetype.a" "${web_lib}/libz.a")
set(REBOUND_SDL_LIBS rebound_web_sdl)

if(REBOUND_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest, GTest::gtest_main and GTest::gmock, as find_package would.
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endif()

# Programs that run under node (the simulator, the tests) see the real file system and report
# their exit status.
set(REBOUND_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)
# How a test starts the simulator.
set(REBOUND_SIM_RUNNER "/usr/bin/node --no-experimental-fetch ")
