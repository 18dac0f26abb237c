# One target carries the language level, the warnings and Qt's strict defines;
# every target of the project links it.
add_library(turnova_options INTERFACE)
target_compile_features(turnova_options INTERFACE cxx_std_20)
if(MSVC)
  # The sources are UTF-8, the Danish literals too.
  target_compile_options(turnova_options INTERFACE /W4 /utf-8 /permissive- /Zc:__cplusplus)
else()
  target_compile_options(turnova_options INTERFACE -Wall -Wextra)
endif()
if(WIN32)
  # windows.h without its min and max macros and without the rarely used headers.
  target_compile_definitions(turnova_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
endif()
target_compile_definitions(turnova_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(TURNOVA_SANITIZE)
  target_compile_options(turnova_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(turnova_options INTERFACE -fsanitize=address,undefined)
endif()
