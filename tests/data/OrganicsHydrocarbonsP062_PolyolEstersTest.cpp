// The polyol-ester lubricants (zDefineOrganicsHydrocarbonsP062): the
// separator and the two pentaerythritol esters in append order with their
// identity and critical point; every set a curve of the liquid under one
// reference and version, counted by property; each isobar series with its
// labels, notes, fit and range (the orientation numbering starting afresh
// in every series); the sets that differ from the pattern (the bulk
// modulus's two pressures, the two-segment specific heat, the one vapour
// pressure).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/OrganicsHydrocarbonsP062_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p062;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;
using E = EquationTypeEnums::EquationFitTypes;

constexpr int RECORDS = 3;

#define ESTER(formula, name) "CC(" formula ")CC (" name ")"
const Row ROWS[] = {
    {1, {PEC5, ESTER("C25H44O8", "pentaerythritol tetrapentanoate"), "15834-04-5", "239-937-7", "polyol ester lubricants POE5", 25, 44, 8, 0, 800, 472.62, 62}, "C H O", {980, 1.27}},
    {2, {PEC7, ESTER("C33H60O8", "pentaerythritol tetraheptanoate"), "25811-35-2", "247-279-7", "polyol ester lubricants POE7", 33, 60, 8, 273, 890, 584.83, 69}, "C H O", {940, 1.03}},
};
#undef ESTER

std::string report() { return str(ReferencesGovernment::NIST_8263_2019); }

TEST(OrganicsHydrocarbonsP062_PolyolEsters, TheRecordsInAppendOrder) {
  EXPECT_EQ(run62().start() + RECORDS, run62().end());
  p060::expectSeparator(run62(), 0, "");
  for (const Row& r : ROWS) p060::expectRecord(run62(), r);
  EXPECT_EQ(0, run62().record(1).getTmp());
}

// Every set is a curve of the liquid (phase 1) of the one report, version
// 990, each with its own identifier; the counts per property.
TEST(OrganicsHydrocarbonsP062_PolyolEsters, EverySetIsALiquidCurveOfTheReport) {
  struct Counts {
    long uid;
    int position;
    int density, conductivity, diffusivity, specificHeat, heatCapacity, bulk, vapour, viscosity;
  };
  const Counts COUNTS[] = {{PEC5, 1, 5, 5, 5, 1, 1, 1, 1, 28}, {PEC7, 2, 6, 8, 6, 1, 1, 1, 0, 28}};
  int all = 0;
  for (const Counts& c : COUNTS) {
    SCOPED_TRACE(c.uid);
    const Material& m = run62().record(c.position);
    all += expectLiquidSetsOnly(run62(), c.position);
    EXPECT_EQ(0, countSets(m).singles);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(c.density, countSets(m, p).curves) << p;
    EXPECT_EQ(c.conductivity, countSets(m, P::THERMAL_CONDUCTIVITY).curves);
    EXPECT_EQ(c.diffusivity, countSets(m, P::THERMAL_DIFFUSIVITY).curves);
    EXPECT_EQ(c.specificHeat, countSets(m, P::SPECIFIC_HEAT).curves);
    EXPECT_EQ(c.heatCapacity, countSets(m, P::HEAT_CAPACITY).curves);
    EXPECT_EQ(c.bulk, countSets(m, P::BULK_MODULUS).curves);
    EXPECT_EQ(c.vapour, countSets(m, P::VAPOR_PRESSURE).curves);
    EXPECT_EQ(c.viscosity, countSets(m, P::VISCOSITY).curves);
    DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      EXPECT_EQ(report(), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    });
  }
  EXPECT_EQ(131, all);
  EXPECT_EQ("17852|26|1|27", str(run62().at(PEC7, P::VISCOSITY, LIQUID_SLOT, 27).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17852|24|1|5", str(run62().at(PEC7, P::DENSITY, LIQUID_SLOT, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17851|9|1|-1", str(run62().at(PEC5, P::SPECIFIC_HEAT, LIQUID_SLOT).getDatasetUniqueIdentifierStr()));
}

// One isobar series: its record, property, pressures, how its note follows
// the label, its reference temperature, fit and range per orientation.
struct Series {
  long uid;
  int property;
  const Pressures* pressures;
  int count;
  std::string more;  // what the note adds to the label
  double refT;
  E fit;
  std::function<std::pair<double, double>(int)> range;
};

std::pair<double, double> from(double lo, double hi) { return {lo, hi}; }

std::vector<Series> series() {
  const std::string density = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string diffusivity =
      ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + " with the specific heat at 1 atm";
  const E POLY = EquationTypeEnums::POLYNOMINAL, ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
  auto pec7Density = [](int o) { return from(o < 5 ? 270 : 290, 470); };
  auto pec7Conductivity = [](int o) { return from(293, o < 6 ? 500 : (o == 6 ? 433 : 400)); };
  auto pec5Viscosity = [](int o) {
    const double LOW[] = {275, 280, 280, 280, 280, 280, 280, 280, 285, 285, 290, 290, 290, 290,
                          295, 295, 295, 295, 300, 300, 300, 300, 305, 305, 305, 310, 310, 310};
    return from(LOW[o], 430);
  };
  auto pec7Viscosity = [](int o) {
    const double LOW[] = {280, 285, 285, 285, 285, 285, 290, 290, 290, 290, 295, 295, 295, 295,
                          300, 300, 300, 300, 305, 305, 305, 305, 310, 310, 310, 315, 315, 320};
    return from(LOW[o], o <= 6 ? 430 : (o <= 8 ? 440 : 450));
  };
  std::vector<Series> s;
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    const std::string more = p == P::DENSITY ? "" : density;
    const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
    s.push_back({PEC5, p, &PL5, 5, more, refT, POLY, [](int) { return from(270, 470); }});
    s.push_back({PEC7, p, &PL6, 6, more, refT, POLY, pec7Density});
  }
  s.push_back({PEC5, P::THERMAL_CONDUCTIVITY, &PL5, 5, "", 0, POLY, [](int) { return from(293, 500); }});
  s.push_back({PEC7, P::THERMAL_CONDUCTIVITY, &PL8, 8, "", 0, POLY, pec7Conductivity});
  s.push_back({PEC5, P::THERMAL_DIFFUSIVITY, &PL5, 5, diffusivity, 0, POLY, [](int) { return from(293, 432.16); }});
  s.push_back({PEC7, P::THERMAL_DIFFUSIVITY, &PL6, 6, diffusivity, 0, POLY, [](int) { return from(293, 417.16); }});
  s.push_back({PEC5, P::VISCOSITY, &PL28, 28, "", 0, ARRHENIUS, pec5Viscosity});
  s.push_back({PEC7, P::VISCOSITY, &PL28, 28, "", 0, ARRHENIUS, pec7Viscosity});
  return s;
}

// Each series runs from orientation 0 without gaps and has no phase-level
// set; orientation 0 carries the one-atmosphere label, the others "at" and
// their pressure; the note is the label with what the series adds.
TEST(OrganicsHydrocarbonsP062_PolyolEsters, TheIsobarSeriesAndTheirTexts) {
  for (const Series& s : series()) {
    expectOrientationsOnly(run62(), s.uid, s.property, s.count);
    for (int o = 0; o < s.count; ++o) {
      const std::string l = label(*s.pressures, o);
      const auto range = s.range(o);
      expectIsobar(run62(), s.uid, s.property, o, l, {l + s.more, report(), s.refT, s.fit, "990", range.first, range.second});
    }
  }
}

// The numbering starts afresh in every series: orientation 1 is 10 MPa in
// the tetrapentanoate's density and 2 MPa in its viscosity; orientation 2
// of the density is 25 MPa in the one ester and 20 MPa in the other.
TEST(OrganicsHydrocarbonsP062_PolyolEsters, EachSeriesNumbersItsOwnPressures) {
  const auto at = [](const std::string& p) { return str(UserLabels::getPressureMeasuredAtLabel((p + " MPa").c_str())); };
  EXPECT_EQ(at("10"), run62().orientationLabel(PEC5, P::DENSITY, LIQUID_SLOT, 1));
  EXPECT_EQ(at("2"), run62().orientationLabel(PEC5, P::VISCOSITY, LIQUID_SLOT, 1));
  EXPECT_EQ(at("25"), run62().orientationLabel(PEC5, P::DENSITY, LIQUID_SLOT, 2));
  EXPECT_EQ(at("20"), run62().orientationLabel(PEC7, P::DENSITY, LIQUID_SLOT, 2));
  EXPECT_EQ(at("140"), run62().orientationLabel(PEC7, P::VISCOSITY, LIQUID_SLOT, 27));
  EXPECT_EQ(at("70"), run62().orientationLabel(PEC7, P::THERMAL_CONDUCTIVITY, LIQUID_SLOT, 7));
}

// The bulk modulus of either ester: orientation 0 labelled 383 kPa with the
// note of 83 kPa, the two as the report gives them; the specific heat and
// heat capacity at phase level, in two segments joined at 287 K for the
// tetrapentanoate; the vapour pressure of the tetrapentanoate alone.
TEST(OrganicsHydrocarbonsP062_PolyolEsters, TheSetsOutsideThePattern) {
  for (long uid : {PEC5, PEC7}) {
    SCOPED_TRACE(uid);
    expectOrientationsOnly(run62(), uid, P::BULK_MODULUS, 1);
    const std::string l = str(UserLabels::getPressureMeasuredAtLabel("383 kPa"));
    expectIsobar(run62(), uid, P::BULK_MODULUS, 0, l,
                 {"at SS(83 kPa)SS", report(), 0, EquationTypeEnums::POLYNOMINAL, "990", 278, 343});
    for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) {
      const BlockOfData& d = run62().at(uid, p, LIQUID_SLOT);
      if (uid == PEC5)
        expectBreakpoints(d, {263, 287, 432.16});
      else
        expectBreakpoints(d, {293, 417.16});
      EXPECT_EQ("", str(d.getNote()));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(nullptr, run62().orientation(uid, p, LIQUID_SLOT, 0));
    }
  }
  const BlockOfData& vp = run62().at(PEC5, P::VAPOR_PRESSURE, LIQUID_SLOT);
  expectBreakpoints(vp, {353, 363.16});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run62().phaseLabel(PEC5, P::VAPOR_PRESSURE, LIQUID_SLOT));
  EXPECT_EQ(0, countSets(run62().record(2), P::VAPOR_PRESSURE).all());
}

}  // namespace
