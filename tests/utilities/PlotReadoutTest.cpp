// Read-out texts of the plot cursor.
#include <gtest/gtest.h>

#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"

namespace {

// Checks how the plot cursor's coordinates become text. The x and y helpers each choose a number
// format from the property and the size of the value, and the joined line puts both results into
// one sentence.
TEST(PlotReadout, XTextsByKindOfVariable) {
  struct Case {
    int property;
    double x;
    const char* text;
  } cases[] = {
      {DefinePropNames::THERMAL_CONDUCTIVITY, 9.5, "9.50"},
      {DefinePropNames::THERMAL_CONDUCTIVITY, 10.0, "10.0"},
      {DefinePropNames::THERMAL_CONDUCTIVITY, -12.25, "-12.2"},
      {DefinePropNames::CREEP_RATE, 0.0005, "5.000e-04"},
      {DefinePropNames::REFRACTIVE_INDEX_VS_WL, 632.8, "633"},
      {DefinePropNames::REFRACTIVE_INDEX_VS_T, 293.15, "293"},
      {DefinePropNames::TRANSMISSION_VS_WL, 1550.4, "1550"},
  };
  // The size is judged without the sign: -12.25 gets one decimal like 10.0, and the exact tie
  // rounds to the even digit, giving -12.2. Wavelengths and refractive-index temperatures show as
  // whole numbers.
  for (const Case& c : cases)
    EXPECT_STREQ(Utilities_voru::getStringForPlot_x_Value(c.property, c.x).text(), c.text)
        << c.property << " " << c.x;
}

TEST(PlotReadout, YTextsByMagnitude) {
  struct Case {
    int property;
    double y;
    const char* text;
  } cases[] = {
      {DefinePropNames::DENSITY, 100.0, "100.00"},   // not above 100
      {DefinePropNames::DENSITY, 10000.0, "10000.0"},
      {DefinePropNames::DENSITY, 10000.5, "1.000e+04"},
      {DefinePropNames::DENSITY, 9.5, "9.500"},
      {DefinePropNames::DENSITY, 0.1, "1.000e-01"},
      {DefinePropNames::DENSITY, 0.0, "0.000e+00"},
      {DefinePropNames::DENSITY, -250.0, "-250.0"},
      {DefinePropNames::REFRACTIVE_INDEX_VS_WL, 1.45701, "1.4570"},
      {DefinePropNames::REFRACTIVE_INDEX_VS_T, 12345.0, "12345.0000"},
      {DefinePropNames::TRANSMISSION_VS_WL, 0.05, "5.000e-02"},
  };
  // The upper limits belong to the finer format: 100 keeps two decimals and 10000 stays fixed,
  // while 10000.5 turns to exponent form. Refractive indices keep four decimals at any size shown
  // here.
  for (const Case& c : cases)
    EXPECT_STREQ(Utilities_voru::getStringForPlot_y_Value(c.property, c.y).text(), c.text)
        << c.property << " " << c.y;
}

TEST(PlotReadout, JoinedLine) {
  EXPECT_STREQ(
      Utilities_voru::getStringForPlotValue(DefinePropNames::REFRACTIVE_INDEX_VS_WL, 632.8, 1.45701)
          .text(),
      "Values: x = 633   y = 1.4570");
  // Called without arguments, it gives the text for a cursor that has no values.
  EXPECT_STREQ(Utilities_voru::getStringForPlotValue().text(), "Values: x = NA   y = NA");
}

}  // namespace
