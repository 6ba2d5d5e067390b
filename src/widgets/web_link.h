// The program's web page, and how the windows hand a web address to the desktop.
#pragma once

#include <QUrl>

#include <functional>

// A reserved name until the project has a site of its own.
inline const QUrl kWebAddress{QStringLiteral("https://rellodan.example")};

// Opens a web address; the windows use the desktop's handler unless a test puts its own here.
using LinkOpener = std::function<void(const QUrl&)>;
void openWithDesktop(const QUrl& address);
