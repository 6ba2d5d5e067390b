/*
 * Hands an address to the desktop's default handler; the result of openUrl is not checked.
 */
#include "widgets/web_link.h"

#include <QDesktopServices>

void openWithDesktop(const QUrl& address) { QDesktopServices::openUrl(address); }
