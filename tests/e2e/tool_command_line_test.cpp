// The command-line tools as a shell sees them: --help on standard output with exit 0, a bad
// option on standard error with exit 2.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Outcome {
  int code;
  QByteArray out;
  QByteArray err;
};

// Waits up to ten seconds. A timeout is reported under the program's name, but the outcome is
// still returned with whatever the process wrote.
Outcome runTool(const char* program, const QStringList& args) {
  QProcess process;
  process.start(QString::fromLocal8Bit(program), args);
  EXPECT_TRUE(process.waitForFinished(10000)) << program;
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(Tools, HelpGoesToStandardOutputAndABadOptionEndsWithTwo) {
  // Each pair is the binary to run and the name it prints in its usage and error lines.
  const std::pair<const char*, const char*> tools[] = {{RELLODAN_HOST_BIN, "rellodan-host"},
                                                       {RELLODAN_SIM_BIN, "rellodan-sim"}};
  for (const auto& [program, name] : tools) {
    // Both tools run through one loop, so the trace tags every failure with the tool's name.
    SCOPED_TRACE(name);
    const Outcome help = runTool(program, {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QByteArray("usage: ") + name + ' ')) << help.out.toStdString();
    EXPECT_EQ(help.err, "");

    // Expects exit 2, nothing on standard output, and an error line naming the option without its
    // dashes, followed by the usage.
    const Outcome bad = runTool(program, {"--no-such-option", "1"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(
        bad.err.startsWith(QByteArray(name) + ": Unknown option 'no-such-option'.\nusage: "))
        << bad.err.toStdString();
  }
}

}  // namespace
