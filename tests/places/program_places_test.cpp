// Where files go: the user's folders for an installed program (also unpacked under another root),
// the program's own folder for a build or a portable copy.
#include "places/program_places.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(ProgramPlaces, InstalledOnlyInTheConfiguredBinFolder) {
  const struct {
    const char* programFolder;
    bool installed;
  } cases[] = {
      {"/usr/bin", true},
      {"/usr/bin/", true},
      {"/tmp/scratch/usr/bin", true},  // a package unpacked into a scratch root
      {"/usr/binx", false},
      {"/opt/usr/binx", false},
      {"/usr/bin/sub", false},
      {"/work/rellodan/build/release/src", false},
      {"/home/ann/Rellodan", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(places::isInstalled(QString::fromLatin1(c.programFolder), QStringLiteral("/usr/bin")),
              c.installed)
        << c.programFolder;
  }
}

TEST(ProgramPlaces, InstalledUsesTheUsersFoldersOtherwiseItsOwn) {
  const places::Folders portable =
      places::foldersFor(QStringLiteral("/home/ann/Rellodan"), QStringLiteral("/usr/bin"));
  EXPECT_EQ(portable.settings, "/home/ann/Rellodan");
  EXPECT_EQ(portable.data, "/home/ann/Rellodan");

  const places::Folders installed =
      places::foldersFor(QStringLiteral("/usr/bin"), QStringLiteral("/usr/bin"));
  EXPECT_EQ(installed.settings,
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  EXPECT_EQ(installed.data, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  EXPECT_NE(installed.settings, "/usr/bin");
  EXPECT_NE(installed.data, "/usr/bin");
}

}  // namespace
