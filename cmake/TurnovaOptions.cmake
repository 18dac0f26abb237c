# One target carries the language level, the warnings and Qt's strict defines;
# every target of the project links it.
add_library(turnova_options INTERFACE)
target_compile_features(turnova_options INTERFACE cxx_std_20)
target_compile_options(turnova_options INTERFACE -Wall -Wextra)
target_compile_definitions(turnova_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(TURNOVA_SANITIZE)
  target_compile_options(turnova_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(turnova_options INTERFACE -fsanitize=address,undefined)
endif()
