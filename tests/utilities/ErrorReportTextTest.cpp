// The text of the internal-error report.
#include <gtest/gtest.h>

#include "utilities/MyErrorString.h"

namespace {

// Checks the internal-error report at two levels. MyErrorString::getErrorStr lays out the middle
// lines from texts handed to it, while MyError::getReportText looks those texts up from a material
// and its property, phase and orientation indices and adds a platform line and mailing
// instructions. The fixture builds one material with two data sets, and its tests split each
// report into lines and check them by position.
TEST(ErrorReportText, MiddleLinesInOrder) {
  MyErrorString builder;
  FXString text = builder.getErrorStr("Raw data error", 3, true, "12|3|0|-1",
                                      UserOptionsEnums::RAW_DATA_FORMAT, "Steel \"A\"",
                                      "Thermal conductivity", "solid", "null", "x = 5");
  // Quotes inside the material name are not escaped, so the name ends in two quotes in a row.
  EXPECT_STREQ(text.text(),
               "\n\nRaw data error (E3)\n\n"
               "Material: \"Steel \"A\"\" (a user mat)\n"
               "Property: \"Thermal conductivity\"\n"
               "Phase: \"solid\"\n"
               "Orientation: \"null\"\n"
               "[format=6]\n"
               "x = 5\n"
               "   12|3|0|-1\n");
  FXString plain = builder.getErrorStr("Plot error", 12, false, "", UserOptionsEnums::EXCEL_FORMAT,
                                       "null", "unknown", "null", "null", "");
  // Without the user-material remark, a blank still follows the closing quote.
  EXPECT_NE(plain.find("Material: \"null\" \n"), -1);
  // An empty detail text keeps its own empty line, and an empty identifier keeps its indent of
  // three blanks, so the number of lines does not depend on the input.
  EXPECT_NE(plain.find("[format=0]\n\n   \n"), -1);
  // a percent sign in a name is printed as it is
  FXString percent = builder.getErrorStr("50% done", 1, false, "", UserOptionsEnums::EXCEL_FORMAT,
                                         "Alloy 10%s", "p", "q", "r", "%d");
  EXPECT_NE(percent.find("Material: \"Alloy 10%s\""), -1);
  EXPECT_NE(percent.find("50% done (E1)"), -1);
}

}  // namespace

#include "utilities/MyError.h"
#include "model/Material.h"

namespace {

class ErrorReport : public ::testing::Test {
protected:
  void SetUp() override {
    steel.setUniqueID(12);
    steel.setFullName("Steel CC(Fe3C)CC");
    // The array index differs from the unique ID on purpose: the identifier line must show 12,
    // while the user-material test compares 500.
    steel.setMatArrayIndex(500);
    const double x[] = {300.0, 800.0};
    const FXString eq[] = {"1.0 2.0e-3"};
    // This overload takes no orientation; the data set is then found under orientation -1. The
    // next call stores one under orientation 2.
    steel.setData(1, 0, "solid", "", "", 0.0, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "948");
    steel.setData(3, 0, 2, "solid", "c-axis", "", "", 0.0, 1, EquationTypeEnums::POLYNOMINAL, x,
                  eq, "948");
  }
  // The default lastBuiltIn lies far above the array index 500, so the steel counts as built-in
  // unless a test passes a lower limit.
  FXString report(const Material* m, int property, int phase, int orientation,
                  long lastBuiltIn = 21947) {
    return MyError::getReportText("Plot error", 7, m, property, phase, orientation,
                                  UserOptionsEnums::PYTHON_FORMAT, "detail line", lastBuiltIn,
                                  "support@example.invalid");
  }
  // Starts with one empty line, so a text with n line breaks gives n + 1 entries and a closing
  // break gives a last empty one.
  static std::vector<std::string> lines(const FXString& text) {
    std::vector<std::string> out(1);
    for (int i = 0; i < text.length(); ++i)
      if (text[i] == '\n') out.emplace_back();
      else out.back() += text[i];
    return out;
  }
  Material steel;
};

TEST_F(ErrorReport, FourteenLinesLocatingAnOrientationDataSet) {
  std::vector<std::string> l = lines(report(&steel, 3, 0, 2));
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], "Linux: VORU");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "Plot error (E7)");
  EXPECT_EQ(l[4], "Material: \"Steel CC(Fe3C)CC\" ");
  EXPECT_EQ(l[5], "Property: \"Elastic modulus\"");
  EXPECT_EQ(l[6], "Phase: \"solid\"");
  EXPECT_EQ(l[7], "Orientation: \"c-axis\"");
  EXPECT_EQ(l[8], "[format=4]");
  EXPECT_EQ(l[9], "detail line");
  EXPECT_EQ(l[10], "   12|3|0|2");
  EXPECT_EQ(l[11], "");
  EXPECT_EQ(l[12], "");
  EXPECT_EQ(l[13],
            "Please copy this message and e-mail it to: support@example.invalid with the subject "
            "\"VORU error\"");
}

// The property name comes from the index alone, so it shows even without a material; phase,
// orientation and identifier need a data set that exists.
TEST_F(ErrorReport, MissingPiecesShowAsNull) {
  std::vector<std::string> none = lines(report(nullptr, 1, 0, 0));
  EXPECT_EQ(none[4], "Material: \"null\" ");
  EXPECT_EQ(none[5], "Property: \"Thermal conductivity\"");
  EXPECT_EQ(none[6], "Phase: \"null\"");
  EXPECT_EQ(none[7], "Orientation: \"null\"");
  EXPECT_EQ(none[10], "   ");

  std::vector<std::string> lacking = lines(report(&steel, 24, 0, 0));  // no density
  EXPECT_EQ(lacking[6], "Phase: \"null\"");
  EXPECT_EQ(lacking[10], "   ");

  std::vector<std::string> phaseLevel = lines(report(&steel, 1, 0, -1));
  EXPECT_EQ(phaseLevel[6], "Phase: \"solid\"");
  EXPECT_EQ(phaseLevel[7], "Orientation: \"null\"");
  EXPECT_EQ(phaseLevel[10], "   12|1|0|-1");

  // 86 and 1000 lie past the last phase index, 85, and 64 below is one past the last orientation,
  // 63. Such indices must give "null" and not be used for a lookup.
  for (int phase : {-1, 86, 1000}) EXPECT_EQ(lines(report(&steel, 1, phase, -1))[6], "Phase: \"null\"");
  EXPECT_EQ(lines(report(&steel, 3, 0, 64))[7], "Orientation: \"null\"");
  EXPECT_EQ(lines(report(&steel, 99, 0, 0))[5], "Property: \"unknown\"");
}

// The comparison is strict: array index 500 is built-in when the last built-in index is 500, and a
// user material when it is 499.
TEST_F(ErrorReport, UserMaterialsAreThoseAboveTheLastBuiltInIndex) {
  EXPECT_EQ(lines(report(&steel, 1, 0, -1, 500))[4], "Material: \"Steel CC(Fe3C)CC\" ");
  EXPECT_EQ(lines(report(&steel, 1, 0, -1, 499))[4],
            "Material: \"Steel CC(Fe3C)CC\" (a user mat)");
}

}  // namespace
