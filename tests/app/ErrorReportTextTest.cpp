// The text of the internal-error report.
#include <gtest/gtest.h>

#include "app/MyErrorString.h"

namespace {

// The first report is compared whole, so the order of the lines and each blank count. Quotes
// inside the material name are printed without escapes.
TEST(ErrorReportText, MiddleLinesInOrder) {
  MyErrorString builder;
  FXString text = builder.getErrorStr("Raw data error", 3, true, "12|3|0|-1",
                                      UserOptionsEnums::RAW_DATA_FORMAT, "Steel \"A\"",
                                      "Thermal conductivity", "solid", "null", "x = 5");
  EXPECT_STREQ(text.text(),
               "\n\nRaw data error (E3)\n\n"
               "Material: \"Steel \"A\"\" (a user mat)\n"
               "Property: \"Thermal conductivity\"\n"
               "Phase: \"solid\"\n"
               "Orientation: \"null\"\n"
               "[format=6]\n"
               "x = 5\n"
               "   12|3|0|-1\n");
  // A material that is not the user's leaves a blank after its name, and empty details and
  // identifier still take up their lines, the last with its three blanks.
  FXString plain = builder.getErrorStr("Plot error", 12, false, "", UserOptionsEnums::EXCEL_FORMAT,
                                       "null", "unknown", "null", "null", "");
  EXPECT_NE(plain.find("Material: \"null\" \n"), -1);
  EXPECT_NE(plain.find("[format=0]\n\n   \n"), -1);
  // a percent sign in a name is printed as it is
  FXString percent = builder.getErrorStr("50% done", 1, false, "", UserOptionsEnums::EXCEL_FORMAT,
                                         "Alloy 10%s", "p", "q", "r", "%d");
  // Even the details "%d" must do no harm: none of the texts passed in may serve as a printf
  // format.
  EXPECT_NE(percent.find("Material: \"Alloy 10%s\""), -1);
  EXPECT_NE(percent.find("50% done (E1)"), -1);
}

}  // namespace
