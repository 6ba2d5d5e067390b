#include "app/app_windows.h"
#include "app/single_instance.h"
#include "app/tchat.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(resources);

  SingleInstance guard(QStringLiteral("duvi38"));
  if (!guard.claim()) return 0;

  QApplication::setApplicationName(QStringLiteral("Rellodan"));
  QApplication::setApplicationDisplayName(QStringLiteral("Rellodan"));
  // Installed, the desktop finds the entry and the icon theme's picture by these names.
  QApplication::setDesktopFileName(QStringLiteral("rellodan"));
  RunningMarker running(QStringLiteral("rellodan"));

  AppWindows windows(QApplication::arguments().mid(1));
  QObject::connect(&guard, &SingleInstance::activationRequested,
                   [&windows] { windows.activate(); });
  windows.chat().show();
  // Looking the icon up in the theme takes longer than building the main window's menus; set
  // after the show, it reaches the window on the screen without holding up its first frame.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rellodan")));
  return QApplication::exec();
}
