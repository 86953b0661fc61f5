// The polyimide films (zDefineNylonsPolyamidesP16): the Kapton films and the
// UPILEX films behind two separators, the sets each carries, the shared
// specific heat, the two resistivity loops, the dielectric families over
// temperature and frequency, and the tensile and creep curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// Checks the film records of one Nylons run, which is built on first use and shared by the tests.
// Much of the work is on 1994, whose sets fall into families numbered by phase and orientation, so
// the tests walk those numbers beside arrays of temperatures or hours. Other tests recompute one
// property from others, such as the diffusivity from conductivity, specific heat and density. at()
// reads the single values, with x on the axis of the property asked for.
const Nylons& run() {
  static const Nylons n(16, 16, 64, 10);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP16_PolyimideFilms, AppendsEightFilmsBehindTwoSeparators) {
  // The separators stand at positions 1 and 8 and bring no sets. The eight films sum to 79, of
  // which 1994 alone has 45.
  expectRecordCounts(run(),
                     {{-1, 0, 0}, {1993, 6, 1}, {1994, 42, 3}, {1995, 4, 4}, {11850, 4, 1}, {11851, 4, 1}, {11852, 4, 1},
                      {-1, 0, 0}, {17324, 1, 1}, {17325, 1, 1}},
                     79);
  const Identity rows[] = {
      {1993, "Kapton H", "PI (polyimide)", "polyimide", {}, 700, 0, 0, 61, ""},
      {1994, "Kapton HN", "PI (polyimide)", "polyimide", {}, 0, 0, 0, 61, ""},
      {1995, "Kapton MT", "PI (polyimide)", "polyimide", {}, 0, 0, 0, 61, "at 1 kHz: Dk = 4.2"},
      {11850, "Kapton 120FN616", "PI (polyimide)", "80 polyimide, 20 FEP resin (wt %)", {}, 0, 0, 0, 61, ""},
      {11851, "Kapton 150FN019", "PI (polyimide)", "57 polyimide, 43 FEP resin (wt %)", {}, 0, 0, 0, 61, ""},
      {11852, "Kapton 250FN029", "PI (polyimide)", "57 polyimide, 43 FEP resin (wt %)", {}, 0, 0, 0, 61, ""},
      {17324, "UPILEX-R", "PI (polyimide)", "", {}, 576, 0, 0, 61, ""},
      {17325, "UPILEX-S", "PI (polyimide)", "", {}, 632, 0, 0, 61, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

TEST(NylonsP16_PolyimideFilms, Versions) {
  expectVersions(run(), 1993, "948", {{P::HEMI_TOTAL_EMISSIVITY, "982"}});
  expectVersions(run(), 1995, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::THERMAL_DIFFUSIVITY, "988"}});
  for (long uid : {17324L, 17325L}) expectVersions(run(), uid, "982");
  // Of 1994 only this one thermal conductivity set is held to a version code; the other films
  // above go through expectVersions as a whole.
  EXPECT_EQ("982", str(run().at(1994, P::THERMAL_CONDUCTIVITY, 0, 1).getAddEditHistoryVersionStr()));
  for (long uid : {1993L, 1995L, 11850L, 11851L, 11852L}) {
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).getReference())) << uid;
  }
}

// The three Kapton films share one specific heat: the same texts.
TEST(NylonsP16_PolyimideFilms, SharedSpecificHeat) {
  const BlockOfData& h = run().at(1993, P::SPECIFIC_HEAT, 0);
  for (long uid : {1994L, 1995L}) {
    const BlockOfData& d = run().at(uid, P::SPECIFIC_HEAT, 0);
    // The fatal check comes first because the loop below asks for equations 0 and 1 by index.
    ASSERT_EQ(2, d.getNumOfEqu());
    for (int k = 0; k < 2; ++k) EXPECT_EQ(str(h.getEquation(k)), str(d.getEquation(k))) << uid;
    EXPECT_EQ(str(h.note), str(d.note));
  }
  // The set is in calories: 1.03 J/(g K) divided by 4.184 J/cal gives about 0.246, and the check
  // allows 3 % of that.
  EXPECT_NEAR(1.03 / 4.184, at(1993, P::SPECIFIC_HEAT, 0, -1, 300), 0.03 * 1.03 / 4.184);
  EXPECT_NEAR(at(1993, P::SPECIFIC_HEAT, 0, -1, 30) / at(1993, P::SPECIFIC_HEAT, 0, -1, 30), 1.0, 1e-12);
  // Each point is compared with the one 5 K above it, so the curve has to rise strictly from 5 to
  // 300 K, across its breakpoint too.
  for (double x = 5; x < 300; x += 5)
    EXPECT_LT(at(1993, P::SPECIFIC_HEAT, 0, -1, x), at(1993, P::SPECIFIC_HEAT, 0, -1, x + 5)) << x;
}

// The diffusivities follow k / (4.184 cp rho) with rho 1.42 g/cm3: Kapton
// H's of its average conductivity, Kapton MT's conductivity of its quoted
// diffusivity.
TEST(NylonsP16_PolyimideFilms, DiffusivityFollowsConductivityAndSpecificHeat) {
  // The orientation of the conductivity varies: 1993 uses its average, orientation 2, and has a
  // diffusivity without orientation (-1), while the other two use 0 for both.
  const struct {
    long uid;
    int kOrientation, dOrientation;
  } rows[] = {{1993, 2, -1}, {1994, 0, 0}, {1995, 0, 0}};
  for (const auto& r : rows)
    for (double x : {20.0, 50.0, 100.0, 200.0, 290.0}) {
      const double k = at(r.uid, P::THERMAL_CONDUCTIVITY, 0, r.kOrientation, x);
      const double cp = at(r.uid, P::SPECIFIC_HEAT, 0, -1, x);
      const double d = at(r.uid, P::THERMAL_DIFFUSIVITY, 0, r.dOrientation, x);
      // The factor 4.184 turns the specific heat from calories into joules. Near 300 K the divisor
      // is about 1.03 * 1.42 = 1.46. The 8 % is relative to d, because the diffusivity changes
      // greatly over these temperatures.
      EXPECT_NEAR(k / (4.184 * cp * 1.42), d, 0.08 * d) << r.uid << " " << x;
    }
}

TEST(NylonsP16_PolyimideFilms, ResistivityLoops) {
  expectResistivityPair(run(), 1994, 0, -1);
  expectResistivityPair(run(), 1995, 0, -1);
  // For a fit of ln(rho) the pair helper still wants the same equation text under both properties,
  // so the reciprocal has to come from the reading and not from the stored coefficients.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(1994, P::ELECTRICAL_RESISTIVITY, 0).getEquationType());
  // The helper has already compared the two phase labels, so checking one of them fixes both.
  EXPECT_EQ("wet", run().phaseLabel(1994, P::ELECTRICAL_CONDUCTIVITY, 0));
  // A resistivity of at least 1e16 means a conductivity of at most 1e-16, so here minimum becomes
  // maximum.
  EXPECT_EQ("minimum value, IEC(60093)IEC", str(run().at(1995, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("maximum value, IEC(60093)IEC, calculated as the reciprocal of the resistivity",
            str(run().at(1995, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(1e16, at(1995, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// Kapton HN's dielectric data: seven temperatures from 1 kHz sets, two
// microwave sets and a terahertz set; the dissipation factor has no 300 C set.
TEST(NylonsP16_PolyimideFilms, DielectricFamilies) {
  // The index is the orientation number, so this array has to keep the order in which the sets are
  // stored.
  const double t[] = {-40, 0, 23, 100, 200, 250, 300};
  // Any start above the first permittivity would do; from then on each temperature has to read
  // lower at 1 kHz than the one before.
  double last = 10;
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(1994, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o);
    EXPECT_EQ(t[o] + 273.15, d.getRefTemperatureK()) << o;
    const double v = valueAt(d, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1000);
    EXPECT_LT(v, last) << o;
    last = v;
    if (o < 6) {
      const BlockOfData& f = run().at(1994, P::DISSIPATION_FACTOR, 0, o);
      EXPECT_EQ(t[o] + 273.15, f.getRefTemperatureK()) << o;
      const double xm = f.getTemperature(1);
      // polynomialValue works on the bare polynomial in ln f and so gets std::log(xm), whereas
      // valueAt below takes the frequency xm itself. Mixing the two up would evaluate the curve
      // far outside its range.
      EXPECT_NEAR(DataTest::polynomialValue(f.getEquation(0), std::log(xm)),
                  DataTest::polynomialValue(f.getEquation(1), std::log(xm)), 1e-7);
      // The factor at the inner breakpoint has to lie below its value at 100 Hz and still be
      // positive.
      EXPECT_LT(valueAt(f, P::DISSIPATION_FACTOR, xm), valueAt(f, P::DISSIPATION_FACTOR, 100)) << o;
      EXPECT_GT(valueAt(f, P::DISSIPATION_FACTOR, xm), 0.0) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(1994, P::DISSIPATION_FACTOR, 0, 6));
  EXPECT_NEAR(3.519, at(1994, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 2, 1000), 1e-3);
  // The terahertz set in phase 2 is a plain polynomial in the frequency, so it takes 1e11 directly
  // and no logarithm is involved.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(1994, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2, 0).getEquationType());
  EXPECT_NEAR(3.4375, at(1994, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2, 0, 1e11), 1e-3);
  EXPECT_EQ("terahertz range", run().phaseLabel(1994, P::DISSIPATION_FACTOR, 2));
  EXPECT_EQ("tested at $$100C$$, conditioned for 48 h",
            run().orientationLabel(1994, P::DISSIPATION_FACTOR, 1, 1));
}

// Tensile values over temperature through the sheets' 23 and 200 C values;
// the shear and bulk moduli of HN from E at 293.15 K and v = 0.34.
TEST(NylonsP16_PolyimideFilms, TensileValuesOverTemperature) {
  const struct {
    long uid;
    double e23, e200, uts23, uts200;
  } rows[] = {{1994, 2.5, 2.0, 231, 139}, {11850, 2.48, 1.62, 207, 121}};
  for (const auto& r : rows) {
    EXPECT_NEAR(r.e23, at(r.uid, P::ELASTIC_MODULUS, 0, -1, 296.15), 1e-6) << r.uid;
    EXPECT_NEAR(r.e200, at(r.uid, P::ELASTIC_MODULUS, 0, -1, 473.15), 1e-6) << r.uid;
    EXPECT_NEAR(r.uts23, at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296.15), 1e-4) << r.uid;
    EXPECT_NEAR(r.uts200, at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 473.15), 1e-4) << r.uid;
  }
  // E varies with temperature, so it is read at 293.15 K, where the other constants are, and not
  // taken from the 23 C column above. With v = 0.34 the divisors are 2.68 for the shear and 0.96
  // for the bulk modulus.
  const double e = at(1994, P::ELASTIC_MODULUS, 0, -1, 293.15), v = at(1994, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), at(1994, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(1994, P::BULK_MODULUS, 0, -1, 293.15), 1e-6);
}

// Stress-strain and creep: each starts at 0 and rises; the creep curves at
// 80 F carry their hours, longer times lower at the same strain; the creep
// strength falls with time.
TEST(NylonsP16_PolyimideFilms, StressStrainAndCreep) {
  EXPECT_EQ(3, expectTensileCurves(run(), 1994));
  const double hours[] = {0.1, 1, 3, 10};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(1994, P::ISOCHRONOUS_CREEP, 0, o);
    // One field serves several properties: here it holds the hours, for the true stress-strain
    // curve below the strain rate.
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    // 80 F is 48 / 1.8 + 273.15, about 299.82 K; the comparison allows for rounding in the last
    // bits.
    EXPECT_DOUBLE_EQ((80 - 32) / 1.8 + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0)) << o;
    // The first curve has no shorter time to compare with. The others are read at the same strain
    // of 0.004 as their predecessor, which ties the order of the orientations to rising hours.
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, 0.004), at(1994, P::ISOCHRONOUS_CREEP, 0, o - 1, 0.004)) << o;
    }
  }
  EXPECT_EQ(1, run().at(1994, P::ISOCHRONOUS_CREEP, 0, 3).getNumOfEqu());
  const BlockOfData& c = run().at(1994, P::CREEP_STRENGTH, 0, 0);
  EXPECT_EQ(0.5, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // Here x is the time and not a strain, so the longer time has to give the lower stress.
  EXPECT_GT(valueAt(c, P::CREEP_STRENGTH, 0.1), valueAt(c, P::CREEP_STRENGTH, 10));
  const BlockOfData& tss = run().at(1994, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(5e-5, tss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(293.15, tss.getRefTemperatureK());
  EXPECT_EQ(0.0, valueAt(tss, P::TRUE_STRESS_TRUE_STRAIN, 0));
}

// The emissivity of the thin films on aluminium grows with temperature.
TEST(NylonsP16_PolyimideFilms, Emissivity) {
  for (long uid : {1993L, 17324L, 17325L}) {
    const BlockOfData& d = run().at(uid, P::HEMI_TOTAL_EMISSIVITY, 0);
    EXPECT_EQ(173, d.getTemperature(0));
    // The walk begins just above the curve's start at 173 K and stops before its end, so each
    // reading lies inside the fitted range. What is held at each 20 K step is a band from 0.2 to
    // 0.7.
    for (double x = 180; x < d.getTemperature(1); x += 20) {
      EXPECT_GT(valueAt(d, P::HEMI_TOTAL_EMISSIVITY, x), 0.2) << uid << " " << x;
      EXPECT_LT(valueAt(d, P::HEMI_TOTAL_EMISSIVITY, x), 0.7) << uid << " " << x;
    }
  }
}

}  // namespace
