# The header-only libraries of the bench (Boost.Asio and Beast, nlohmann-json,
# CLI11) and its networking, for every room that uses them.
# Boost (Asio and Beast) is header-only here, and goes on the include path
# through a link in the build tree, so that the Windows build sees none of
# the build machine's other headers. On Windows, Asio runs on Winsock.
find_path(BOOST_DIR boost/beast.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(boost_include ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_include})
file(CREATE_LINK ${BOOST_DIR}/boost ${boost_include}/boost SYMBOLIC)
find_package(Threads REQUIRED)
add_library(panel_networking INTERFACE)
target_link_libraries(panel_networking INTERFACE Threads::Threads)
if(PANEL_WIN32)
  # Windows 7 and later: the Winsock calls Asio uses there. Asio waits on
  # select() there too, not on completion ports, whose accepted sockets
  # wine's Winsock never reads.
  target_compile_definitions(panel_networking INTERFACE _WIN32_WINNT=0x0601 BOOST_ASIO_DISABLE_IOCP)
  target_link_libraries(panel_networking INTERFACE ws2_32 mswsock)
endif()

# nlohmann-json is header-only. Only its own folder goes on the include path
# (through a link in the build tree), so that the Windows build sees none of
# the build machine's other headers.
find_path(NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(nlohmann_json_include ${CMAKE_BINARY_DIR}/nlohmann-json-include)
file(MAKE_DIRECTORY ${nlohmann_json_include})
file(CREATE_LINK ${NLOHMANN_JSON_DIR}/nlohmann ${nlohmann_json_include}/nlohmann SYMBOLIC)
# CLI11 is header-only: its own folder on the include path, as nlohmann-json's.
find_path(CLI11_DIR CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(cli11_include ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${cli11_include})
file(CREATE_LINK ${CLI11_DIR}/CLI ${cli11_include}/CLI SYMBOLIC)
