// The format vocabulary: Workbench property kinds, the Classic extension of
// a file name and the file-dialog pattern lists.
#include <gtest/gtest.h>

#include "export/WriteXMLDatabases.h"

using W = WriteXMLDatabases;

TEST(WriteXMLDatabases, WorkbenchPropertyIds) {
  // The index is the property kind and the value its Workbench id, which follows no formula: kind
  // 4 gives 7, kind 5 gives 6 and kind 12 gives 3.
  const int want[] = {0, 1, 2, 4, 7, 6, 8, 9, 10, 11, 12, 13, 3};
  for (int kind = 0; kind < 13; ++kind) EXPECT_EQ(W::getPRnumForProperty(kind), want[kind]);
  // Kinds just past either end of the table give -1, not a neighbour's id.
  EXPECT_EQ(W::getPRnumForProperty(13), -1);
  EXPECT_EQ(W::getPRnumForProperty(-1), -1);
}

TEST(WriteXMLDatabases, ClassicUnitsFollowTheExtension) {
  // Case does not matter, but the dot does: a bare "SI_MPL" has no extension and gives -1, as an
  // unknown one does.
  struct Case { const char* path; int units; } cases[] = {
      {"/tmp/steel.SI_MPL", W::SI_MPL}, {"steel.si_mpl", W::SI_MPL}, {"a.CGS_MPL", W::CGS_MPL},
      {"a.BIN_MPL", W::BIN_MPL},        {"a.USER_MPL", W::USER_MPL}, {"a.txt", -1},
      {"SI_MPL", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(W::zadarClassicUnitsOfFile(c.path), c.units) << c.path;
}

TEST(WriteXMLDatabases, PatternLists) {
  // Splits at each line feed; text after the last one would not be returned, so the check on
  // `start` catches it.
  auto lines = [](const FXString& list) {
    std::vector<std::string> out;
    FXint start = 0;
    for (FXint i = 0; i < list.length(); ++i)
      if (list[i] == '\n') {
        out.push_back(list.mid(start, i - start).text());
        start = i + 1;
      }
    EXPECT_EQ(start, list.length()) << "every pattern ends its line";
    return out;
  };
  const auto si = lines(W::getPatternsListForDatabases(W::ZADAR_CLASSIC_DB, 3, "SI_MPL", "voru"));
  // Stops here on a wrong count, since the indexes below would read past a shorter list.
  ASSERT_EQ(si.size(), 5u);
  EXPECT_EQ(si[0], "SI units (*.SI_MPL)");
  EXPECT_EQ(si[1], "imperial foot units (*.BFT_MPL)");
  EXPECT_EQ(si[3], "imperial inch units (*.BIN_MPL)");
  // The extension passed in leads the list and the others shift: SI moves from index 0 to 3, inch
  // from 3 to 4.
  const auto user = lines(W::getPatternsListForDatabases(W::ZADAR_CLASSIC_DB, 3, "USER_MPL", "voru"));
  EXPECT_EQ(user[0], "user units (*.USER_MPL)");
  EXPECT_EQ(user[3], "SI units (*.SI_MPL)");
  EXPECT_EQ(user[4], "imperial inch units (*.BIN_MPL)");
  const auto bin = lines(W::getPatternsListForDatabases(W::ZADAR_CLASSIC_DB, 3, "BIN_MPL", "voru"));
  EXPECT_EQ(bin[0], "imperial inch units (*.BIN_MPL)");
  EXPECT_EQ(bin[4], "user units (*.USER_MPL)");
  const auto csv = lines(W::getPatternsListForDatabases(W::FLOW_3D_CSV, W::LAST_FLOW_3D_DBS, "SI_MPL", "voru"));
  EXPECT_EQ(csv[0], "FLOW-3D (*.f3d_dbs)");
  // With no format chosen, one list holds the patterns of several formats, VORU first.
  const auto general = lines(W::getPatternsListForDatabases(W::NO_DATABASE, 3, "SI_MPL", "voru"));
  ASSERT_EQ(general.size(), 14u);
  EXPECT_EQ(general[0], "VORU files (*.voru)");
  EXPECT_EQ(general[4], "SI units (*.SI_MPL)");
  EXPECT_EQ(general[11], "FLOW-3D (*.f3d_dbs)");
  EXPECT_EQ(general[13], "FLOW-3D (*.csv)");
  EXPECT_STREQ(W::getPatternsListForDatabases(W::SOLIDWORKS_DB, 3, "", "voru").text(),
               "SolidWorks XML DB (*.sldmat)\n");
}
