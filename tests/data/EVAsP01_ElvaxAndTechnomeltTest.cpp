// The Elvax grades 560 to 750 and the TECHNOMELT hot melts based on EVA
// (zDefineEVAsP01), the last class of the EVA list box: records, the
// separator and counts; the Elvax curves through the sheet's values; the
// hot melts' glass transitions, values converted from psi, resistivity
// pairs and melt viscosities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/EVAsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesAdhesives.h"

namespace {

using namespace EVAsTest;

// The Elvax IDs run on from 969, the last of the preceding class. Those of the hot melts follow no
// list order, so RECORDS alone fixes the sequence.
constexpr long E560 = 970, E660 = 971, E670 = 972, E750 = 973, T1X = 11396, T232 = 11397, T236 = 11398, T740 = 11081,
               T1942 = 11400, T4046 = 11082, COOLMELT = 11083, QUICKPAC = 11076;
constexpr int VISC = P::VISCOSITY;

// Class 1 with 13 records: four Elvax grades, one separator and eight hot melts. The count must
// agree with the rows of RECORDS.
const Run& run() { return classRun(1, 13); }

// Lets the rows give glass transitions in Celsius: k(-21) is 252.15 K. A plain 0 in a row means no
// value and must not become k(0), which would be 273.15.
double k(double c) { return TempConversion::convertCtoK(c); }

// clang-format off
const Record RECORDS[] = {
    {E560,     "Elvax 560 (15% VA, 2.5 MI)", 0,      0, 0, 3, 1},
    {E660,     "Elvax 660 (12% VA, 2.5 MI)", 0,      0, 0, 3, 1},
    {E670,     "Elvax 670 (12% VA, 0.3 MI)", 0,      0, 0, 3, 1},
    {E750,     "Elvax 750 (9% VA, 7 MI)",    0,      0, 0, 3, 1},
    {-1,       "-----",                      0,      0, 0, 0, 0},
    {T1X,      "TECHNOMELT 1X",              k(-21), 0, 0, 1, 6},
    {T232,     "TECHNOMELT 232",             k(-22), 0, 0, 1, 2},
    {T236,     "TECHNOMELT 236",             k(-22), 0, 0, 1, 3},
    {T740,     "TECHNOMELT 740",             k(-25), 0, 0, 1, 3},
    {T1942,    "TECHNOMELT 1942",            k(7),   0, 0, 1, 6},
    {T4046,    "TECHNOMELT 4046",            k(-46), 0, 0, 1, 3},
    {COOLMELT, "TECHNOMELT COOLMELT",        k(19),  0, 0, 1, 3},
    {QUICKPAC, "TECHNOMELT QUICKPAC",        0,      0, 0, 1, 3},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(EVAsP01_ElvaxAndTechnomelt, AppendsTheGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  // These two hot melts carry no other names, whereas 1X lists its Loctite ones, so an empty text
  // is expected data here.
  EXPECT_EQ("", text(run().byId(T232).getOtherNames()));
  EXPECT_EQ("", text(run().byId(T236).getOtherNames()));
  EXPECT_EQ("Loctite hysol 1X Loctite HYS 1X PLTS", text(run().byId(T1X).getOtherNames()));
  // The DS( )DS marks are part of the stored text and are compared literally, as is the rest of
  // the note.
  EXPECT_EQ("hot melt adhesive, breakdown strength > DS(51.2 kV/mm)DS, Dk = 2.6, Df = 0.005",
            text(run().byId(T1X).getMaterialNote()));
  EXPECT_EQ("hot melt adhesive, breakdown strength > DS(43.3 kV/mm)DS, Dk = 2.9, Df = 0.026",
            text(run().byId(T1942).getMaterialNote()));
  // The hot melts start after the separator at index 4. Their composition is this short text
  // alone, which still holds the "EVA" that expectRecords looks for.
  for (int i = 5; i < 13; ++i) EXPECT_EQ("EVA based", text(run().record(i).getComposition())) << i;
  // The third field is the phase: viscosity is filed under phase 1, the other properties under 0.
  // The hot melts' tensile strength has no orientation and ends in -1, while the Elvax strengths
  // use orientation 0.
  EXPECT_EQ("11396|26|1|-1", text(run().at(T1X, VISC, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("11396|5|0|-1", text(run().at(T1X, P::ULTIMATE_TENSILE_STRENGTH, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("11396|29|0|0", text(run().at(T1X, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
  // A separator must hold no data sets at all.
  EXPECT_EQ(0, DataTest::countDataSets(run().record(4)));
}

// The curves must meet the tabulated values to within 0.1 % at three temperatures; the notes are
// then checked on Elvax 750 alone.
TEST(EVAsP01_ElvaxAndTechnomelt, ElvaxCurvesThroughTheSheetValues) {
  // The three entries of each array belong to 253, 296 and 322 K in turn, so their order must
  // match ts.
  const struct {
    long uid;
    double fm[3], uts[3], el[3];
  } grades[] = {{E560, {0.503, 0.110, 0.053}, {32, 19, 12}, {500, 650, 750}},
                {E660, {0.317, 0.070, 0.031}, {32, 18, 8.3}, {500, 750, 800}},
                {E670, {0.365, 0.077, 0.034}, {38, 23, 13}, {500, 700, 800}},
                {E750, {0.361, 0.083, 0.045}, {20, 14, 9}, {500, 600, 600}}};
  const double ts[] = {253, 296, 322};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int i = 0; i < 3; ++i) {
      // A relative tolerance suits values from 0.031 to 800 alike: 0.503 may differ by 0.000503,
      // 800 by 0.8.
      EXPECT_NEAR(g.fm[i], run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, ts[i]), 1e-3 * g.fm[i]) << ts[i];
      EXPECT_NEAR(g.uts[i], run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, ts[i]), 1e-3 * g.uts[i]) << ts[i];
      EXPECT_NEAR(g.el[i], run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, ts[i]), 1e-3 * g.el[i]) << ts[i];
    }
  }
  // The three notes of one grade end differently: the modulus after the melt index, the strength
  // with the company and the elongation with "at break".
  EXPECT_EQ("ASTM D 790, melt index of 7 dg/min", text(run().at(E750, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ("ASTM D 638, type IV, 51 mm/min cross-head speed, melt index of 7 dg/min, DuPont",
            text(run().at(E750, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ("ASTM D 638, type IV, 51 mm/min cross-head speed, melt index of 7 dg/min, at break",
            text(run().at(E750, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ("ASTM D638, 51 mm/min", run().phaseLabel(E750, P::PERCENT_ELONGATION, 0));
}

// The hot melts: the tensile strength from psi, the resistivity pairs and
// surface resistivities of 1X and 1942 under "992".
TEST(EVAsP01_ElvaxAndTechnomelt, HotMeltValues) {
  const std::string sheet = text(ReferencesAdhesives::LOCTITE_HENKEL_DATA_SHEET);
  // Columns are unique ID, tensile strength in psi, elongation and density. An elongation of 0
  // means the hot melt has none, as for 232.
  const double values[][4] = {{T1X, 370, 90, 0.96},     {T232, 150, 0, 0.96},    {T236, 213, 450, 0.99},
                              {T740, 750, 75, 0.96},    {T1942, 250, 500, 0.96}, {T4046, 120, 1400, 0.96},
                              {COOLMELT, 195, 800, 0.99}, {QUICKPAC, 730, 15, 0.98}};
  for (const auto& v : values) {
    const long uid = (long)v[0];
    SCOPED_TRACE(uid);
    EXPECT_NEAR(v[1] * ConstantsForSinglePointData::PSI_TO_MPA, run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
                1e-9);
    // A 0 is not skipped but turned round: the set must then be absent, so adding an elongation to
    // 232 without editing the table fails.
    if (v[2] > 0) EXPECT_EQ(v[2], run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    else EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(v[3], run().value(uid, P::DENSITY, 0, -1, 293.15));
    // Comparing with the flag checks both ways: 1X and 1942 must have both resistivities, and the
    // other hot melts neither.
    const bool electrical = uid == T1X || uid == T1942;
    EXPECT_EQ(electrical, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0) != nullptr);
    EXPECT_EQ(electrical, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0) != nullptr);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(sheet, text(d.getReference())) << p;
      // The version text depends on the property, not the grade: surface resistivity has "992",
      // while the volume resistivity of the same hot melt keeps "948".
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", text(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  // Written as a number so that the conversion factor itself is pinned: 730 psi times 0.006895 is
  // 5.03335 MPa. The loop above uses the constant on its expected side and would follow a change
  // to it.
  EXPECT_NEAR(5.03335, run().value(QUICKPAC, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_EQ("", text(run().at(QUICKPAC, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  EXPECT_EQ("ASTM(D638)ASTM", text(run().at(T1X, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), T1X, 2.3e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), T1942, 2.8e14, -1);
  EXPECT_EQ("", text(run().at(T1X, P::ELECTRICAL_RESISTIVITY, 0).note));
  // The conductivity is derived from the resistivity and says so in its note, while the
  // resistivity, taken from the sheet, has an empty one.
  EXPECT_EQ(text(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), text(run().at(T1X, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(1.1e16, run().value(T1X, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(8.9e15, run().value(T1942, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The melt viscosities in the liquid phase: continuous, falling from the
// first breakpoint to the last (1X rising again above 494 K, as its sheet
// gives it).
TEST(EVAsP01_ElvaxAndTechnomelt, MeltViscosities) {
  // Columns are unique ID, first and last breakpoint in kelvin, and the viscosity at each. The
  // ranges differ by product, so each row brings its own.
  const double ends[][5] = {{T1X, 422, 505, 5.02, 0.595},      {T232, 422, 505, 26.3, 2.89},
                            {T236, 394, 477.61, 49.8, 5.49},   {T740, 422, 505, 20.2, 1.60},
                            {T1942, 422, 505, 9.08, 0.690},    {T4046, 422, 505, 49.1, 5.24},
                            {COOLMELT, 380, 435, 14.2, 1.94},  {QUICKPAC, 435, 505, 10.2, 1.80}};
  for (const auto& e : ends) {
    const long uid = (long)e[0];
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, VISC, 1);
    EXPECT_EQ(text(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, VISC, 1));
    EXPECT_EQ(nullptr, run().find(uid, VISC, 0));
    EXPECT_EQ("ASTM(D3236)ASTM", text(d.note));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    // The number of equations is read from the set instead of being fixed, and breakpoint n closes
    // the last one.
    const int n = d.getNumOfEqu();
    EXPECT_EQ(e[1], d.getTemperature(0));
    EXPECT_EQ(e[2], d.getTemperature(n));
    // The table gives three figures, and rounding to three can shift a value by up to 0.5 %, so
    // 0.6 % leaves room for it: 5.02 may be off by 0.03.
    EXPECT_NEAR(e[3], run().value(uid, VISC, 1, -1, e[1]), 0.006 * e[3]);
    EXPECT_NEAR(e[4], run().value(uid, VISC, 1, -1, e[2]), 0.006 * e[4]);
    // Checks the inner joints only; a set with a single equation has none and skips the loop.
    for (int s = 1; s < n; ++s) {
      const double x = d.getTemperature(s), left = DataTest::polynomialValue(d.getEquation(s - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(s), x), 1e-5 * left) << s;
    }
    // Only the two ends are compared, so 1X passes despite its late rise: 5.02 at 422 K against
    // 0.595 at 505 K.
    EXPECT_GT(run().value(uid, VISC, 1, -1, e[1]), run().value(uid, VISC, 1, -1, e[2]));
  }
  // Pins the low point of 1X, about 0.564 at 494 K, below the 0.595 at its last breakpoint.
  // Smoothing the curve into a steady fall would break the next check.
  EXPECT_NEAR(0.564, run().value(T1X, VISC, 1, -1, 494), 0.005);
  EXPECT_LT(run().value(T1X, VISC, 1, -1, 494), run().value(T1X, VISC, 1, -1, 505));
}

}  // namespace
