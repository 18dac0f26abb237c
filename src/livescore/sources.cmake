target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_LiveScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_LiveScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveRouter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveShare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveSite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAddresses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhonePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolStanding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QrCode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandingsJson.cpp
)

# The web server of the live score: cpp-httplib parses every request (Debian
# ships it as a library with its defines in pkg-config); libqrencode makes
# the QR code of the phone page.
# Without them (TURNOVA_LIVE_SERVER=OFF) the panel says that sharing is not
# part of this build, and everything else works as before.
find_package(Threads REQUIRED)
target_link_libraries(turnova_core PRIVATE Threads::Threads)
if(TURNOVA_LIVE_SERVER)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
  target_sources(turnova_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/LiveServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrEncode.cpp)
  target_link_libraries(turnova_core PRIVATE PkgConfig::CPPHTTPLIB PkgConfig::QRENCODE)
else()
  target_sources(turnova_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LiveServerOff.cpp)
endif()
