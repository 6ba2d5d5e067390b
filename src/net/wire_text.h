#pragma once
// Text on the wire is Windows-1252; inside the program it is QString.

#include <QString>

#include <string>
#include <string_view>

namespace wire {

// Characters that Windows-1252 cannot hold become "?".
std::string toWire(const QString& text);
QString fromWire(std::string_view bytes);

// The byte 0xFF ends a message and a line break would split one: user text carries blanks there.
QString safeText(const QString& text);

}  // namespace wire
