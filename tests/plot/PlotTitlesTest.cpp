// Axis titles, unit markup, and the parts of temperature titles and notes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/UnitsDefinitions.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "plot/MakePlotImage.h"

namespace {

using G = GraphicsTextUtilities;
// Checks how MakePlotImage builds axis titles, marks up unit strings and cuts titles and notes
// into parts that each carry a text level. The title and unit functions are static and called
// directly. The parsers and the note position depend on the property, so their tests first build
// an object through renderer(). Most split results are compared as one string from
// Parts::joined(), which checks the order, level and text of the parts together.
constexpr int TEMPERATURE_SLOT = 52;

// Output buffers for one parser call; only the first count entries hold results. Each call below
// gets its own object, so nothing left by an earlier call can reach a later check.
struct Parts {
  FXString parts[MakePlotImage::MAX_TITLE_PARTS];
  G::TEXT_POSITION levels[MakePlotImage::MAX_TITLE_PARTS];
  int count = 0;
  // Writes each part's level as a number in brackets before its text. In the expected strings 0 is
  // ordinary text, 1 raised and -1 lowered, so these depend on the integer values of the
  // TEXT_POSITION enum.
  std::string joined() const {
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string("[") + std::to_string((int)levels[i]) + "]" + parts[i].text();
    return s;
  }
};

std::unique_ptr<MakePlotImage> renderer(int property, bool unicode, int equationType = 0) {
  auto plot = std::make_unique<MakePlotImage>(nullptr, false, nullptr, "x", "y", equationType, property,
                                              PlotOptions());
  // The flag decides how degrees are written: a raised letter o when false, the degree character
  // itself when true.
  plot->setData(unicode);
  return plot;
}

}  // namespace

TEST(PlotTitles, ThermalConductivityInCelsius) {
  int units[54] = {0};
  units[TEMPERATURE_SLOT] = 1;
  FXString x, y;
  MakePlotImage::getPlotAxisLabels(1, false, units, "", "", "", x, y);
  EXPECT_STREQ(x.text(), "Temperature (C)");
  // The words of this title have no capital K, so finding one would mean the unit still names
  // kelvin.
  EXPECT_EQ(y.find('K'), -1) << y.text();
  EXPECT_GE(y.find("Thermal Conductivity ("), 0) << y.text();
  // The search starts at index 10 to skip the C of "Conductivity" at index 8; a match must come
  // from the unit.
  EXPECT_GE(y.find('C', 10), 0) << y.text();
  MakePlotImage::getPlotAxisLabels(1, true, units, "", "", "", x, y);
  // The literal is split because a hex escape takes in every hex digit that follows, and C is one.
  EXPECT_GE(x.find("\xc2\xb0" "C"), 0) << x.text();
  EXPECT_GE(y.find("\xc2\xb0" "C"), 0) << y.text();
}

TEST(PlotTitles, XTitlesThatFollowTheNoteAndPhase) {
  int units[54] = {0};
  FXString x, y;
  using C = ConstantsForCreepFatigueData;
  MakePlotImage::getPlotAxisLabels(39, false, units, "", "", "", x, y);
  EXPECT_STREQ(x.text(), "Creep Strain");
  // The note sits inside other text here, so it has to be found as a substring and not by
  // comparing the whole note.
  MakePlotImage::getPlotAxisLabels(39, false, units, "", "", "a " + C::TOTAL_STRAIN_CREEP_NOTE() + ".", x, y);
  EXPECT_STREQ(x.text(), "Total Strain");
  MakePlotImage::getPlotAxisLabels(39, false, units, "", "", C::PLASTIC_STRAIN_CREEP_NOTE.str(), x, y);
  EXPECT_STREQ(x.text(), "Plastic Strain");
  MakePlotImage::getPlotAxisLabels(51, false, units, "", "", "", x, y);
  EXPECT_STREQ(x.text(), "Minimum Creep Rate (1/s)");
  // The storage modulus is recognised in the fourth argument for property 3 and in the fifth for
  // property 11, giving E' or G'.
  MakePlotImage::getPlotAxisLabels(3, false, units, "storage modulus (DMA)", "", "", x, y);
  EXPECT_STREQ(y.text(), "Storage Modulus E'");
  MakePlotImage::getPlotAxisLabels(11, false, units, "", "storage modulus", "", x, y);
  EXPECT_STREQ(y.text(), "Storage Modulus G'");
}

TEST(PlotTitles, ForceUnitsGetSubscriptsThatTheParserLowers) {
  const FXString u = MakePlotImage::convertPlotYunitsLabel("kgf/mm^2");
  EXPECT_STREQ(u.text(), "kg<sub>f</sub>/mm^2");
  EXPECT_STREQ(MakePlotImage::convertPlotYunitsLabel("lbf-ft/(lbm-F)").text(), "lb<sub>f</sub>-ft/(lb<sub>m</sub>-F)");
  FXString parts[20];
  G::TEXT_POSITION levels[20];
  int count = 0;
  bool raised = false;
  G::parseStringForExponents(20, u, count, levels, parts, raised);
  // Fatal, because entries 1 and 4 read below hold results only if the count reaches them.
  ASSERT_EQ(count, 5);
  EXPECT_STREQ(parts[1].text(), "f");
  EXPECT_EQ(levels[1], G::SUBSCRIPT);
  EXPECT_STREQ(parts[4].text(), "2");
  EXPECT_EQ(levels[4], G::SUPERSCRIPT);
}

TEST(PlotTitles, TemperatureTitleParts) {
  Parts k, c, second;
  // Kelvin takes no degree sign, so its title stays one part; the Celsius title is cut in three
  // around the raised o.
  renderer(1, false)->parseXaxisTemperatureLabelString("Temperature (K)", k.count, k.parts, k.levels);
  EXPECT_EQ(k.joined(), "[0]Temperature (K)");
  renderer(1, false)->parseXaxisTemperatureLabelString("Temperature (C)", c.count, c.parts, c.levels);
  EXPECT_EQ(c.joined(), "[0]Temperature ([1]o[0]C)");
  // The blank left for the degree sign of the Arrhenius second axis goes.
  renderer(1, false)->parseXaxisTemperatureLabelString("Temperature ( C)", second.count, second.parts, second.levels);
  EXPECT_EQ(second.joined(), "[0]Temperature ([1]o[0]C)");
  Parts u;
  renderer(1, true)->parseXaxisTemperatureLabelString("Temperature ( C)", u.count, u.parts, u.levels);
  EXPECT_EQ(u.joined(), "[0]Temperature (\xc2\xb0" "C)");
  Parts cte;
  // Starts false, so the check at the end shows that the parser set it for the raised o.
  bool raised = false;
  renderer(8, false)->parseYaxisMteCteLabelString("CTE (1/C)", cte.count, cte.parts, cte.levels, raised);
  EXPECT_EQ(cte.joined(), "[0]CTE (1/ [1]o[0]C)");
  EXPECT_TRUE(raised);
}

TEST(PlotTitles, ArrheniusTitles) {
  const auto plot = renderer(1, false, 9);
  FXString x, second;
  bool shown = false;
  plot->getAxisLabelForArrheniusPlots(1000, x, shown, second);
  // The 1000 passed in becomes the numerator of the title.
  EXPECT_STREQ(x.text(), "1000/(Temperature (K))");
  EXPECT_TRUE(shown);
  EXPECT_STREQ(second.text(), "Temperature ( C)");
}

TEST(PlotTitles, NoteParts) {
  // A stress-strain note: degrees raised before C, a blank before K.
  Parts c, k, tref, kt;
  const auto strain = renderer(4, false);
  strain->parsePlotNoteString(false, false, "test at 20C", c.count, c.parts, c.levels);
  // In a note the blank before the degree sign belongs to the raised part, unlike in the axis
  // titles.
  EXPECT_EQ(c.joined(), "[0]test at 20[1] o[0]C");
  strain->parsePlotNoteString(false, false, "test at 293K", k.count, k.parts, k.levels);
  EXPECT_EQ(k.joined(), "[0]test at 293 K");
  // The flags and property equal those of the "annealed, 20C" case below, so it is the text "Tref"
  // that causes the split.
  renderer(1, false)->parsePlotNoteString(false, true, "Tref = 300 K", tref.count, tref.parts, tref.levels);
  EXPECT_EQ(tref.joined(), "[0] T[-1]ref[0] = [0] 300 K");
  renderer(6, false)->parsePlotNoteString(false, false, "R = -1, Kt = 1", kt.count, kt.parts, kt.levels);
  EXPECT_EQ(kt.joined(), "[0]R = -1, K[-1]t[0] = 1");
  // Temperature-dependent properties keep their note as it is.
  Parts plain;
  renderer(1, false)->parsePlotNoteString(false, true, "annealed, 20C", plain.count, plain.parts, plain.levels);
  EXPECT_EQ(plain.joined(), "[0]annealed, 20C");
}

TEST(PlotTitles, AutomaticNotePositionByProperty) {
  // renderer() passes default PlotOptions, so the property alone decides the corner.
  EXPECT_EQ(renderer(24, false)->resolvedNotePosition(), PlotOptions::NOTE_UPPER_RIGHT);
  EXPECT_EQ(renderer(4, false)->resolvedNotePosition(), PlotOptions::NOTE_LOWER_RIGHT);
  EXPECT_EQ(renderer(1, false)->resolvedNotePosition(), PlotOptions::NOTE_UPPER_LEFT);
}
