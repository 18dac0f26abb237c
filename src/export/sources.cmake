target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_FormatConvert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Raekke_Names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_WinTxtWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CsvExports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalsExport.cpp
)
