// The grades of zDefinePBTsP39, the Crastin T843FR, T845FR and T850FR and
// after a separator NOVADURAN 5010CR2: records and counts, references and
// versions, the resistivities, the values by colour and at their speeds,
// the expansion and density from it, the modulus, strength and elongation
// against temperature, the stress-strain series and the dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long T843FR = 2197, T845FR = 2198, T850FR = 9806, N5010CR2 = 10024;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, E = P::ELASTIC_MODULUS,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, K = P::THERMAL_CONDUCTIVITY, EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(39, 5); }

// clang-format off
const Record RECORDS[] = {
    {T843FR, "Crastin T843FR", 0, 478.15, 20, 25, 6},
    {T845FR, "Crastin T845FR", 0, 478.15, 30, 25, 6},
    {T850FR, "Crastin T850FR", 0, 498.15, 0,  2,  8},
    {-1,     "-----",          0, 0,      0,  0,  0},
    {N5010CR2, "NOVADURAN 5010CR2", 308.15, 497.15, 0, 10, 8},
};
// clang-format on

// The three Crastin grades, of no glass transition, a separator and the
// NOVADURAN grade; T850FR and NOVADURAN 5010CR2 set no filler content.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, AppendsTheGradesAndSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {T843FR, T845FR, T850FR}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, m.getTg()) << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "1.5")) + ", ")) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("toughened, flame retardant, Co-PBT")) << uid;
  }
}

// T843FR cites the resin guide but for its surface resistivity and curves
// against temperature and strain (the design guide); T845FR the design
// guide but for its flexural strengths (the brochure) and expansion and
// density (the resin guide); T850FR the design guide; the dielectric lines
// the electrical-tests report.  The surface resistivity alone carries
// "992".
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {{DK, electricalReport()}, {DF, electricalReport()}};
  std::vector<P31Line::PropertyReference> t843 = dielectric, t845 = dielectric;
  for (int p : {SR, E, UTS, EL, SS}) t843.push_back({p, designGuide()});
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) t845.push_back({p, crastinGuide()});
  t845.push_back({P::FLEXURAL_STRENGTH, dupontBrochure()});
  P31Line::expectReferencesByProperty(run(), T843FR, crastinGuide(), t843);
  P31Line::expectReferencesByProperty(run(), T845FR, designGuide(), t845);
  P31Line::expectReferencesByProperty(run(), T850FR, designGuide(), dielectric);
  for (long uid : {T843FR, T845FR, T850FR}) P23Line::expectVersions(run(), uid);
}

// Surface resistivities 1e14 ohm noted as the resistivity's minimum; the
// volume pairs 1e13 (T843FR) and 1e14 ohm-m of NC010, minimum and maximum
// values, and T850FR's 1e14 under the solid phase with the plain standard.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, Resistivities) {
  auto minimum = [](const char* text) {
    return str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, text));
  };
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  struct Row {
    long uid;
    std::string phase, surfaceNote, volumeNote;
    double volume;
  };
  const Row rows[] = {
      {T843FR, "NC010", minimum("NC010, IEC(60093)IEC"), minimum("IEC(60093)IEC"), 1e13},
      {T845FR, "NC010", minimum("NC010, IEC(60093)IEC"), minimum("IEC(60093)IEC"), 1e14},
      {T850FR, solid, minimum("IEC(60093)IEC"), "IEC(60093)IEC", 1e14},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    for (int p : {SR, RES, COND}) EXPECT_EQ(r.phase, run().phaseLabel(r.uid, p, 0)) << p;
    EXPECT_EQ(r.surfaceNote, str(run().at(r.uid, SR, 0).note));
    EXPECT_EQ(r.volumeNote, str(run().at(r.uid, RES, 0).note));
    EXPECT_NEAR(1e14, run().value(r.uid, SR, 0, -1, 293.15), 1e8);
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
  }
}

// The glass grades' flexural strengths for NC010 and BK851 (the only
// phase 1 of the class) and conductivities under the solid phase; T850FR's
// values at their cross-head speeds and its single density.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, SingleValues) {
  expectColourValues(run(), T843FR, {{P::FLEXURAL_STRENGTH, "BK851", 145, 142}});
  expectColourValues(run(), T845FR, {{P::FLEXURAL_STRENGTH, "BK851", 170, 170}});
  EXPECT_NEAR(0.003, run().value(T843FR, K, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(0.0029, run().value(T845FR, K, 0, -1, 293.15), 1e-12);
  struct Row {
    int p, o;
    std::string phase, orientation;
    double value;
  };
  const Row rows[] = {
      {P::YIELD_STRENGTH, 0, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(5)), 47},
      {EL, 0, "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), str(ConstantsForPlasticsData::AT_BREAK), 25},
      {E, 0, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(1)), 2.4},
      {P::FLEXURAL_STRENGTH, -1, "ISO 178", "", 78},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p);
    EXPECT_TRUE(run().at(T850FR, r.p, 0, r.o).isSinglePointData());
    EXPECT_EQ(r.phase, run().phaseLabel(T850FR, r.p, 0));
    if (r.o >= 0) {
      EXPECT_EQ(r.orientation, run().orientationLabel(T850FR, r.p, 0, r.o));
    }
    EXPECT_NEAR(r.value, run().value(T850FR, r.p, 0, r.o, 293.15), 1e-9 * r.value);
  }
  P23Line::expectSingleDensity(run(), T850FR, 1.4, "");
}

// One mean coefficient per direction from 293 to 328.16 K (DL_L 1.4064e-3,
// 4.5708e-3 and 3.516e-3, and 1.0548e-3, 4.2192e-3 and 3.1644e-3 at its
// end); the densities 1.60 and 1.67 g/cm3 at 293 K along the weighted
// average within 3e-8.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, ExpansionAndDensity) {
  P31Line::expectConstantExpansion(run(), {T843FR, 4e-5, 1.3e-4, 1e-4, 1e-4}, 293, 328.16);
  P31Line::expectConstantExpansion(run(), {T845FR, 3e-5, 1.2e-4, 9e-5, 9e-5}, 293, 328.16);
  const double t843[] = {1.4064e-3, 4.5708e-3, 3.516e-3}, t845[] = {1.0548e-3, 4.2192e-3, 3.1644e-3};
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(t843[o], run().value(T843FR, P::DL_L, 0, o, 328.16), 1e-10) << o;
    EXPECT_NEAR(t845[o], run().value(T845FR, P::DL_L, 0, o, 328.16), 1e-10) << o;
  }
  P31Line::expectDensityAlongWeightedMte(run(), T843FR, 1.60, 1e-7);
  P31Line::expectDensityAlongWeightedMte(run(), T845FR, 1.67, 1e-7);
}

// Modulus and strength in three pieces meeting at their bounds, the values
// at both ends and at the bounds; the elongation at break through its
// three points to 273 K, then a line, 4.37092 and 3.62209 % at 298.16 K.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, CurvesAgainstTemperature) {
  P31Line::expectIso527Curves(run(), T843FR, {{E, 3, 8.06933, 1.19174, 1e-4}, {UTS, 3, 131.752, 26.2387, 5e-3}});
  P31Line::expectIso527Curves(run(), T845FR, {{E, 3, 10.897, 2.9839, 1e-4}, {UTS, 3, 152.157, 23.4372, 5e-3}});
  P31Line::expectCurveValues(run(),
                             {{T843FR, E, 281, 6.95466},
                              {T843FR, E, 317, 3.7416},
                              {T843FR, UTS, 309.2, 69.6723},
                              {T843FR, UTS, 330, 57.874},
                              {T845FR, E, 291, 9.01585},
                              {T845FR, E, 336, 4.97164},
                              {T845FR, UTS, 275, 128.524},
                              {T845FR, UTS, 305, 91.6654},
                              {T843FR, EL, 233, 2.55, 0},
                              {T843FR, EL, 253, 2.52, 0},
                              {T843FR, EL, 273, 2.38, 0},
                              {T843FR, EL, 296, 4.2, 0},
                              {T843FR, EL, 298.16, 4.37092, 0},
                              {T845FR, EL, 233, 2.19, 0},
                              {T845FR, EL, 253, 2.17, 0},
                              {T845FR, EL, 273, 2.2, 0},
                              {T845FR, EL, 296, 3.5, 0},
                              {T845FR, EL, 298.16, 3.62209, 0}},
                             2e-5);
}

// Ten curves each at 5 mm/min, to fracture up to 0 C, the others to 3.5 %
// (T843FR) or 3 % (T845FR); at its break the -40 C curve gives 131.050 and
// 147.499 MPa.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, StressStrainSeries) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  struct Row {
    long uid;
    double common, at40;
    std::vector<double> breaks;
  };
  for (const Row& r :
       {Row{T843FR, 0.035, 131.050, {0.0255, 0.0252, 0.0238}}, Row{T845FR, 0.03, 147.499, {0.0219, 0.0217, 0.022}}}) {
    expectStressStrainAtSpeed(run(), r.uid, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
                              celsius);
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << ", " << o);
      const BlockOfData& d = run().at(r.uid, SS, 0, o);
      const std::string stop = str(o < 3 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                         : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                        label = run().orientationLabel(r.uid, SS, 0, o);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
      EXPECT_NE(std::string::npos, str(d.note).find(stop));
      EXPECT_EQ(o < 3 ? r.breaks[o] : r.common, d.getTemperature(1));
    }
    EXPECT_NEAR(r.at40, run().value(r.uid, SS, 0, 0, r.breaks[0]), 1e-3) << r.uid;
  }
}

// Permittivity lines of one slope: 4.1 to 3.9, 4.2 to 4.0 and 3.4 to 3.2
// from 50 Hz to 1 MHz; dissipation 0.0111, 0.0131 and 0.00107 at 50 Hz,
// 0.017, 0.017 and 0.018 at 1 MHz.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, DielectricLines) {
  P31Line::expectDamDielectrics(run(), T843FR, 4.1, 3.9, 0.0111, 0.017);
  P31Line::expectDamDielectrics(run(), T845FR, 4.2, 4.0, 0.0131, 0.017);
  P31Line::expectDamDielectrics(run(), T850FR, 3.4, 3.2, 0.00107, 0.018);
}

// NOVADURAN 5010CR2: every set from the maker's properties guide, its
// surface resistivity alone "992"; its note ends with the permittivity and
// dissipation factor at 1 MHz; its surface resistivity 3e15 ohm and volume
// pair 4e14 ohm-m (2.5e-15 S/m) under the solid phase with the plain
// standard; its single values to ISO 527 and 178.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, NovaduranValues) {
  const Material& m = run().byId(N5010CR2);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  const std::string note = str(m.getMaterialNote()),
                    dcdf = str(UserLabels::DC_DF_single_value("1 MHz", "3.3", "0.022"));
  EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf));
  P31Line::expectReferencesByProperty(
      run(), N5010CR2,
      str(ReferencesMitsubishi::
              MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF),
      {});
  P23Line::expectVersions(run(), N5010CR2);
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  for (int p : {SR, RES, COND}) EXPECT_EQ(solid, run().phaseLabel(N5010CR2, p, 0)) << p;
  EXPECT_EQ("IEC(60093)IEC", str(run().at(N5010CR2, SR, 0).note));
  EXPECT_NEAR(3e15, run().value(N5010CR2, SR, 0, -1, 293.15), 1e9);
  expectResistivityValuePair(run(), N5010CR2, 4e14, -1);
  EXPECT_NEAR(2.5e-15, run().value(N5010CR2, COND, 0, -1, 293.15), 1e-21);
  struct Row {
    int p, o;
    const char* phase;
    double value;
  };
  for (const Row& r :
       {Row{E, -1, "ISO 527", 2.77}, Row{P::YIELD_STRENGTH, -1, "ISO 527", 60}, Row{EL, 0, "ISO 527", 70},
        Row{P::FLEXURAL_STRENGTH, -1, "ISO 178", 86}, Row{P::FLEXURAL_MODULUS, -1, "ISO 178", 2.54}}) {
    EXPECT_EQ(r.phase, run().phaseLabel(N5010CR2, r.p, 0)) << r.p;
    EXPECT_NEAR(r.value, run().value(N5010CR2, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
  }
}

// NOVADURAN 5010CR2's expansion under the solid phase from 243 to 393.16
// K: the MTE linear (8.4e-5 to 1.44064e-4 across the flow, 7.4e-5 to
// 1.34064e-4 in it), the dL/L the MTE times (T - 293), the CTE its
// derivative, equal to the MTE at 293 K (1.04e-4, 9.4e-5, 1.00667e-4); the
// weighted average (parallel + 2 transverse) / 3; the measured MTE noted
// with the glass-transition warning.  Its phase-level density 1.31 g/cm3 at
// 293 K, 1.32598 at 243 K and 1.25613 at 393.16 K, within 1.1e-5 of 1.31 /
// (1 + dL/L)^3 of the weighted average, relative.
TEST(PBTsP39_CrastinT843FRToNOVADURAN5010CR2, NovaduranExpansionAndDensity) {
  auto v = [](int p, int o, double T) { return run().value(N5010CR2, p, 0, o, T); };
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  EXPECT_EQ(243.0, lo);
  EXPECT_EQ(393.16, hi);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run().at(N5010CR2, p, 0, o);
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(directionLabel(o), run().orientationLabel(N5010CR2, p, 0, o)) << p;
    }
    EXPECT_NEAR(0, v(P::DL_L, o, 293), 1e-11);
    for (double T = lo; T <= hi; T += 10) {
      EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 1e-11) << T;
      EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::MTE, 0, T) + 2 * v(P::MTE, 1, T)) / 3, v(P::MTE, 2, T), 1e-12) << T;
    }
    const std::string warning = str(ConstantsForPlasticsData::TG_WARNING),
                      mte = str(run().at(N5010CR2, P::MTE, 0, o).note);
    EXPECT_EQ(o<2, mte.size()> warning.size() && mte.rfind(warning) == mte.size() - warning.size());
  }
  EXPECT_NEAR(8.4e-5, v(P::MTE, 1, lo), 1e-12);
  EXPECT_NEAR(1.44064e-4, v(P::MTE, 1, hi), 1e-12);
  EXPECT_NEAR(7.4e-5, v(P::MTE, 0, lo), 1e-12);
  EXPECT_NEAR(1.34064e-4, v(P::MTE, 0, hi), 1e-12);
  const double at293[] = {9.4e-5, 1.04e-4, 1.00667e-4};
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(at293[o], v(P::CTE, o, 293), 1e-9) << o;
    EXPECT_NEAR(at293[o], v(P::MTE, o, 293), 1e-9) << o;
  }
  const BlockOfData& rho = run().at(N5010CR2, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
  EXPECT_EQ(lo, rho.getTemperature(0));
  EXPECT_EQ(hi, rho.getTemperature(1));
  EXPECT_NEAR(1.31, run().value(N5010CR2, P::DENSITY, 0, -1, 293), 1e-7);
  EXPECT_NEAR(1.32598, run().value(N5010CR2, P::DENSITY, 0, -1, lo), 1e-5);
  EXPECT_NEAR(1.25613, run().value(N5010CR2, P::DENSITY, 0, -1, hi), 1e-5);
  for (double T = lo; T <= hi; T += 10) {
    const double rho = 1.31 / std::pow(1 + v(P::DL_L, 2, T), 3);
    EXPECT_NEAR(rho, run().value(N5010CR2, P::DENSITY, 0, -1, T), 1.1e-5 * rho) << T;
  }
}

}  // namespace
