#pragma once
// Values of the main window that the rest of the window's code reads.

#include <QColor>
#include <QString>

struct SharedValues {
  QString userName;
  QString hostAddress;
  QString loginName;
  bool isHost = false;
  bool loggedIn = false;
  int slot = 0;
  int seatCount = 4;
  QColor systemColour{0, 0, 255};
  int seatToMove = 0;
  QString settingsSection = QStringLiteral("rellodan");
};
