/*
 * Checks how amounts are read out of composition texts. The table asks whether an element's
 * amount, or its range, meets a searched range, with one row for each rule of the reading. The
 * last test calls the balance calculation directly, on lists without the balance entry, which
 * gives the numbers behind the Fe rows.
 */
#include <gtest/gtest.h>

#include "model/ElementConcentration.h"

namespace {

// With mustBeAbsent the question is whether the element is missing, and those rows leave min and
// max at 0. wholeWord decides whether "BaO" may be found inside "BaO2".
struct RangeCase {
  const char* composition;
  const char* element;
  double min, max;
  bool mustBeAbsent, wholeWord;
  bool expected;
};

// In the first rows Fe is 100 - 18 - 8 = 74, which lies within 70 to 80 but not within 75 to 80.
// Where the others are ranges, their lower ends are subtracted: 100 - 17 - 8 = 75, just on the
// edge of 70 to 75. The tolerance is small: a search from 19.0000005 still meets a range ending at
// 19, one from 19.5 does not.
const RangeCase CASES[] = {
    // The balance counts as 100 minus the other amounts; absent counts as 0.
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Fe", 70, 80, false, false, true},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Fe", 75, 80, false, false, false},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Cr", 17, 19, false, false, true},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Cr", 19, 20, false, false, false},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Mo", 0, 2, false, false, true},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Mo", 1, 2, false, false, false},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Mo", 0, 0, true, false, true},
    {"bal. Fe, 18 Cr, 8 Ni (wt %)", "Ni", 0, 0, true, false, false},
    // One-letter symbols are not found inside longer ones.
    {"bal. Fe, 0.2 C, 1 Mn (wt %)", "C", 0.15, 0.25, false, false, true},
    {"bal. Fe, 18 Cr, 1 Co (wt %)", "C", 0, 0, true, false, true},
    {"bal. Fe, 18 Cr, 1 Co (wt %)", "C", 0.1, 5, false, false, false},
    // A maximum counts from 0.
    {"bal. Fe, 18 Cr, 0.08 C max (wt %)", "C", 0, 0.05, false, false, true},
    {"bal. Fe, 18 Cr, 0.08 C max (wt %)", "C", 0, 0.1, false, false, true},
    {"bal. Fe, 18 Cr, 0.08 C max (wt %)", "C", 0.1, 0.2, false, false, false},
    // Ranges overlap the searched range, ends with a tolerance.
    {"bal. Fe, (17-19) Cr, (8-10) Ni (wt %)", "Cr", 18, 25, false, false, true},
    {"bal. Fe, (17-19) Cr, (8-10) Ni (wt %)", "Cr", 10, 17, false, false, true},
    {"bal. Fe, (17-19) Cr, (8-10) Ni (wt %)", "Cr", 19.5, 25, false, false, false},
    {"bal. Fe, (17-19) Cr, (8-10) Ni (wt %)", "Cr", 19.0000005, 25, false, false, true},
    {"bal. Fe, (17-19) Cr, (8-10) Ni (wt %)", "Fe", 70, 75, false, false, true},
    // Whole-word tokens of compound lists.
    {"59 BaO2, 41 SiO2 (wt %)", "BaO", 0, 0, true, true, true},
    {"59 BaO2, 41 SiO2 (wt %)", "BaO", 0, 0, true, false, false},
    {"41 BaO, 59 B2O3 (wt %)", "BaO", 40, 42, false, true, true},
    {"bal. Fe, 0.2 C, 1 Mn (wt %)", "C", 0.15, 0.25, false, true, true},
    // Without "(wt %)" a balance entry reads as a plain amount "bal.", i.e. 0.
    {"bal. Na, 25 K (at %)", "Na", 0, 1, false, false, true},
    {"bal. Na, 25 K (at %)", "Na", 50, 80, false, false, false},
    {"", "Fe", 0, 10, false, false, true},
};

}  // namespace

// A failing row does not stop the loop, and its message names the text, the element and the flags.
TEST(ElementConcentration, RangeTable) {
  for (const RangeCase& c : CASES) {
    EXPECT_EQ(ElementConcentration::elementConcentrationIsInRange(
                  c.composition, c.element, c.min, c.max, c.mustBeAbsent, c.wholeWord),
              c.expected)
        << c.composition << " / " << c.element << " " << c.min << "-" << c.max
        << (c.mustBeAbsent ? " absent" : "") << (c.wholeWord ? " whole word" : "");
  }
}

// A maximum is subtracted in full, so 18 Cr and 0.08 C max leave 81.92, although the same entry
// counts from 0 when C itself is searched.
TEST(ElementConcentration, BalanceFromTheRestOfTheList) {
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" 18 Cr, 8 Ni "), 74.0);
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" (17-19) Cr, (8-10) Ni "), 75.0);
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" 18 Cr, 0.08 C max "), 81.92);
  // Inconsistent texts give 0.
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" 18) Cr, (8 Ni "), 0.0);
  // An amount of 0 is treated like an unreadable one, so the result is 0 and not 92. A caller
  // cannot tell this 0 from a balance that really is zero.
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" 0 Cr, 8 Ni "), 0.0);
  EXPECT_DOUBLE_EQ(ElementConcentration::getBalanceFromCompoStr(" x Cr "), 0.0);
}
