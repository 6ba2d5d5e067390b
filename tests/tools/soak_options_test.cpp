// The soak's command line: its defaults, every option, and the chatters the host has room for.
#include "soak_options.h"

#include <gtest/gtest.h>

namespace {

TEST(SoakOptions, DefaultsEveryOptionAndBounds) {
  // An empty command line is valid, unlike the simulator's, which needs --games.
  const auto plain = parseSoakOptions({});
  ASSERT_TRUE(std::holds_alternative<SoakOptions>(plain));
  const SoakOptions& defaults = std::get<SoakOptions>(plain);
  EXPECT_EQ(defaults.seconds, 600);
  EXPECT_EQ(defaults.chatters, 8);
  EXPECT_EQ(defaults.reportSeconds, 10);
  EXPECT_EQ(defaults.baselineSeconds, 60);
  EXPECT_TRUE(defaults.hostProgram.isEmpty());

  // Every option in its space-separated form, with the host program path taken as given.
  const auto parsed = parseSoakOptions({"--seconds", "30", "--chatters", "3", "--report", "2",
                                        "--baseline", "5", "--churn", "9", "--bot-speed", "0",
                                        "--time-scale", "0.5", "--host", "/opt/x/rellodan-host"});
  ASSERT_TRUE(std::holds_alternative<SoakOptions>(parsed));
  const SoakOptions& o = std::get<SoakOptions>(parsed);
  EXPECT_EQ(o.seconds, 30);
  EXPECT_EQ(o.chatters, 3);
  EXPECT_EQ(o.reportSeconds, 2);
  EXPECT_EQ(o.baselineSeconds, 5);
  EXPECT_EQ(o.churnLines, 9);
  EXPECT_EQ(o.botSpeedMs, 0);
  EXPECT_DOUBLE_EQ(o.timeScale, 0.5);
  EXPECT_EQ(o.hostProgram, "/opt/x/rellodan-host");

  // Eight chatters and the probe fill the host's nine slots.
  for (const char* chatters : {"0", "9"}) {
    // Zero chatters and one more than the default eight are both refused with the bad-line code 2.
    const auto refused = parseSoakOptions({"--chatters", chatters});
    ASSERT_TRUE(std::holds_alternative<ToolExit>(refused)) << chatters;
    EXPECT_EQ(std::get<ToolExit>(refused).code, 2);
  }
}

}  // namespace
