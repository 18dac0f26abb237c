#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace turnova::ui {

// The Qt edge of the text model: Windows-1252 inside, QString outside.
QString toQ(const std::string& cp1252);
std::string fromQ(const QString& text);

// A multi-line core text (CR LF) for a Qt text field (LF), and back.
QString linesToQ(const std::string& cp1252);
std::string linesFromQ(const QString& text);

// Paths cross the edge as UTF-8 on every platform, so folders and files
// with æøå keep their names.
QString pathToQ(const std::filesystem::path& path);
std::filesystem::path pathFromQ(const QString& path);

}  // namespace turnova::ui
