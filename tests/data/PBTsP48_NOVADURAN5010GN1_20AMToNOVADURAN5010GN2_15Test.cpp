// The grades of zDefinePBTsP48, NOVADURAN 5010GN1-20 AM, 5010GN1-30 AM,
// 5010GN1-30 AM2, 5010GN1-30NX1, 5010GN1-30TX2 and 5010GN2-15: records and
// counts, notes, the data sheets' single values and resistivities, the
// expansion from their mean coefficients and the densities from it, and
// the strength, flexural and dielectric curves of 5010GN1-30 AM.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long GN1_20AM = 12650, GN1_30AM = 3319, GN1_30AM2 = 12651, GN1_30NX1 = 12652, GN1_30TX2 = 12653,
               GN2_15 = 12654;
constexpr long GRADES[] = {GN1_20AM, GN1_30AM, GN1_30AM2, GN1_30NX1, GN1_30TX2, GN2_15};
constexpr long SHEET_GRADES[] = {GN1_20AM, GN1_30AM2, GN1_30NX1, GN1_30TX2, GN2_15};

const PBTs& run() { return classRun(48, 7); }

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

// clang-format off
const Record RECORDS[] = {
    {GN1_20AM,  "NOVADURAN 5010GN1-20 AM",  308.15, 497.15, 15, 10, 7},
    {GN1_30AM,  "NOVADURAN 5010GN1-30 AM",  308.15, 0,      30, 15, 0},
    {GN1_30AM2, "NOVADURAN 5010GN1-30 AM2", 308.15, 497.15, 30, 10, 8},
    {GN1_30NX1, "NOVADURAN 5010GN1-30NX1",  308.15, 497.15, 30, 10, 8},
    {GN1_30TX2, "NOVADURAN 5010GN1-30TX2",  308.15, 497.15, 30, 10, 8},
    {-1,        "-----",                    0,      0,      0,  0,  0},
    {GN2_15,    "NOVADURAN 5010GN2-15",     308.15, 497.15, 15, 10, 7},
};
// clang-format on

// Five grades, a separator and the last grade, all of the first PBT type;
// the data-sheet grades' notes end with the permittivity and dissipation
// factor at 1 MHz, three 30 % grades sharing one note; 5010GN1-30 AM has
// neither a note nor a melting point.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char* dk;
    const char* df;
  };
  for (const Note& n :
       {Note{GN1_20AM, "3.7", "0.018"}, Note{GN1_30AM2, "3.9", "0.014"}, Note{GN1_30NX1, "3.9", "0.014"},
        Note{GN1_30TX2, "3.9", "0.014"}, Note{GN2_15, "3.7", "0.014"}}) {
    const Material& m = run().byId(n.uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << n.uid;
    const std::string note = str(m.getMaterialNote()), dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(0u, note.find("breakdown strength")) << n.uid;
  }
  for (long uid : {GN1_30NX1, GN1_30TX2}) {
    EXPECT_EQ(str(run().byId(GN1_30AM2).getMaterialNote()), str(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_EQ(str(run().byId(GN1_30AM2).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ("", str(run().byId(GN1_30AM).getMaterialNote()));
  EXPECT_EQ(PBT_TYPE, (int)run().byId(GN1_30AM).getGenericPolymerType());
  EXPECT_NE(std::string::npos, str(run().byId(GN1_30AM).getComposition()).find("flame retardant"));
}

// The data sheets' single values: 5010GN1-20 AM and 5010GN2-15 give no
// tensile modulus; the conductivity of 5010GN1-20 AM reads 2.5e-15 S/m.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, SingleValues) {
  for (const P48Line::SheetSingles& g : {P48Line::SheetSingles{GN1_20AM, 6e15, 0, 110, 2, 7.2, 170, 4e14},
                                         P48Line::SheetSingles{GN1_30AM2, 6e15, 11, 140, 2, 10.5, 220, 3e14},
                                         P48Line::SheetSingles{GN1_30NX1, 1e15, 8, 90, 2, 8, 146, 1e14},
                                         P48Line::SheetSingles{GN1_30TX2, 1e15, 10.8, 125, 2.5, 8.93, 192, 1e14},
                                         P48Line::SheetSingles{GN2_15, 1e16, 0, 110, 2, 6.4, 167, 1e14}}) {
    P48Line::expectSheetSingles(run(), g);
  }
  EXPECT_NEAR(2.5e-15, run().value(GN1_20AM, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-24);
  EXPECT_EQ(293.15, run().at(GN1_20AM, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(0));
}

// Every grade's expansion from its mean coefficients; the data-sheet
// grades cite the data sheet, 5010GN1-30 AM the properties guide. The
// parallel MTE constant but for 5010GN2-15, whose falls slightly; both of
// 5010GN1-30NX1 constant (2e-5 and 9.1e-5, weighted 6.7333e-5).
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, Expansion) {
  for (long uid : GRADES) {
    P48Line::expectNovaduranExpansion(run(), uid, uid == GN1_30AM ? guide() : P48Line::novaduranSheet());
  }
  auto mte = [](long uid, int o, double T) { return run().value(uid, P::MTE, 0, o, T); };
  for (long uid : {GN1_20AM, GN1_30AM, GN1_30AM2, GN1_30NX1, GN1_30TX2}) {
    EXPECT_EQ(mte(uid, 0, 243), mte(uid, 0, 393.16)) << uid;
  }
  EXPECT_GT(mte(GN2_15, 0, 243), mte(GN2_15, 0, 393.16));
  EXPECT_NEAR(2e-5, mte(GN1_30NX1, 0, 300), 1e-15);
  EXPECT_NEAR(9.1e-5, mte(GN1_30NX1, 1, 250), 1e-15);
  EXPECT_NEAR(9.1e-5, mte(GN1_30NX1, 1, 390), 1e-15);
  EXPECT_NEAR(6.73333333e-5, run().value(GN1_30NX1, P::CTE, 0, 2, 390), 1e-13);
}

// The densities from the room-temperature density and the weighted
// average's expansion.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, Density) {
  struct Density {
    long uid;
    double rho;
  };
  for (const Density& g : {Density{GN1_20AM, 1.58}, Density{GN1_30AM, 1.66}, Density{GN1_30AM2, 1.66},
                           Density{GN1_30NX1, 1.61}, Density{GN1_30TX2, 1.60}, Density{GN2_15, 1.54}}) {
    P48Line::expectNovaduranDensity(run(), g.uid, g.uid == GN1_30AM ? guide() : P48Line::novaduranSheet(), g.rho);
  }
}

// The grades sharing a parallel MTE share its three sets, texts and
// notes: 2e-5 for 5010GN1-20 AM, 5010GN1-30NX1 and 5010GN1-30TX2, 1e-5
// for the two AM 30 % grades; the transverse sets differ.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, SharedParallelExpansion) {
  auto text = [](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    for (long uid : {GN1_30NX1, GN1_30TX2}) {
      EXPECT_EQ(text(GN1_20AM, p, 0), text(uid, p, 0)) << p << " " << uid;
      EXPECT_EQ(str(run().at(GN1_20AM, p, 0, 0).note), str(run().at(uid, p, 0, 0).note)) << p << " " << uid;
      EXPECT_NE(text(GN1_20AM, p, 1), text(uid, p, 1)) << p << " " << uid;
    }
    EXPECT_EQ(text(GN1_30AM, p, 0), text(GN1_30AM2, p, 0)) << p;
    EXPECT_NE(text(GN1_30AM, p, 0), text(GN1_20AM, p, 0)) << p;
  }
}

// 5010GN1-30 AM: no single value; its tensile strength at 5 mm/min and
// flexural values at 2 mm/min against temperature from the literal data
// sheet reference, falling and joined at their breakpoints; 175.3 MPa at
// 233 K, about 135.4 at 23 C.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, StrengthAndFlexuralCurves) {
  const Material& m = run().byId(GN1_30AM);
  DataTest::forEachDataSet(m, [](int p, int, int, const BlockOfData& d) { EXPECT_FALSE(d.isSinglePointData()) << p; });
  struct Curve {
    int p;
    const char* phase;
    int speed;
    double x[4], y[4];
  };
  for (const Curve& c :
       {Curve{P::ULTIMATE_TENSILE_STRENGTH, "ISO 527", 5, {233, 306, 335, 389}, {175.3, 120.5, 79.7, 49.2}},
        Curve{P::FLEXURAL_STRENGTH, "ISO 178", 2, {233, 306, 335, 413.16}, {254.3, 202.2, 147.2, 93.1}},
        Curve{P::FLEXURAL_MODULUS, "ISO 178", 2, {233, 309, 341, 413.16}, {11.63, 9.32, 6.57, 3.83}}}) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run().at(GN1_30AM, c.p, 0, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(c.phase, run().phaseLabel(GN1_30AM, c.p, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(c.speed)), run().orientationLabel(GN1_30AM, c.p, 0, 0));
    EXPECT_EQ(0u, str(d.note).find(str(UserLabels::getCrossHeadSpeedNote(c.speed)) + ", "));
    EXPECT_EQ("NOVADURAN datasheet, Mitsubishi Engineering-Plastics", str(d.getReference()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature(k));
      EXPECT_NEAR(c.y[k], run().value(GN1_30AM, c.p, 0, 0, c.x[k]), 0.002 * c.y[k]) << c.x[k];
    }
    for (int k = 1; k < 3; ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, c.p, T - 1e-9), DataChecker::value(d, c.p, T + 1e-9), 1e-3 * c.y[k]) << T;
    }
  }
  EXPECT_NEAR(135.4, run().value(GN1_30AM, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 0.1);
}

// Its permittivity and dissipation factor at 23 C from the properties
// page, in ln f: the permittivity 4.012 at 100 Hz to 3.504 at 1 GHz, 3.89
// at 1 MHz; the dissipation factor 0.00192 up to 975 Hz, about 0.0139 at
// 1 MHz and 0.00685 at 1 GHz, past its peak.
TEST(PBTsP48_NOVADURAN5010GN1_20AMToNOVADURAN5010GN2_15, Dielectric) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(GN1_30AM, p, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(GN1_30AM, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(GN1_30AM, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_PHYSICALITY), str(d.getReference()));
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e9, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ(str(run().at(GN1_30AM, DK, 0, 0).note), str(run().at(GN1_30AM, DF, 0, 0).note));
  EXPECT_EQ(3, run().at(GN1_30AM, DK, 0, 0).getNumOfEqu());
  EXPECT_EQ(4, run().at(GN1_30AM, DF, 0, 0).getNumOfEqu());
  auto v = [](int p, double f) { return run().value(GN1_30AM, p, 0, 0, f); };
  struct Point {
    int p;
    double f, value, tolerance;
  };
  for (const Point& q : {Point{DK, 100, 4.012, 1e-3}, Point{DK, 86476, 3.962, 1e-3}, Point{DK, 1e6, 3.89, 1e-3},
                         Point{DK, 4883937, 3.720, 1e-3}, Point{DK, 1e9, 3.504, 1e-3}, Point{DF, 100, 0.00192, 1e-5},
                         Point{DF, 975, 0.00192, 1e-5}, Point{DF, 13711, 0.00340, 2e-5}, Point{DF, 1e6, 0.0139, 1e-4},
                         Point{DF, 4113771, 0.00955, 5e-5}, Point{DF, 1e9, 0.00685, 5e-5}}) {
    EXPECT_NEAR(q.value, v(q.p, q.f), q.tolerance) << q.p << " at " << q.f;
  }
  EXPECT_GT(v(DF, 4113771), v(DF, 1e9));
}

}  // namespace
