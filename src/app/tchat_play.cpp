// The main window's handlers of game notices.
#include "app/tchat.h"

void Tchat::startthegame(std::string_view) {}
void Tchat::getnextplayer(std::string_view) {}
void Tchat::winner(std::string_view) {}
void Tchat::aerror(std::string_view) {}
void Tchat::hisdice(std::string_view) {}
void Tchat::movehim(std::string_view) {}
void Tchat::sendback(std::string_view) {}
void Tchat::rollagain(std::string_view) {}
void Tchat::nomoves(std::string_view) {}
void Tchat::locations(std::string_view) {}
void Tchat::passing(std::string_view) {}
void Tchat::gotpenalty(std::string_view) {}
void Tchat::gotpenalty1(std::string_view) {}
void Tchat::removepegs(std::string_view) {}
void Tchat::morestats(std::string_view) {}
void Tchat::warning(std::string_view) {}
