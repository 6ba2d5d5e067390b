// The command line of our command-line tools: options parsed by QCommandLineParser, --help
// printing the usage on standard output (exit 0), a bad option or value printing the error and
// the usage on standard error (exit 2).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An option that takes a value, e.g. toolOption("port", "N", "TCP port to listen on").
QCommandLineOption toolOption(const char* name, const char* valueName, const QString& description);
// An option that is given or not, e.g. toolFlag("verbose", "say more").
QCommandLineOption toolFlag(const char* name, const QString& description);

// A plain decimal number, digits only (no sign, no blanks), as the tools take them.
std::optional<qulonglong> plainNumber(const QString& text);

// How a run ends that the command line alone decides.
struct ToolExit {
  int code = 0;
  QString text;  // the help for --help; the error and the usage for a bad line
};

class ToolCommandLine {
 public:
  // Options named in `required` must be given.
  ToolCommandLine(QString tool, const QList<QCommandLineOption>& options,
                  const QStringList& required = {});

  // Parses the arguments after the program's name: nullopt when the tool may read the values.
  std::optional<ToolExit> parse(const QStringList& arguments);

  bool isSet(const QString& option) const { return parser_.isSet(option); }

  // Each read leaves `out` as it is when the option is not given. A value out of its range or
  // not a plain number is remembered as bad; badValue() tells about the first one.
  template <typename Integer>
  void read(const QString& option, Integer min, Integer max, Integer& out) {
    if (const auto value =
            wholeNumber(option, static_cast<qulonglong>(min), static_cast<qulonglong>(max))) {
      out = static_cast<Integer>(*value);
    }
  }
  void read(const QString& option, bool& out);                      // 0 or 1
  void readFactor(const QString& option, double max, double& out);  // above 0, at most max
  void read(const QString& option, QString& out);                   // any text
  // A value of the tool's own kind: `parse` turns the text into an optional value, nullopt
  // meaning a bad value.
  template <typename Parse, typename Value>
  void readParsed(const QString& option, Parse parse, Value& out) {
    if (!parser_.isSet(option)) return;
    if (const auto value = parse(parser_.value(option))) {
      out = *value;
    } else {
      markBad(option);
    }
  }
  std::optional<ToolExit> badValue() const;
  // Ends the run for a fault found outside the command line (e.g. in the environment).
  ToolExit fail(const QString& error) const;

  // "usage: tool --a N [--b M]"
  QString usage() const;
  // The usage, then one line per option with its description.
  QString help() const;

 private:
  std::optional<qulonglong> wholeNumber(const QString& option, qulonglong min, qulonglong max);
  void markBad(const QString& option);

  QString tool_;
  QList<QCommandLineOption> options_;
  QStringList required_;
  QCommandLineOption helpOption_;
  QCommandLineParser parser_;
  QString firstBad_;
};

// Prints the exit's text (standard output for code 0, standard error otherwise); returns the code.
int finish(const ToolExit& exit);
