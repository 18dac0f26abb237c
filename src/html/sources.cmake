target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_Logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_CheckIn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_Fane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_PuljeOversigt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_QrCode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_Fdl_Key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_KampNr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_KampSkema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_Skema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinnerList.cpp
)
