// Alpha alumina (zDefineSimpleOxidesP01): the record, where each of its
// non-dielectric sets lies, the resistivity-conductivity pair, the creep
// sets' measured points and the relations the derived sets keep.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Checks the alpha alumina record of the loaded catalogue against tables of expected values and
// against relations recomputed from its curves. The tests fetch the same loaded result through
// run(), address a data set by property, phase and orientation, and evaluate it through value().
// The placement table pins down where each non-dielectric set lies and what range it covers, and
// the later tests rely on those places when they compare sets with each other. The creep test goes
// further and refits the stored line from the raw points kept beside it. The tests only read the
// shared result, so their order does not matter.
constexpr long UID = 2648;
const Oxides& run() { return alphaAlumina(); }
// An orientation of -1 addresses a set stored directly on the phase, while 0 and up address an
// orientation slot. The property is passed to valueAt as well as to the lookup because two sets
// with one stored curve can still evaluate differently, as the resistivity and conductivity do.
double value(int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(UID, p, phase, o), p, x); }

TEST(SimpleOxidesP01_AlphaAlumina, AppendsOneRecord) {
  // The end index is one past the last record, so start + 1 means exactly one record was appended,
  // and the slot at end itself must still carry the unused ID -1.
  EXPECT_EQ(run().start() + 1, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  // The element pairs hold a zero-based element index, which is the atomic number less one, and an
  // atom count: {12, 2} is two aluminum atoms (13 - 1) and {7, 3} three oxygen atoms (8 - 1).
  expectIdentity(run().record(0), {UID, "CC(Al2O3)CC (alpha)", "aluminum oxide", "aluminum oxide alumina", "Al O",
                                   {{12, 2}, {7, 3}}, 2327});
  // The total splits into 31 permittivity sets, 31 dissipation factor sets and the 56 sets listed
  // by place in the next test: 31 + 31 + 56 = 118. Adding a set to the record means changing this
  // total and the matching part.
  EXPECT_EQ(118, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ(31, countSets(run().record(0), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY).curves);
  EXPECT_EQ(31, countSets(run().record(0), P::DISSIPATION_FACTOR).curves);
}

// Every set but the dielectric ones: its place, segments, fit type,
// reference temperature and range.
TEST(SimpleOxidesP01_AlphaAlumina, SetsByPlace) {
  // An orientation of -1 marks a set held at phase level. The range columns are in the units of
  // the set's own independent variable, so they are kelvin for most rows but wavelengths for the
  // optical rows and creep rates for the creep rows. A refT of 0 stands for a set that has no
  // reference temperature.
  const struct {
    int property, phase, orientation, segments;
    E::EquationFitTypes fit;
    double refT, lo, hi;
  } rows[] = {
      {P::DL_L, 0, 0, 2, E::POLYNOMINAL, 293, 20, 2000},
      {P::DL_L, 0, 1, 2, E::POLYNOMINAL, 293, 70, 2300},
      {P::DL_L, 0, 2, 2, E::POLYNOMINAL, 293, 70, 2300},
      {P::MTE, 0, 0, 2, E::POLYNOMINAL, 293, 20, 2000},
      {P::MTE, 0, 1, 1, E::POLYNOMINAL, 293, 293, 2300},
      {P::MTE, 0, 2, 1, E::POLYNOMINAL, 293, 293, 2300},
      {P::DENSITY, 0, -1, 2, E::POLYNOMINAL, 0, 20, 2000},
      {P::DENSITY, 1, -1, 1, E::POLYNOMINAL, 0, 1978, 2789.16},
      {P::DL_L, 1, -1, 1, E::POLYNOMINAL, 2327, 1978, 2789.16},
      {P::CTE, 1, -1, 1, E::POLYNOMINAL, 0, 1978, 2789.16},
      {P::MTE, 1, -1, 1, E::POLYNOMINAL, 2327, 1978, 2789.16},
      {P::THERMAL_CONDUCTIVITY, 0, -1, 4, E::POLYNOMINAL, 0, 6, 2073.16},
      {P::HEAT_CAPACITY, 0, -1, 5, E::POLYNOMINAL, 0, 10, 2250},
      {P::SPECIFIC_HEAT, 0, -1, 5, E::POLYNOMINAL, 0, 10, 2250},
      {P::THERMAL_DIFFUSIVITY, 0, -1, 3, E::POLYNOMINAL, 0, 293, 1908.16},
      {P::ELECTRICAL_RESISTIVITY, 0, 0, 1, E::POLYNOMINAL_FIT_OF_LN_Y, 0, 967, 2083.16},
      {P::ELECTRICAL_RESISTIVITY, 0, 1, 1, E::POLYNOMINAL_FIT_OF_LN_Y, 0, 1043, 2003.16},
      {P::ELECTRICAL_RESISTIVITY, 1, 0, 1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, 0, 2423, 2668.15},
      {P::ELECTRICAL_CONDUCTIVITY, 0, 0, 1, E::POLYNOMINAL_FIT_OF_LN_Y, 0, 967, 2083.16},
      {P::ELECTRICAL_CONDUCTIVITY, 0, 1, 1, E::POLYNOMINAL_FIT_OF_LN_Y, 0, 1043, 2003.16},
      {P::ELECTRICAL_CONDUCTIVITY, 1, 0, 1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, 0, 2423, 2668.15},
      {P::VAPOR_PRESSURE, 1, -1, 1, E::POLYNOMINAL_FIT_OF_LN_Y, 0, 2216, 2608.16},
      {P::VISCOSITY, 1, -1, 1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, 0, 2193, 2653.16},
      {P::SURFACE_TENSION, 1, 0, 1, E::POLYNOMINAL, 0, 2413, 3079},
      {P::SURFACE_TENSION, 1, 1, 1, E::POLYNOMINAL, 0, 2017, 3227},
      {P::ELASTIC_MODULUS, 0, 2, 3, E::POLYNOMINAL, 0, 0, 1825},
      {P::ELASTIC_MODULUS, 0, 3, 1, E::POLYNOMINAL, 0, 293, 1473.16},
      {P::ELASTIC_MODULUS, 0, 4, 3, E::POLYNOMINAL, 0, 0, 1825},
      {P::ELASTIC_MODULUS, 0, 0, 3, E::POLYNOMINAL, 0, 0, 1873.16},
      {P::SHEAR_MODULUS, 0, 0, 1, E::POLYNOMINAL, 0, 293, 1400.16},
      {P::POISSONS_RATIO, 0, 0, 1, E::POLYNOMINAL, 0, 293, 1400.16},
      {P::BULK_MODULUS, 0, 0, 1, E::POLYNOMINAL, 0, 293, 1400.16},
      {P::ELASTIC_MODULUS, 0, 1, 1, E::POLYNOMINAL, 0, 293, 1825},
      {P::SHEAR_MODULUS, 0, 1, 1, E::POLYNOMINAL, 0, 293, 1825},
      {P::POISSONS_RATIO, 0, 1, 1, E::POLYNOMINAL, 0, 293, 1825},
      {P::BULK_MODULUS, 0, 1, 1, E::POLYNOMINAL, 0, 293, 1825},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 0, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 1, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 2, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 3, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 4, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 5, 1, E::POLYNOMINAL, 0, 900, 1450},
      {P::NORMAL_TOTAL_EMISSIVITY, 0, 6, 1, E::POLYNOMINAL, 0, 1123, 1593.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 2, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 3, 2, E::POLYNOMINAL, 0, 293, 1373.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 2, E::POLYNOMINAL, 0, 293, 1373.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 4, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 5, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 6, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 2, E::POLYNOMINAL, 0, 293, 1773.16},
      {P::REFRACTIVE_INDEX_VS_WL, 0, -1, 3, E::POLYNOMINAL, 297.15, 265.2, 5577},
      {P::TRANSMISSION_VS_WL, 0, 0, 5, E::POLYNOMINAL, 293.15, 1010, 7100},
      {P::CREEP_RATE, 0, 0, 1, E::POLYNOMINAL_FIT_OF_LN_LN, 1923.15, 9.5e-08, 9.06e-06},
      {P::CREEP_RATE, 0, 1, 1, E::POLYNOMINAL_FIT_OF_LN_LN, 2023.15, 4.55e-07, 9.5e-06},
      {P::CREEP_RATE, 0, 2, 1, E::POLYNOMINAL_FIT_OF_LN_LN, 2123.15, 1.28e-06, 3.66e-05},
  };
  const Material& m = run().byId(UID);
  int counted = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = run().at(UID, r.property, r.phase, r.orientation);
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.fit, d.getEquationType());
    EXPECT_NEAR(r.refT, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(r.lo, d.getTemperature(0));
    // A set of n segments has n + 1 bounds, numbered 0 to n, so the upper end of the range is the
    // bound at index n. For the five-segment heat capacity that is bound 5, at 2250.
    EXPECT_EQ(r.hi, d.getTemperature(d.getNumOfEqu()));
    ++counted;
  }
  // This counts the rows of the table, not the sets of the record. With the next check it closes
  // the list: 56 distinct places were found, and 118 - 62 = 56 non-dielectric sets exist, so a set
  // missing from the table shows up as a mismatch.
  EXPECT_EQ(56, counted);
  EXPECT_EQ(118 - 62, DataTest::countDataSets(m) - countSets(m, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY).curves -
                          countSets(m, P::DISSIPATION_FACTOR).curves);
  // Where the sets stand at phase level and where at orientation level.
  EXPECT_EQ(nullptr, run().find(UID, P::DL_L, 0));
  EXPECT_NE(nullptr, run().find(UID, P::DL_L, 1));
  // The strength sets mix both levels: phase 0 holds only orientation slots, so a lookup without
  // an orientation finds nothing, while the translucent phase 1 holds its set directly.
  EXPECT_EQ(nullptr, run().find(UID, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("translucent", run().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 1));
}

// The slots filled out of index order end up as if filled in order.
TEST(SimpleOxidesP01_AlphaAlumina, OrientationSlotsFilledOutOfOrder) {
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(UID, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()) + " sapphire", run().orientationLabel(UID, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ("sapphire (" + str(PhaseOrientationNames::A_AXIS()) + ")", run().orientationLabel(UID, P::ELASTIC_MODULUS, 0, 2));
  EXPECT_EQ("sapphire (" + str(PhaseOrientationNames::C_AXIS()) + ")", run().orientationLabel(UID, P::ELASTIC_MODULUS, 0, 4));
  EXPECT_EQ(nullptr, run().orientation(UID, P::ELASTIC_MODULUS, 0, 5));
  // Position 0 is required, not mere presence, because "0.397 MPa/s" also contains "397 MPa/s" at
  // position 2. A plain search would accept slot 0's label in slot 3.
  EXPECT_EQ(0u, run().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).find("0.397 MPa/s"));
  EXPECT_EQ(0u, run().orientationLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 3).find("397 MPa/s"));
  EXPECT_EQ(nullptr, run().orientation(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 7));
  // The identifier reads record, property, phase and orientation. It must follow the slot where
  // the set ended up, not the moment at which it was filled.
  EXPECT_EQ("2648|3|0|0", str(run().at(UID, P::ELASTIC_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
}

// One curve stored for the resistivity and the conductivity.
TEST(SimpleOxidesP01_AlphaAlumina, ResistivityAndConductivityShareTheirCurves) {
  // The derived set's note is the source set's note with this suffix, comma included, so the
  // comparison below fails on a changed separator as well as on changed words.
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const int places[][2] = {{0, 0}, {0, 1}, {1, 0}};
  for (const auto& pl : places) {
    SCOPED_TRACE(testing::Message() << "phase " << pl[0] << " orientation " << pl[1]);
    const BlockOfData& r = run().at(UID, P::ELECTRICAL_RESISTIVITY, pl[0], pl[1]);
    const BlockOfData& c = run().at(UID, P::ELECTRICAL_CONDUCTIVITY, pl[0], pl[1]);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    EXPECT_EQ(str(r.note) + reciprocal, str(c.note));
    // Only the conductivity is derived here, so the suffix must be absent from the resistivity's
    // note. This catches a suffix added to a text that both sets use.
    EXPECT_EQ(std::string::npos, str(r.note).find(reciprocal));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
    // Each of these sets has one segment, so bounds 0 and 1 span the whole range and x is its
    // middle: for phase 0, orientation 0 that is (967 + 2083.16) / 2 = 1525.08. The stored curves
    // are equal, so a product of 1 shows that the reciprocal is taken during evaluation, according
    // to the property.
    const double x = 0.5 * (r.getTemperature(0) + r.getTemperature(1));
    EXPECT_NEAR(1.0, value(P::ELECTRICAL_RESISTIVITY, pl[0], pl[1], x) * value(P::ELECTRICAL_CONDUCTIVITY, pl[0], pl[1], x), 1e-9);
  }
  EXPECT_EQ("2648|10|1|0", str(run().at(UID, P::ELECTRICAL_CONDUCTIVITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("994", str(run().at(UID, P::ELECTRICAL_RESISTIVITY, 1, 0).getAddEditHistoryVersionStr()));
}

TEST(SimpleOxidesP01_AlphaAlumina, ExpansionsVanishAtTheirReferenceTemperatures) {
  // The reference temperature differs by phase: the solid expansions count from 293 K and the
  // liquid one from 2327 K, the record's own melting temperature.
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0.0, value(P::DL_L, 0, o, 293), 1e-12) << o;
  EXPECT_NEAR(0.0, value(P::DL_L, 1, -1, 2327), 1e-9);
}

// The derived sets keep their relations to the digits the texts carry.
TEST(SimpleOxidesP01_AlphaAlumina, DerivedSetsKeepTheirRelations) {
  // Length grows by 1 + DL_L and volume by its cube, so the density is the unexpanded value
  // divided by that cube. The tolerance is relative, 2e-4 of 3.9897 or about 8e-4, which leaves
  // room for rounded coefficients.
  for (double x = 20; x <= 2000; x += 37)
    EXPECT_NEAR(3.9897 / std::pow(1 + value(P::DL_L, 0, 0, x), 3), value(P::DENSITY, 0, -1, x), 2e-4 * 3.9897) << x;
  // Multiplying the mean coefficient by x - 293 avoids a division by zero at the first sample,
  // where both sides are 0.
  for (int o = 1; o <= 2; ++o)
    for (double x = 293; x <= 2300; x += 41)
      EXPECT_NEAR(value(P::DL_L, 0, o, x), value(P::MTE, 0, o, x) * (x - 293), 1e-8) << o << " " << x;
  // In the liquid the relation runs the other way, with the expansion derived from the density
  // relative to its value at 2327 K. If the density falls by 3 %, the ratio is 1 / 0.97 = 1.0309
  // and its cube root less 1 gives an expansion of about 0.0102.
  const double rho0 = value(P::DENSITY, 1, -1, 2327);
  for (double x = 1978; x <= 2789.16; x += 23) {
    SCOPED_TRACE(testing::Message() << x << " K");
    const double dll = value(P::DL_L, 1, -1, x);
    EXPECT_NEAR(std::cbrt(rho0 / value(P::DENSITY, 1, -1, x)) - 1, dll, 1e-8);
    EXPECT_NEAR(dll, value(P::MTE, 1, -1, x) * (x - 2327), 1e-8);
    // A central difference over 0.02 K stands in for the derivative. At the first sample it
    // evaluates at 1977.99, just below the range, so it relies on valueAt continuing the curve
    // slightly past its end.
    EXPECT_NEAR((value(P::DL_L, 1, -1, x + 0.01) - value(P::DL_L, 1, -1, x - 0.01)) / 0.02, value(P::CTE, 1, -1, x), 1e-10);
  }
  // Steps of 10 from 10 to 2250 land on both ends of the range and pass through all five segments,
  // so a single segment scaled by another factor than 102.0 is caught.
  for (double x = 10; x <= 2250; x += 10)
    EXPECT_NEAR(102.0, value(P::HEAT_CAPACITY, 0, -1, x) / value(P::SPECIFIC_HEAT, 0, -1, x), 1e-8 * 102.0) << x;
}

// A creep set's range is that of its measured points, and its line the
// least-squares line of ln stress against ln creep rate through them.
TEST(SimpleOxidesP01_AlphaAlumina, CreepSetsCarryTheirMeasuredPoints) {
  const int counts[] = {4, 3, 3};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const Orientation* slot = run().orientation(UID, P::CREEP_RATE, 0, o);
    ASSERT_NE(nullptr, slot);
    // The measured points belong to the orientation slot, not to the data set, so the slot is
    // fetched separately. The ASSERT checks stop the test before a null slot or missing points
    // would be used.
    ASSERT_TRUE(slot->hasRawData());
    const RawData raw = slot->getRawData();
    EXPECT_EQ(counts[o], raw.getNumDataPoints());
    FXArray<double> x, y;
    RawData::getData(raw.getDataPoints(), &x, &y);
    ASSERT_EQ(counts[o], x.no());
    const BlockOfData& d = run().at(UID, P::CREEP_RATE, 0, o);
    // The points must rise in x for the first and last to be the ends of the range, which the loop
    // below checks. getTemperature returns creep rates here.
    EXPECT_EQ(x[0], d.getTemperature(0));
    EXPECT_EQ(x[x.no() - 1], d.getTemperature(1));
    // Running sums for an ordinary least-squares line through the logarithms of the points, with
    // equal weights.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const int n = x.no();
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(i == 0 || x[i] > x[i - 1]) << "points in the order given";
      const double lx = std::log(x[i]), ly = std::log(y[i]);
      sx += lx;
      sy += ly;
      sxx += lx * lx;
      sxy += lx * ly;
      EXPECT_NEAR(y[i], value(P::CREEP_RATE, 0, o, x[i]), 0.07 * y[i]);
    }
    // The denominator is nonzero because the x values are distinct and each set has at least three
    // points.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx), intercept = (sy - slope * sx) / n;
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    // A fit of ln y in ln x with one slope is fixed by two points, so the ends of the range are
    // enough to recover the stored slope without reading the coefficients.
    const double stored = (std::log(value(P::CREEP_RATE, 0, o, hi)) - std::log(value(P::CREEP_RATE, 0, o, lo))) /
                          (std::log(hi) - std::log(lo));
    EXPECT_NEAR(slope, stored, 1e-10 * std::fabs(slope));
    // At x = 1 the logarithm is 0 and only the intercept remains. That x lies far above the
    // measured rates, so this depends on evaluation beyond the range.
    EXPECT_NEAR(intercept, std::log(value(P::CREEP_RATE, 0, o, 1.0)), 1e-11 * std::fabs(intercept));
    // The slots are 100 degrees apart, starting at 1650 Celsius: orientation 2 gives 1650 + 200 +
    // 273.15 = 2123.15 K.
    EXPECT_NEAR(1650 + 100 * o + 273.15, d.getRefTemperatureK(), 1e-9);
  }
}

TEST(SimpleOxidesP01_AlphaAlumina, OpticalSetsAndTheirTestTemperatures) {
  // The label is in Celsius while the stored reference temperature is in kelvin: 24 + 273.15 gives
  // the 297.15 of the placement table. This set lies at phase level, so the label is the phase's
  // own.
  EXPECT_EQ("tested at $$24C$$", run().phaseLabel(UID, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ(nullptr, run().orientation(UID, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_EQ("974", str(run().at(UID, P::REFRACTIVE_INDEX_VS_WL, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("tested at $$20C$$, external transmission", run().orientationLabel(UID, P::TRANSMISSION_VS_WL, 0, 0));
  // Transmission is a fraction, and sampling every 50 across the five segments catches a
  // polynomial that swings below 0 or above 1 between its fitted points.
  for (double wl = 1010; wl <= 7100; wl += 50) {
    const double t = value(P::TRANSMISSION_VS_WL, 0, 0, wl);
    EXPECT_GE(t, 0.0) << wl;
    EXPECT_LE(t, 1.0) << wl;
  }
}

// The notes and versions the source gives: empty notes for the expansion,
// vapour pressure and viscosity, the levitation version code.
TEST(SimpleOxidesP01_AlphaAlumina, NotesAndVersions) {
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ("", str(run().at(UID, P::DL_L, 0, o).note));
    EXPECT_EQ("", str(run().at(UID, P::MTE, 0, o).note));
  }
  EXPECT_EQ("", str(run().at(UID, P::VAPOR_PRESSURE, 1).note));
  EXPECT_EQ("", str(run().at(UID, P::VISCOSITY, 1).note));
  EXPECT_EQ("742 958", str(run().at(UID, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  // The extra code belongs to the four liquid sets only; the solid density keeps the plain default
  // history.
  const std::string v988 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988";
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(v988, str(run().at(UID, p, 1).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(run().at(UID, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  // The lots of one source share one composition text.
  const std::string linde = str(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).getComposition());
  // Without this check the comparisons that follow would also pass if every composition had been
  // left empty.
  EXPECT_FALSE(linde.empty());
  for (int o : {2, 4, 5, 6}) EXPECT_EQ(linde, str(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, o).getComposition())) << o;
  EXPECT_EQ(str(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getComposition()),
            str(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 3).getComposition()));
  EXPECT_EQ("", str(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 1).getComposition()));
  EXPECT_EQ("", str(run().at(UID, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getComposition()));
}

}  // namespace
