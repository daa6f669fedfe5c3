// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "text/error_box_text.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

std::string MessageFor(const std::string& text) {
  try {
    ParseReal(text, '.');
  } catch (const ConvertError& e) {
    // The error says where its message quotes the text.
    EXPECT_EQ(QuotedText(text), e.Message().substr(e.Quoted().start, e.Quoted().size));
    return e.Message();
  }
  ADD_FAILURE() << "no ConvertError";
  return {};
}

std::string Expected(const std::string& quoted) {
  return "'" + quoted + "' is not a valid floating point value";
}

TEST(QuotedText, TextsUpToTheLimitAreQuotedAsTyped) {
  const std::string longest(kQuotedTextLimit, 'x');
  EXPECT_EQ(Expected(longest), MessageFor(longest));
  // Characters, not bytes: 256 two-byte letters are still quoted whole.
  std::string accented;
  for (std::size_t i = 0; i < kQuotedTextLimit; ++i) accented += "\xc3\xa8";
  EXPECT_EQ(Expected(accented), MessageFor(accented));
}

// Start and end of the text, "..." between: 256 characters in all.
TEST(QuotedText, LongerTextsKeepTheirStartAndEnd) {
  const std::string text = "a" + std::string(126, 'b') + "c" + std::string(5000, 'm') + "d" +
                           std::string(124, 'e') + "f";
  const std::string quoted =
      "a" + std::string(126, 'b') + "..." + "d" + std::string(124, 'e') + "f";
  ASSERT_EQ(kQuotedTextLimit, quoted.size());
  EXPECT_EQ(Expected(quoted), MessageFor(text));

  // One character over the limit is already shortened.
  const std::string just_over(kQuotedTextLimit + 1, 'z');
  EXPECT_EQ(std::string(127, 'z') + "..." + std::string(126, 'z'), QuotedText(just_over));
}

TEST(QuotedText, ATenMegabyteTextGivesAShortMessage) {
  const std::string text = "1" + std::string(10'000'000, 'x') + "2";
  const std::string message = MessageFor(text);
  EXPECT_EQ(Expected("1" + std::string(126, 'x') + "..." + std::string(125, 'x') + "2"), message);
  EXPECT_EQ(message + ".", ErrorBoxText(ConvertError(message)));
}

TEST(QuotedText, MultiByteCharactersAreNeverCut) {
  // "è" is two bytes, "€" three, "𝄞" four: a cut between their bytes would
  // turn them into replacement marks in the box.
  for (const std::string ch : {"\xc3\xa8", "\xe2\x82\xac", "\xf0\x9d\x84\x9e"}) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += ch;
    std::string quoted;
    for (int i = 0; i < 127; ++i) quoted += ch;
    quoted += "...";
    for (int i = 0; i < 126; ++i) quoted += ch;
    EXPECT_EQ(quoted, QuotedText(text)) << ch;
  }
}

// A NUL is a character of the text: the message keeps it and what follows.
TEST(QuotedText, ANulStaysInTheMessage) {
  const std::string text(
      "1\0"
      "2",
      3);
  const std::string message = MessageFor(text);
  EXPECT_EQ(Expected(text), message);
  EXPECT_EQ(message + ".", ErrorBoxText(ConvertError(message)));
}

TEST(QuotedText, BytesThatAreNotUtf8StayBounded) {
  // Continuation bytes without a lead byte: at most four make a character.
  const std::string text(100'000, '\x80');
  const std::string quoted = QuotedText(text);
  EXPECT_LE(quoted.size(), 4 * kQuotedTextLimit);
  EXPECT_NE(std::string::npos, quoted.find("..."));
}

}  // namespace
}  // namespace grafici
