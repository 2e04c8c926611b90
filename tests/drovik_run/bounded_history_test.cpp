// What a report keeps of a long history: the first lines and the last
// within their bytes, and one line that says how many lay between, however
// the history arrived in pieces.
#include <gtest/gtest.h>

#include <string>

#include "bounded_history.h"

namespace drovik_run {
namespace {

// "line 1\n" ... "line N\n".
std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

std::string Kept(const std::string& history, std::size_t piece, std::size_t head, std::size_t tail) {
  BoundedHistory kept(head, tail);
  for (std::size_t at = 0; at < history.size(); at += piece) kept.Append(std::string_view(history).substr(at, piece));
  return kept.Text();
}

TEST(BoundedHistory, KeepsTheStartAndTheEndAndCountsWhatLayBetween) {
  struct Case {
    const char* name;
    std::string history;
    std::size_t head, tail;
    std::string kept;
  } const cases[] = {
      {"short: all of it", Lines(1, 3), 64, 64, Lines(1, 3)},
      // Heads and tails of 21 bytes: three lines of 7 bytes, or two of 8 and a part.
      {"as long as the head and the tail: all of it", Lines(1, 6), 21, 21, Lines(1, 6)},
      {"long", Lines(1, 40), 21, 21,
       Lines(1, 3) + "[drovik-run: 35 lines of the history left out]\n" + Lines(39, 40)},
      {"no line end at its end", Lines(1, 30) + "the last", 21, 18,
       Lines(1, 3) + "[drovik-run: 26 lines of the history left out]\n" + "line 30\nthe last"},
      {"a first line longer than the head is cut", std::string(30, 'x') + "\n" + Lines(1, 20), 10, 14,
       // its rest counts as a line left out
       std::string(10, 'x') + "\n[drovik-run: 20 lines of the history left out]\n" + "line 20\n"},
  };
  for (const Case& c : cases)
    for (std::size_t piece : {std::size_t{1}, std::size_t{5}, c.history.size()})
      EXPECT_EQ(Kept(c.history, piece, c.head, c.tail), c.kept) << c.name << ", in pieces of " << piece;
}

TEST(BoundedHistory, KeepsNoMoreThanItsBoundsOfAnEndlessHistory) {
  BoundedHistory kept(1000, 1000);
  const std::string chunk = Lines(1, 1000);
  for (int i = 0; i < 2000; ++i) kept.Append(chunk);
  const std::string text = kept.Text();
  EXPECT_LT(text.size(), 2100u);
  EXPECT_TRUE(text.starts_with("line 1\nline 2\n"));
  EXPECT_TRUE(text.ends_with("line 999\nline 1000\n"));
}

}  // namespace
}  // namespace drovik_run
