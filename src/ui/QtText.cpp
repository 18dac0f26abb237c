/*
 * Converts the core's Windows-1252 strings to and from QString through UTF-8, swaps CR LF line
 * ends for LF and back for text fields, and carries filesystem paths across as UTF-8 bytes.
 */
#include "ui/QtText.h"

#include "text/Cp1252.h"

namespace turnova::ui {

QString toQ(const std::string& cp1252) {
  return QString::fromStdString(text::cp1252ToUtf8(cp1252));
}

std::string fromQ(const QString& text) {
  return text::utf8ToCp1252(text.toStdString());
}

QString linesToQ(const std::string& cp1252) {
  QString text = toQ(cp1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string linesFromQ(const QString& text) {
  QString crlf = text;
  // Collapsing CR LF to LF first keeps an existing CR LF from turning into CR CR LF in the next
  // step: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return fromQ(crlf);
}

QString pathToQ(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path pathFromQ(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace turnova::ui
