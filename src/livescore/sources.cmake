target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_LiveScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Print_LiveScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlPage.cpp
)
