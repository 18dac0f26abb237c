target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_Kamp_Nr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchNumberEntry.cpp
)
target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_FordelKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Skema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DistributionKeyTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchSide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Standings.cpp
)
