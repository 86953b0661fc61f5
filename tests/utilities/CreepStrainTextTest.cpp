// Strain-level texts of creep-strength curves.
#include <gtest/gtest.h>

#include "utilities/Utilities_voru.h"

namespace {

// Checks two text helpers for creep curves. The parameterized suite feeds each strain level and
// kind to getCreepStrainString, and a second test runs notes through getCreepStrainType, whose
// results are the kinds the first helper takes. An empty kind is valid in both: it gives the bare
// word "strain".
struct StrainCase {
  double strain;
  const char* kind;
  const char* expected;
};

class CreepStrainText : public ::testing::TestWithParam<StrainCase> {};

// The level is rounded to three decimals before zeros are dropped, and a bare decimal point goes
// too: 1.0996 becomes 1.100 and then 1.1, while 0.0001 becomes 0.000 and then 0.
TEST_P(CreepStrainText, DropsTrailingZeroDecimals) {
  const StrainCase& c = GetParam();
  EXPECT_STREQ(Utilities_voru::getCreepStrainString(c.strain, c.kind).text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreepStrainText,
    ::testing::Values(StrainCase{0.2, "creep strain", "0.2% creep strain"},
                      StrainCase{1.0, "", "1% strain"},
                      StrainCase{0.25, "", "0.25% strain"},
                      StrainCase{0.125, "total strain", "0.125% total strain"},
                      StrainCase{0.0001, "", "0% strain"},
                      // 2.9996 prints as 3.000 with three decimals
                      StrainCase{2.9996, "", "3% strain"},
                      StrainCase{1.0996, "", "1.1% strain"},
                      StrainCase{10.0, "plastic strain", "10% plastic strain"},
                      StrainCase{-0.5, "", "-0.5% strain"}));

// Position in the note does not decide: "creep strain" outranks "plastic strain" even when it
// stands later, as in the first case.
TEST(CreepStrainType, FirstKindNamedByTheNoteWins) {
  struct Case {
    const char* note;
    const char* kind;
  } cases[] = {
      {"plastic strain and creep strain", "creep strain"},
      {"creep strain, calculated from the minimum creep rate data", "creep strain"},
      {"plastic strain, elastic strain is not included", "plastic strain"},
      {"total (plastic + elastic) strain", "total strain"},
      {"measured in air, total strain", "total strain"},
      {"Creep Strain", ""},  // the tests are case-sensitive
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(Utilities_voru::getCreepStrainType(c.note).text(), c.kind) << c.note;
}

}  // namespace
