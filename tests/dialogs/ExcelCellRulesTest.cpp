// The spreadsheet cell dialog's rules: the F4 cycle of "$" signs, the form
// a click starts from, the next column, and the options record.
#include <gtest/gtest.h>

#include "dialogs/ExcelCellReference.h"
#include "dialogs/ExcelOptions.h"

namespace {

// Pins down the text rules for spreadsheet cell references and the defaults and copying of the
// options record. The reference functions take a text and return a new one, so the tests are
// mostly tables of input and expected output. A form is numbered by the F4 presses that lead to
// it: 0 for A2, 1 for $A$2, 2 for A$2 and 3 for $A2. The click test joins two functions: the
// number found for a text, plus one, must give the next form in the cycle.
TEST(ExcelCellReference, F4StepsThroughTheFourFormsAndKeepsTheCase) {
  const char* const steps[] = {"A2", "$A$2", "A$2", "$A2", "A2", "$A$2"};
  for (int presses = 0; presses < 6; ++presses)
    EXPECT_STREQ(ExcelCellReference::cycleDollarSigns("A2", presses).text(), steps[presses]) << presses;
  // The press count alone decides the form: the signs already in the text are dropped first, so
  // two presses give the row-only form although the text starts with both signs. The next check
  // shows that blanks around the cell are removed as well.
  EXPECT_STREQ(ExcelCellReference::cycleDollarSigns("$ab$12", 2).text(), "ab$12");
  EXPECT_STREQ(ExcelCellReference::cycleDollarSigns(" b7 ", 3).text(), "$b7");
}

TEST(ExcelCellReference, TextsThatAreNoCellStayAsTheyAre) {
  // A column without a row, a row without a column, the wrong order, a doubled sign, an empty text
  // and a foreign character: each comes back unchanged, not corrected or emptied.
  for (const char* text : {"B", "12", "2B", "A$$2", "", "A-2"})
    EXPECT_STREQ(ExcelCellReference::cycleDollarSigns(text, 1).text(), text) << text;
}

TEST(ExcelCellReference, AClickStartsTheCycleFromTheFormTheTextHas) {
  struct Case {
    const char* text;
    int presses;
    const char* nextPress;  // the form the next F4 press gives after a click
  };
  // "B" is no cell, so it counts as 0 presses and the following press leaves it as it is.
  const Case cases[] = {{"A2", 0, "$A$2"}, {"$A$2", 1, "A$2"}, {"A$2", 2, "$A2"},
                        {"$A2", 3, "A2"},  {"B", 0, "B"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ExcelCellReference::pressesForForm(c.text), c.presses) << c.text;
    EXPECT_STREQ(ExcelCellReference::cycleDollarSigns(c.text, c.presses + 1).text(), c.nextPress) << c.text;
  }
}

TEST(ExcelCellReference, NextColumnKeepsRowAndDollarSigns) {
  struct Case {
    const char* cell;
    const char* next;
  };
  // Columns carry like a number with letters as digits: Z goes to AA, AZ to BA and ZZ to AAA,
  // which makes the text longer. The dollar signs stay before the column and the row.
  const Case cases[] = {{"A2", "B2"},     {"$Z$9", "$AA$9"}, {"A$2", "B$2"},
                        {"$C4", "$D4"},   {"$AZ$3", "$BA$3"}, {"ZZ1", "AAA1"}};
  for (const Case& c : cases) EXPECT_STREQ(ExcelCellReference::nextColumn(c.cell).text(), c.next) << c.cell;
}

TEST(ExcelCellReference, RecordFormIsTrimmedAndUpperCase) {
  EXPECT_STREQ(ExcelCellReference::normalized(" b12 ").text(), "B12");
  EXPECT_STREQ(ExcelCellReference::normalized("$ab$3").text(), "$AB$3");
}

TEST(ExcelOptions, DefaultsAndCopy) {
  ExcelOptions defaults;
  EXPECT_TRUE(defaults.getStatus());
  EXPECT_EQ(defaults.getNumMembers(), ExcelOptions::NUM_MEMBERS);
  EXPECT_TRUE(defaults.adjacentColumnsForLPM_timeTemp);
  EXPECT_STREQ(defaults.column_for_excel_str.text(), "A2");
  EXPECT_STREQ(defaults.column_for_excel_2_str.text(), "B2");
  EXPECT_EQ(defaults.excelSeparator, 0);
  EXPECT_EQ(defaults.excelDecimalSymbol, 0);

  ExcelOptions changed;
  // Each field set here differs from its default, so the checks on the copy cannot pass unless the
  // assignment carried it over.
  changed.column_for_excel_str = "$C$4";
  changed.excelSeparator = 1;
  changed.adjacentColumnsForLPM_timeTemp = false;
  ExcelOptions copy;
  copy = changed;
  EXPECT_STREQ(copy.column_for_excel_str.text(), "$C$4");
  EXPECT_EQ(copy.excelSeparator, 1);
  EXPECT_FALSE(copy.adjacentColumnsForLPM_timeTemp);
  EXPECT_TRUE(copy.getStatus());
  // The cast selects assignment from a pointer. A null source must leave the earlier values in
  // place, not reset them to the defaults.
  copy = static_cast<const ExcelOptions*>(nullptr);  // copies nothing
  EXPECT_STREQ(copy.column_for_excel_str.text(), "$C$4");
}

}  // namespace
