target_sources(turnova_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourtWindowModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditWindowModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileSeriesModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveScorePanelModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchNumberController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistrationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsController.cpp
)
