/*
 * Table-driven checks of readCommandLine's role, user name, host address and loading line for
 * several argument lists. It also checks geometryToSave's rule for when a window rectangle is
 * saved and how it is shrunk.
 */
#include "app/command_line.h"
#include "app/window_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, RoleTable) {
  struct Case {
    QStringList params;
    Role role;
    const char* userName;
    const char* hostAddress;
    const char* loadingLine;
  };
  const char* multi = "Loading Multi-player Game.. Please Wait.";
  // With no arguments the result is Solo, "You" and 127.0.0.1. One or two arguments give Idle. A
  // third argument exactly "true" gives Host, matched with case, so "TRUE" gives Join; a fourth
  // argument is ignored.
  const Case cases[] = {
      {{}, Role::Solo, "You", "127.0.0.1", "Loading Solo Game..Please wait."},
      {{"Ann"}, Role::Idle, "Ann", "", multi},
      {{"Ann", "10.0.0.5"}, Role::Idle, "Ann", "10.0.0.5", multi},
      {{"Ann", "10.0.0.5", "true"}, Role::Host, "Ann", "10.0.0.5", multi},
      {{"Ann", "10.0.0.5", "TRUE"}, Role::Join, "Ann", "10.0.0.5", multi},
      {{"Ann", "10.0.0.5", "false"}, Role::Join, "Ann", "10.0.0.5", multi},
      {{"Ann", "10.0.0.5", "true", "extra"}, Role::Host, "Ann", "10.0.0.5", multi},
      {{"Ann", "host.example", "no", "true"}, Role::Join, "Ann", "host.example", multi},
  };
  for (const Case& c : cases) {
    const StartUp startUp = readCommandLine(c.params);
    // The joined arguments name the failing case in the message.
    EXPECT_EQ(startUp.role, c.role) << c.params.join(' ').toStdString();
    EXPECT_EQ(startUp.userName, c.userName);
    EXPECT_EQ(startUp.hostAddress, c.hostAddress);
    EXPECT_EQ(startUp.loadingLine, c.loadingLine);
  }
}

TEST(WindowGeometry, SavesOnlyAChangeAndShrinksWhatOutgrowsTheWorkArea) {
  const QRect stored(3, 3, 771, 562);
  const QRect workArea(0, 0, 1024, 740);
  // A rectangle equal to the stored one yields nothing to save.
  EXPECT_FALSE(geometryToSave(stored, stored, workArea).has_value());
  EXPECT_EQ(geometryToSave(QRect(40, 50, 771, 562), stored, workArea), QRect(40, 50, 771, 562));
  // Each dimension that exceeds the work area loses exactly 15 pixels, without clamping.
  EXPECT_EQ(geometryToSave(QRect(0, 0, 1100, 562), stored, workArea), QRect(0, 0, 1085, 562));
  // 1100 exceeds 1024, giving 1085; 800 exceeds 740, giving 785. The result may still exceed the
  // work area.
  EXPECT_EQ(geometryToSave(QRect(0, 0, 1100, 800), stored, workArea), QRect(0, 0, 1085, 785));
  // A size exactly equal to the work area does not exceed it and is kept.
  EXPECT_EQ(geometryToSave(QRect(0, 0, 1024, 740), stored, workArea), QRect(0, 0, 1024, 740));
}

}  // namespace
