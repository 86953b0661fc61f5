/*
 * Checks the default values and copy behaviour of the option records, together with the separator
 * strings and list box titles that go with them. The option tests read members directly after
 * construction, so a changed default shows up here. Separators are looked up both in the table and
 * through getSeparator, which also has to cope with an index outside the table.
 */
#include <gtest/gtest.h>

#include "catalog/DataSeparators.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"

TEST(OutputOptions, NewRecordHoldsTheDefaults) {
  OutputOptions o;
  EXPECT_TRUE(o.getStatus());
  EXPECT_EQ(o.getNumMembers(), OutputOptions::NUM_MEMBERS);
  EXPECT_TRUE(o.showLowTemperatureDataWarning);
  EXPECT_TRUE(o.useNAForExcelOutOfRangeValue);
  EXPECT_FALSE(o.hideZadarClassicMaterialID);
  EXPECT_TRUE(o.printAbaqusHeaders);
  EXPECT_FALSE(o.hideANSYSWBWarning);
  EXPECT_TRUE(o.printNoteToSubroutine);
  EXPECT_TRUE(o.includeArticleTitleInReference);
  EXPECT_FALSE(o.enquoteArticleTitleInReference);
  EXPECT_EQ(o.undefinedValue, 1e100);
  // The default is the working directory at the time of construction, so the two agree only while
  // the process stays in that directory.
  EXPECT_EQ(o.directoryForUserDataFilesStr, FXSystem::getCurrentDirectory());
  EXPECT_EQ(o.formatting.tempUnitsToUseInLabels, 2);
  EXPECT_EQ(o.formatting.outputOrderTypeForLabelsNoteInchMM, 0);
  EXPECT_EQ(o.formatting.outputOrderTypeForLabelsNoteStress, 0);
  EXPECT_EQ(o.formatting.powerOfTenTypeForLabelsNotes, 3);
  EXPECT_EQ(o.c_cpp_comment_symbol, 1);
  EXPECT_EQ(o.fortran_comment_symbol, 0);
  EXPECT_EQ(o.function_or_subroutine, 1);
  EXPECT_EQ(o.outOfRangeValueType, 0);
  EXPECT_EQ(o.matNameOrPropertyFirst, 0);
  EXPECT_EQ(o.dataSeparatorSymbol, 0);
  EXPECT_EQ(o.lmpGroupArgumentType, 0);
}

TEST(OutputOptions, AssignmentCopiesEveryMember) {
  // Values are set away from their defaults, such as -5.5 against 1e100 and separator 3 against 0.
  // A member missed by the copy would then still show its default in the target.
  OutputOptions a;
  a.hideANSYSWBWarning = true;
  a.undefinedValue = -5.5;
  a.directoryForUserDataFilesStr = "/tmp/voru out";
  a.formatting.tempUnitsToUseInLabels = UserOptionsEnums::R_AND_F;
  a.formatting.powerOfTenTypeForLabelsNotes = UserOptionsEnums::UPPER_CASE_E;
  a.lmpGroupArgumentType = 1;
  a.dataSeparatorSymbol = 3;
  OutputOptions b;
  b = a;
  EXPECT_TRUE(b.hideANSYSWBWarning);
  EXPECT_EQ(b.undefinedValue, -5.5);
  EXPECT_STREQ(b.directoryForUserDataFilesStr.text(), "/tmp/voru out");
  EXPECT_EQ(b.formatting.tempUnitsToUseInLabels, UserOptionsEnums::R_AND_F);
  EXPECT_EQ(b.formatting.powerOfTenTypeForLabelsNotes, UserOptionsEnums::UPPER_CASE_E);
  EXPECT_EQ(b.lmpGroupArgumentType, 1);
  EXPECT_EQ(b.dataSeparatorSymbol, 3);
  EXPECT_TRUE(b.getStatus());
  OutputOptions c(b);
  EXPECT_STREQ(c.directoryForUserDataFilesStr.text(), "/tmp/voru out");
  // Self-assignment must leave the record as it was.
  c = c;
  EXPECT_EQ(c.undefinedValue, -5.5);
  OutputOptions d;
  // Assignment also accepts a pointer and copies the object behind it.
  d = &a;
  EXPECT_EQ(d.undefinedValue, -5.5);
  // A null pointer leaves the target unchanged, so the -5.5 from the line before survives. The
  // cast selects the pointer form of the assignment.
  d = static_cast<const OutputOptions*>(nullptr);
  EXPECT_EQ(d.undefinedValue, -5.5);
  OutputOptions e;
  e.copy_ptr_to_obj(a);
  EXPECT_EQ(e.dataSeparatorSymbol, 3);
}

TEST(OptionRecords, UnitOptionsDefaults) {
  UnitOptions u;
  EXPECT_TRUE(u.getStatus());
  EXPECT_EQ(u.getNumMembers(), 2);
  EXPECT_EQ(u.unitsSelectIndex, 0);
  EXPECT_EQ(u.consistentUnitsSetsIndex, 0);
}

TEST(OptionRecords, DataSeparators) {
  EXPECT_STREQ(FXString(DataSeparators::DATA_SEPERATORS[3]).text(), "\t");
  EXPECT_STREQ(FXString(DataSeparators::DATA_SEPERATORS[0]).text(), "   ");
  EXPECT_STREQ(DataSeparators::getSeparator(UserOptionsEnums::COMMA_SEPARATOR).text(), ",");
  // An index past the table or below zero falls back to entry 0, three spaces, instead of reading
  // outside it.
  EXPECT_STREQ(DataSeparators::getSeparator(4).text(), "   ");
  EXPECT_STREQ(DataSeparators::getSeparator(-1).text(), "   ");
  EXPECT_STREQ(FXString(UserOptionsEnums::DATA_SEPARATOR_LABELS[3]).text(), "Tab (MS Excel)");
}

TEST(OptionRecords, ListBoxTitles) {
  EXPECT_EQ(ListBoxIDs::NUM_LIST_BOXES, 101);
  EXPECT_TRUE(ListBoxIDs::SALTS_LIST_BOX_B_BASE_TITLE ==
              "Salts (binary mixtures; CC(Ca(NO2)2)CC-KBr)");
  EXPECT_TRUE(ListBoxIDs::SALTS_LIST_BOX_C_BASE_TITLE ==
              "Salts (binary mixtures; CC(KCHO2)CC-CC(LiClO4)CC)");
}
