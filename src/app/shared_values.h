#pragma once
// Values of the main window that the rest of the window's code reads, with their values at start.

#include <QColor>
#include <QString>

struct SharedValues {
  QString userName;
  QString hostAddress;
  QString loginName;
  bool isHost = false;
  bool loggedIn = false;
  int slot = 0;
  QColor systemColour{0, 0, 255};
  QString settingsSection = QStringLiteral("rellodan");
};
