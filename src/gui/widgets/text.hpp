#pragma once
// Conversions at the edge between the core's texts and Qt's.

#include <QString>
#include <string>

#include "core/data/conv.hpp"

namespace teecard {

inline QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ss(const QString& s) { return s.toStdString(); }
// Windows-1252 bytes of a record field to a shown text, and back.
inline QString fromCp1252(const std::string& bytes) { return qs(cp1252ToUtf8(bytes)); }
inline std::string toCp1252(const QString& s) { return utf8ToCp1252(ss(s)); }

}  // namespace teecard
