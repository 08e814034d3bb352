/*
 * Checks how ParseCommandLine sorts an argument list into named text options and leftover program
 * arguments, and which error text it leaves when it returns nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/startup.h"

namespace tw {
namespace {

std::optional<LaunchOptions> Parse(std::vector<std::string> args, std::string& error) {
  // The program name goes in front as in a real argv, and before any pointer is taken, because an
  // insertion can move the strings that argv points into.
  args.insert(args.begin(), "tallwick");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, EachTextOptionKeepsItsValue) {
  std::string error;
  const auto options = Parse({"--script", "a.tws", "--now", "2026-12-24 09:30:00", "--export-csv",
                              "out.csv", "--pdf", "out.pdf", "class.sco"},
                             error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->script, "a.tws");
  EXPECT_EQ(options->now, "2026-12-24 09:30:00");
  EXPECT_EQ(options->export_csv, "out.csv");
  EXPECT_EQ(options->pdf, "out.pdf");
  EXPECT_EQ(options->program_args, std::vector<std::string>{"class.sco"});
}

TEST(CommandLineTest, AnOptionWithoutItsValueOrAnUnknownOneIsAnError) {
  // The last row starts with the known name --pdf but has one letter more; it has to be refused as
  // unknown, not read as --pdf with a value.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{"--script"}, "--script needs a value"},
      {{"--now"}, "--now needs a value"},
      {{"--export-csv"}, "--export-csv needs a value"},
      {{"--pdf"}, "--pdf needs a value"},
      {{"--home"}, "--home needs a value"},
      {{"--pdfx", "out.pdf"}, "unknown option --pdfx"},
  };
  for (const auto& c : kCases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace tw
