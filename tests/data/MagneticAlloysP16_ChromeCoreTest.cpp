// The 430FR solenoid stainless steel, the chrome-core grades 8 to 13-XP and
// Chrome Core 18-FM (zDefineMagneticAlloysP16): the eight records, the
// values the grades share and the release codes that tell them apart, the
// specific heats converted from J/(g-K), the expansion blocks, the 430 data
// the two 430 solenoid grades hold alike and the DC magnetisation groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // Built on the first call and shared by the tests that use it, so they must only read from it.
  // The eight records start at 330, clear of the range at 350 used below and of the 310 used by
  // the tests of the class before.
  static const MagneticAlloys run(16, 16, 330, 8);
  return run;
}

// With the class before it, for the data the 430F and 430FR grades share.
const MagneticAlloys& withP15() {
  // Fourteen is the six records of the class before, its separator included, plus the eight of
  // this one. A record added to either class changes this count and moves the end of the range.
  static const MagneticAlloys run(15, 16, 350, 14);
  return run;
}

// Lookups go by these ids and not by position, so 13-XP's much higher number does no harm. 430F
// belongs to the class before: ask withP15() for it, not m().
constexpr long SS430FR = 1653, CC8 = 1654, CC8FM = 1655, CC12 = 1656, CC12FM = 1657, CC13FM = 1658, CC13XP = 11731,
               SS18FM = 3109, SS430F = 1652;

TEST(MagneticAlloysP16_ChromeCore, AppendsEightMaterials) {
  // The end is one past the last record. All eight places are materials here, with no separator
  // among them, which is why the designation loop below can run over records 0 to 7 without a gap.
  EXPECT_EQ(m().start() + 8, m().end());
  // A plain grade and its free-machining twin share one Curie point, so each text is written once:
  // 1382 F is 750 C for the 8 % grades and 1346 F is 730 C for the 12 % grades.
  const char *cc8 = "Curie point near $$1382F$$", *cc12 = "Curie point near $$1346F$$";
  expectIdentityRows(
      m(),
      {
          {SS430FR, "Carpenter Stainless Type 430FR solenoid quality", "magnetic", "Fe",
           "bal. Fe, (17.25-18.25) Cr, (1-1.5) Si, (0.25-0.4) S, 0.6 Ni max, 0.8 Mn max, 0.5 Mo max, 0.03 P, 0.06 C "
           "max (wt %)",
           "", "Curie point near $$1220F$$", 19, 5},
          {CC8, "Chrome core 8", "magnetic", "Fe",
           "bal. Fe, (7.5-8.5) Cr, (0.3-0.7) Si, (0.2-0.7) Mn, (0.2-0.5) Mo, 0.03 P, 0.03 S max, 0.03 C max (wt %)", "",
           cc8, 4, 7},
          {CC8FM, "Chrome core 8-FM", "magnetic", "Fe",
           "bal. Fe, (7.5-8.5) Cr, (0.3-0.7) Si, (0.2-0.7) Mn, (0.2-0.5) Mo, 0.03 P, (0.2-0.4) S, 0.03 C max (wt %)",
           "", cc8, 8, 7},
          {CC12, "Chrome core 12", "magnetic", "Fe",
           "bal. Fe, (11.5-12.5) Cr, (0.3-0.7) Si, (0.2-0.7) Mn, (0.2-0.5) Mo, 0.03 P, 0.03 S max, 0.03 C max (wt %)",
           "", cc12, 5, 7},
          {CC12FM, "Chrome core 12-FM", "magnetic", "Fe",
           "bal. Fe, (11.5-12.5) Cr, (0.3-0.7) Si, (0.2-0.7) Mn, (0.2-0.5) Mo, 0.03 P, (0.2-0.4) S, 0.03 C max (wt "
           "%)",
           "", cc12, 9, 7},
          {CC13FM, "Chrome core 13-FM", "magnetic", "Fe",
           "bal. Fe, (12.5-13.5) Cr, (1.2-1.8) Si, (0.5-1.25) Mn, (0.2-0.5) Mo, 0.03 P, (0.2-0.4) S, 0.03 C max (wt "
           "%)",
           "", "", 9, 3},
          {CC13XP, "Chrome core 13-XP", "magnetic", "Fe",
           "bal. Fe, (12.5-13.5) Cr, (1.2-1.8) Si, 0.5 Mn max, (0.5-1) V, (0.5-1) Mo, 0.03 P, (0.2-0.4) S, 0.03 C max "
           "(wt %)",
           "", "", 9, 3},
          {SS18FM, "Chrome Core 18-FM Solenoid Quality Stainless", "magnetic", "Fe",
           "bal. Fe, 17.5 Cr, 1.75 Mo, 0.9 Si, 0.4 Mn, 0.3 S, 0.25 Nb, 0.2 Ni, 0.02 P, 0.01 C (wt %)", "",
           "Curie point near $$1220F$$", 4, 9},
      });
  // No grade of the class has a designation.
  for (int i = 0; i < 8; ++i)
    for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
      EXPECT_EQ("", str(m().record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)));
}

TEST(MagneticAlloysP16_ChromeCore, PairsShareTheirValuesButNotTheirReleases) {
  // Each plain grade and its free-machining twin hold the same single values
  // and expansion; the 13-XP grade takes 13-FM's expansion and modulus (and
  // has magnetic curves of its own).
  const std::pair<long, long> twins[] = {{CC8, CC8FM}, {CC12, CC12FM}, {CC13FM, CC13XP}};
  // The walk covers the sets of the first grade and looks each up in the second, so the second may
  // hold more. That is needed for 8-FM and 12-FM, which have magnetisation curves where the plain
  // grades have none.
  for (const auto& t : twins) {
    SCOPED_TRACE(testing::Message() << t.first << " and " << t.second);
    DataTest::forEachDataSet(m().byId(t.first), [&](int p, int q, int o, const BlockOfData& d) {
      // Resistivity is left out because it may differ within a pair: 7.8e-7 for 13-FM against
      // 8.1e-7 for 13-XP. Sets at orientation level (o of 0 or more) are left out too, as the
      // magnetic curves sit there and 13-XP has its own.
      if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY || o >= 0) return;
      const BlockOfData* twin = m().find(t.second, p, q, o);
      // A missing twin must stop here, before the pointer is used. The assertion leaves only the
      // lambda, so the walk goes on with the next set.
      ASSERT_NE(nullptr, twin) << p;
      // Only the curves have to match. The modulus of Chrome core 8 is release 974 and that of
      // 8-FM is 948, so the releases are compared separately below.
      EXPECT_TRUE(sameCurve(d, *twin)) << p;
    });
  }
  // The 8 % and 12 % grades share their strength, elongation and modulus.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS})
    EXPECT_TRUE(sameCurve(m().at(CC8, p, 0), m().at(CC12FM, p, 0))) << p;
  // The columns are the releases of the modulus, the specific heat and the resistivity. 8-FM is
  // the mixed case: its specific heat is 974 like the plain grade's, while the other two are 948.
  const struct {
    long uid;
    const char *e, *cp, *rho;
  } releases[] = {{CC8, "974", "974", "974"},
                  {CC8FM, "948", "974", "948"},
                  {CC12, "974", "974", "974"},
                  {CC12FM, "948", "948", "948"}};
  for (const auto& r : releases) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.e, str(m().at(r.uid, P::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.cp, str(m().at(r.uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
    // Conductivity is the reciprocal twin of resistivity and has to carry the same release, so one
    // column serves both.
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(r.rho, str(m().at(r.uid, p, 0).getAddEditHistoryVersionStr()));
    // The bar values are release 974 in all four grades, even where the modulus is 948, and so
    // need no column.
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
      EXPECT_EQ("974", str(m().at(r.uid, p, 0).getAddEditHistoryVersionStr()));
  }
  // One melt emissivity, of a 12 % chromium lot, for four grades.
  const BlockOfData& ne = m().at(CC12, P::NORMAL_TOTAL_EMISSIVITY, 1);
  for (long uid : {CC12FM, CC13FM, CC13XP}) EXPECT_TRUE(sameCurve(ne, m().at(uid, P::NORMAL_TOTAL_EMISSIVITY, 1)));
  EXPECT_EQ("976", str(ne.getAddEditHistoryVersionStr()));
  EXPECT_EQ("liquid", m().phaseLabel(CC13XP, P::NORMAL_TOTAL_EMISSIVITY, 1));
  EXPECT_NEAR(0.557, DataTest::curveValue(ne, 1783), 0.001);
  EXPECT_NEAR(0.667, DataTest::curveValue(ne, 1922), 0.001);
  // find() gives a null pointer for an absent set, so it is used where absence is the expected
  // result; at() is used where the set has to exist.
  EXPECT_EQ(nullptr, m().find(CC8, P::NORMAL_TOTAL_EMISSIVITY, 1));
}

TEST(MagneticAlloysP16_ChromeCore, SingleValuesAndTheirConversions) {
  // Specific heats in cal/(g-K), two of them converted from J/(g-K) at load.
  EXPECT_EQ(0.09918738, DataTest::curveValue(m().at(CC8, P::SPECIFIC_HEAT, 0), 293.15));
  // (a single value is stored with nine significant digits).
  EXPECT_NEAR(0.10492351816443594, DataTest::curveValue(m().at(CC12FM, P::SPECIFIC_HEAT, 0), 293.15), 1e-9);
  // 0.46 J/(g-K) over 4.184 is 0.109942639, and 12-FM's value above is 0.439 over 4.184. Rounding
  // to nine digits shifts a number of this size by at most 5e-10, which the 1e-9 tolerance covers.
  EXPECT_NEAR(0.10994263862332695, DataTest::curveValue(m().at(SS18FM, P::SPECIFIC_HEAT, 0), 293.15), 1e-9);
  const struct {
    long uid;
    double rho;
    const char* reference;
  } rows[] = {{SS430FR, 7.6e-7, "Carpenter Technologies data sheet"},
              {CC8, 4.9e-7, "TT(Magnetic Alloys)TT, Carpenter Specialty Alloys, 12-97/1M (1997)"},
              {CC12FM, 5.7e-7, "TT(Magnetic Alloys)TT, Carpenter Specialty Alloys, 12-97/1M (1997)"},
              {CC13FM, 7.8e-7, "Carpenter Technologies data sheet"},
              {CC13XP, 8.1e-7, "Carpenter Technologies data sheet"},
              {SS18FM, 7.5e-7, "Carpenter Technologies data sheet"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0);
    FeAlloysTest::expectTwin(rho, m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(r.rho, DataTest::curveValue(rho, 293.15));
    EXPECT_EQ(r.reference, str(rho.getReference()));
  }
  // 1 / 7.6e-7 is 1.3158e6, about 200 below the rounded figure here and well inside the tolerance
  // of 1000.
  EXPECT_NEAR(1.316e6,
              DataChecker::value(m().at(SS430FR, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e3);
  // 430FR's bar values sit at orientation level, 18-FM's by condition.
  EXPECT_EQ(538, DataTest::curveValue(m().at(SS430FR, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), 293.15));
  // Without an orientation, find() looks at phase level only and does not fall back to orientation
  // 0, where the value just read is stored.
  EXPECT_EQ(nullptr, m().find(SS430FR, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("stress relieved", m().phaseLabel(SS18FM, P::PERCENT_ELONGATION, 1));
  // The two conditions are separate phases, and the stress relieved bar, phase 1, has the lower
  // elongation: 33 against 35.
  EXPECT_EQ(33, DataTest::curveValue(m().at(SS18FM, P::PERCENT_ELONGATION, 1), 293.15));
  EXPECT_EQ(35, DataTest::curveValue(m().at(SS18FM, P::PERCENT_ELONGATION, 0), 293.15));
  for (long uid : {CC13FM, CC13XP}) {
    EXPECT_EQ(186, DataTest::curveValue(m().at(uid, P::ELASTIC_MODULUS, 0), 293.15));
    EXPECT_EQ(nullptr, m().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
}

TEST(MagneticAlloysP16_ChromeCore, ExpansionBlocks) {
  // Each row gives the temperature range of the expansion curves in kelvin and the density. 430FR
  // starts at 273 K and ends at 1088.71 K like 430F, whose expansion it shares; the other grades
  // start at 293 K.
  const struct {
    long uid;
    double from, to, density;
  } rows[] = {{SS430FR, 273, 1088.71, 7.70}, {CC8, 293, 873.16, 7.77},    {CC8FM, 293, 873.16, 7.77},
              {CC12, 293, 873.16, 7.72},     {CC12FM, 293, 873.16, 7.72}, {CC13FM, 293, 873.16, 7.610},
              {CC13XP, 293, 873.16, 7.610},  {SS18FM, 293, 1255.41, 7.70}};
  for (const auto& r : rows) expectExpansionBlock(m(), r.uid, r.from, r.to, r.density);
  // The mean coefficient approaches the instantaneous one as the temperature nears the reference
  // point, so both curves must give the same number at 293 K.
  for (int p : {P::MTE, P::CTE}) EXPECT_NEAR(1.0774e-5, DataTest::curveValue(m().at(CC13FM, p, 0), 293), 1e-8) << p;
  // The borrowed expansion says in its note where it comes from; 13-FM, which owns the data,
  // carries no such note.
  EXPECT_EQ("data for Chrome core 13-FM", str(m().at(CC13XP, P::MTE, 0).getNote()));
  EXPECT_EQ("", str(m().at(CC13FM, P::MTE, 0).getNote()));
  EXPECT_EQ("interpolated between $$20C$$ and $$323K$$", str(m().at(CC12, P::MTE, 0).getNote()));
}

TEST(MagneticAlloysP16_ChromeCore, The430GradesHoldGrade430sDataAlike) {
  // Both grades must be in one run to be compared, hence withP15(). Changing one of these curves
  // or notes in either class means changing it in the other as well.
  for (int p : {P::DL_L, P::MTE, P::CTE, P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO,
                P::BULK_MODULUS}) {
    const BlockOfData& f = withP15().at(SS430F, p, 0);
    const BlockOfData& fr = withP15().at(SS430FR, p, 0);
    EXPECT_TRUE(sameCurve(f, fr)) << p;
    EXPECT_EQ(str(f.getNote()), str(fr.getNote())) << p;
  }
  // Each has its own density, conductivity and diffusivity.
  EXPECT_FALSE(sameCurve(withP15().at(SS430F, P::DENSITY, 0), withP15().at(SS430FR, P::DENSITY, 0)));
  EXPECT_FALSE(sameCurve(withP15().at(SS430F, P::THERMAL_CONDUCTIVITY, 0, 0),
                         withP15().at(SS430FR, P::THERMAL_CONDUCTIVITY, 0, 0)));
  // Diffusivity is k / (4.184 rho cp), so the shared specific heat does not make it common to both
  // grades. At 293 K the divisor is 4.184 x 7.965 x 0.1096 = 3.65 for 430F, but 3.53 with 430FR's
  // density of 7.70.
  expectDiffusivityFromOwnCurves(m(), SS430FR, 293, 1023.16, 0.02);
}

TEST(MagneticAlloysP16_ChromeCore, DcMagnetisationGroups) {
  // sameFit is false for 8-FM and 13-XP, whose H-B curves use another equation type than their B-H
  // curves. The H-B curve is a fit of its own and not an exact inverse, so each slot has its own
  // tolerance for reading it back.
  const struct {
    long uid;
    int orientation;
    bool sameFit;
    double tolerance;
  } slots[] = {{SS430FR, 0, true, 0.06}, {SS430FR, 1, true, 0.03}, {CC8FM, 0, false, 0.1},
               {CC12FM, 0, true, 0.02},  {CC13FM, 0, true, 0.1},   {CC13XP, 0, false, 0.03}};
  for (const auto& s : slots) {
    const Slot slot = {s.uid, 0, s.orientation, DC};
    expectMagnetisationSlot(m(), slot, "", "", s.sameFit);
    expectHBReadsBHBack(m(), slot, s.tolerance);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL,
              m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, 0, s.orientation).getEquationType());
  }
  for (long uid : {CC8FM, CC13XP})
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
              m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getEquationType());
  // The source's own curves: 8-FM's H-B curve and 430FR's thinner bar.
  const BlockOfData& hb = m().at(CC8FM, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  // The field grows nearly 200-fold along this curve, from 38.2 to 7433 A/m, so the absolute
  // tolerance is wider at the upper end.
  EXPECT_NEAR(38.2, DataTest::curveValue(hb, 0.0493), 0.1);
  EXPECT_NEAR(80.6, DataTest::curveValue(hb, 0.139), 0.1);
  EXPECT_NEAR(7433, DataTest::curveValue(hb, 1.6222), 2);
  const BlockOfData& bh = m().at(SS430FR, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  EXPECT_NEAR(0.0922, DataTest::curveValue(bh, 79), 1e-4);
  EXPECT_NEAR(1.3246, DataTest::curveValue(bh, 8000), 1e-4);
  // B over mu0 H: the relative permeability at 390 A/m.
  const double mu0 = 4e-7 * M_PI;
  // The permeability set is stored as its B-H curve, so the value read is a flux density: about
  // 0.967 T, which over mu0 x 390 = 4.90e-4 gives 1974.
  EXPECT_NEAR(1974, DataTest::curveValue(m().at(SS430FR, P::RELATIVE_PERMEABILITY, 0, 0), 390) / (mu0 * 390), 2);
  // The thicker 430FR bar needs more field; the chrome cores without
  // magnetic curves have none.
  EXPECT_GT(DataTest::curveValue(bh, 400),
            DataTest::curveValue(m().at(SS430FR, P::MAGNETIC_FLUX_DENSITY_B, 0, 1), 400));
  for (long uid : {CC8, CC12, SS18FM}) EXPECT_EQ(nullptr, m().find(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0)) << uid;
  // This label ties orientation 1 to the thicker bar, which the comparison at 400 A/m above relies
  // on.
  EXPECT_EQ("tested at $$20C$$, diameter > LL(0.625 inch)LL",
            m().orientationLabel(SS430FR, P::MAGNETIC_FIELD_INTENSITY_H, 0, 1));
}

}  // namespace
