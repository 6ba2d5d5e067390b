/*
 * Builds a command-line front end on QCommandLineParser: the constructor registers the tool's
 * options plus a built-in -h/--help, and parse() checks the line in a fixed order (parser errors,
 * help, stray arguments, required options). After a successful parse the tool calls the read
 * functions, which leave defaults alone when an option is absent and record only the first bad
 * value; badValue() then turns that into an exit. Every failure becomes a ToolExit with code 2
 * holding the message and the usage line, help becomes code 0, and finish() prints either one to
 * the matching stream.
 */
#include "tool_command_line.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

QString synopsis(const QCommandLineOption& option) {
  QString text = QStringLiteral("--") + option.names().constLast();
  if (!option.valueName().isEmpty()) text += QLatin1Char(' ') + option.valueName();
  return text;
}

QString names(const QCommandLineOption& option) {
  QStringList dashed;
  for (const QString& name : option.names()) {
    dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  QString text = dashed.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) text += QLatin1Char(' ') + option.valueName();
  return text;
}

}  // namespace

// The digit check runs before toULongLong so that signs, blanks or prefixes are rejected here;
// toULongLong's own flag then catches overflow, e.g. "18446744073709551616" (one past the 64-bit
// maximum) gives nullopt, and "" gives nullopt without any conversion.
std::optional<qulonglong> plainNumber(const QString& text) {
  bool ok = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  const qulonglong value = ok ? text.toULongLong(&ok) : 0;
  if (!ok) return std::nullopt;
  return value;
}

QCommandLineOption toolOption(const char* name, const char* valueName, const QString& description) {
  return {QString::fromLatin1(name), description, QString::fromLatin1(valueName)};
}

QCommandLineOption toolFlag(const char* name, const QString& description) {
  return {QString::fromLatin1(name), description};
}

ToolCommandLine::ToolCommandLine(QString tool, const QList<QCommandLineOption>& options,
                                 const QStringList& required)
    : tool_(std::move(tool)),
      options_(options),
      required_(required),
      helpOption_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help")) {
  parser_.addOptions(options_);
  parser_.addOption(helpOption_);
}

std::optional<ToolExit> ToolCommandLine::parse(const QStringList& arguments) {
  // The tool's name goes in front because QCommandLineParser takes the first element as the
  // program name. Help is checked before the required options so "--help" alone succeeds even when
  // options are required.
  if (!parser_.parse(QStringList{tool_} + arguments)) return fail(parser_.errorText());
  if (parser_.isSet(helpOption_)) return ToolExit{0, help()};
  if (!parser_.positionalArguments().isEmpty()) {
    return fail(QStringLiteral("Unexpected argument '%1'.")
                    .arg(parser_.positionalArguments().constFirst()));
  }
  for (const QString& option : required_) {
    if (!parser_.isSet(option)) return fail(QStringLiteral("Missing option '--%1'.").arg(option));
  }
  return std::nullopt;
}

std::optional<qulonglong> ToolCommandLine::wholeNumber(const QString& option, qulonglong min,
                                                       qulonglong max) {
  if (!parser_.isSet(option)) return std::nullopt;
  const auto value = plainNumber(parser_.value(option));
  // Any failure is only recorded; the caller gets nullopt and keeps its default, and the error
  // surfaces later through badValue().
  if (!value || *value < min || *value > max) {
    markBad(option);
    return std::nullopt;
  }
  return value;
}

void ToolCommandLine::read(const QString& option, bool& out) {
  if (const auto value = wholeNumber(option, 0, 1)) out = *value == 1;
}

void ToolCommandLine::read(const QString& option, QString& out) {
  if (parser_.isSet(option)) out = parser_.value(option);
}

void ToolCommandLine::readFactor(const QString& option, double max, double& out) {
  if (!parser_.isSet(option)) return;
  bool ok = false;
  const double value = parser_.value(option).toDouble(&ok);
  // Written as a negated conjunction so NaN, which fails every comparison, is rejected too; e.g.
  // with max 4, "0" and "4.5" are bad while "4" is accepted.
  if (!ok || !(value > 0 && value <= max)) {
    markBad(option);
    return;
  }
  out = value;
}

void ToolCommandLine::markBad(const QString& option) {
  // Only the first bad option is kept, so the message names the earliest read that failed, not the
  // last.
  if (firstBad_.isEmpty()) firstBad_ = option;
}

std::optional<ToolExit> ToolCommandLine::badValue() const {
  if (firstBad_.isEmpty()) return std::nullopt;
  return fail(
      QStringLiteral("Bad value '%1' for '--%2'.").arg(parser_.value(firstBad_), firstBad_));
}

ToolExit ToolCommandLine::fail(const QString& error) const {
  return {2, tool_ + QStringLiteral(": ") + error + QLatin1Char('\n') + usage()};
}

QString ToolCommandLine::usage() const {
  QString line = QStringLiteral("usage: ") + tool_;
  for (const QCommandLineOption& option : options_) {
    // Options are matched by their last name, which for toolOption and toolFlag is their only
    // name. The help option is not in options_, so it never shows in the usage line.
    const bool optional = !required_.contains(option.names().constLast());
    line += optional ? QStringLiteral(" [") + synopsis(option) + QLatin1Char(']')
                     : QLatin1Char(' ') + synopsis(option);
  }
  return line + QLatin1Char('\n');
}

QString ToolCommandLine::help() const {
  QList<QCommandLineOption> all = options_;
  all << helpOption_;
  qsizetype width = 0;
  // Column width comes from the longest name text, e.g. "--port N" (8) and "-h, --help" (10) give
  // width 10, so descriptions start 12 characters after the two-space indent.
  for (const QCommandLineOption& option : all) width = std::max(width, names(option).size());
  QString text = usage() + QLatin1Char('\n');
  for (const QCommandLineOption& option : all) {
    text += QStringLiteral("  ") + names(option).leftJustified(width + 2) + option.description() +
            QLatin1Char('\n');
  }
  return text;
}

int finish(const ToolExit& exit) {
  std::fputs(exit.text.toLocal8Bit().constData(), exit.code == 0 ? stdout : stderr);
  return exit.code;
}
