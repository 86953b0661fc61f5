#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

// CAS: up to seven digits, two digits, one check digit; the check digit is
// the sum of the other digits weighted 1, 2, 3 ... from the right, mod 10.
bool casIsValid(const std::string& cas) {
  const size_t d1 = cas.find('-');
  const size_t d2 = cas.rfind('-');
  if (d1 == std::string::npos || d1 == d2 || d1 < 2 || d1 > 7 || d2 != d1 + 3 ||
      d2 + 2 != cas.size())
    return false;
  std::string digits = cas.substr(0, d1) + cas.substr(d1 + 1, 2);
  for (char c : digits + cas.substr(d2 + 1))
    if (!std::isdigit((unsigned char)c)) return false;
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) sum += (int)(digits.size() - i) * (digits[i] - '0');
  return sum % 10 == cas.back() - '0';
}

// EC: ddd-ddd-d; the check digit is the sum of the six digits weighted
// 1 to 6 from the left, mod 11.
bool ecIsValid(const std::string& ec) {
  if (ec.size() != 9 || ec[3] != '-' || ec[7] != '-') return false;
  const std::string digits = ec.substr(0, 3) + ec.substr(4, 3);
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (!std::isdigit((unsigned char)digits[i])) return false;
    sum += (int)(i + 1) * (digits[i] - '0');
  }
  return std::isdigit((unsigned char)ec[8]) && sum % 11 == ec[8] - '0';
}

}  // namespace

TEST(SubstanceNumbers, BothListsHoldTheSameSubstances) {
  EXPECT_EQ(CASNumbers::COUNT, 95);
  EXPECT_EQ(ECNumbers::COUNT, 95);
  EXPECT_STREQ(CASNumbers::METHANE.text(), "74-82-8");
  EXPECT_STREQ(ECNumbers::METHANE.text(), "200-812-7");
  EXPECT_STREQ(CASNumbers::HFO_1234zeE.text(), "29118-24-9");
  EXPECT_STREQ(ECNumbers::WHITE_PETROLEUM_JELLY.text(), "232-373-2");
  EXPECT_STREQ(ECNumbers::ISO_OCTANE.text(), "208-759-1 / 247-861-0 / 921-678-2 / 695-043-0");
}

TEST(SubstanceNumbers, EveryNumberCarriesAValidCheckDigit) {
  for (int i = 0; i < CASNumbers::COUNT; ++i)
    EXPECT_TRUE(casIsValid(CASNumbers::ALL[i].text())) << CASNumbers::ALL[i].text();
  for (int i = 0; i < ECNumbers::COUNT; ++i) {
    std::string all = ECNumbers::ALL[i].text();
    size_t start = 0;
    while (true) {
      const size_t sep = all.find(" / ", start);
      const std::string one = all.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
      EXPECT_TRUE(ecIsValid(one)) << one;
      if (sep == std::string::npos) break;
      start = sep + 3;
    }
  }
}
