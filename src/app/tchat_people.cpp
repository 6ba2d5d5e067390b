// The main window's handlers of people notices: chat lines, arrivals, departures, just-watch.
#include "app/tchat.h"

void Tchat::chatrecieved(std::string_view) {}
void Tchat::newplayerinfo(std::string_view) {}
void Tchat::playerdisconnected(std::string_view) {}
void Tchat::justwatching(std::string_view) {}
