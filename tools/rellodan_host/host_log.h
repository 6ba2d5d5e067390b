#pragma once
// One line on standard output per connection, login, departure, game start, winner and game
// record written (or failed).

#include <QString>

#include <string_view>

class NoticeFanOut;
class TServer;

void logHostEvents(TServer& server, NoticeFanOut& notices);

// Writes one line of the log.
void printLogLine(const QString& line);

// The log line for a notice sent to all, or an empty text for notices not logged.
QString noticeLogLine(std::string_view notice);
