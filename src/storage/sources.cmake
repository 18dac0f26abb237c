target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AtomicWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Autosave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_TRM_Read.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_TRM_Write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/File_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeStamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrmSchema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrmText.cpp
)
