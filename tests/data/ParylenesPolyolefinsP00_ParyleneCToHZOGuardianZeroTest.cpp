// The parylene coatings of zDefineParylenesPolyolefinsP00, the first class
// of the parylene and polyolefin list box: records, the values converted
// from ksi and joules, the resistivity pairs (phase level for the
// brochure's grades, orientation level for the HZO grades), the expansion
// group with its density, the diffusivity and the dielectric curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/ParylenesPolyolefinsP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"

namespace {

using namespace ParylenesPolyolefinsP00Test;

constexpr long C = 10585, D = 10586, HT = 10587, N = 10584, PLUS = 12457, ZERO = 11135;
constexpr double NO_FILLER = 0;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(0, 7); }

// Single values are stored with nine significant digits.
void expectStored(double want, double got) { EXPECT_NEAR(want, got, 1e-8 * std::fabs(want)); }

// clang-format off
const Record RECORDS[] = {
    {C,    "Parylene C",        0, 563.15, NO_FILLER, 6, 10},
    {D,    "Parylene D",        0, 653.15, NO_FILLER, 6, 7},
    {HT,   "Parylene HT",       0, 773.15, NO_FILLER, 6, 10},
    {N,    "Parylene N",        0, 693.15, NO_FILLER, 8, 10},
    {-1,   "-----",             0, 0,      NO_FILLER, 0, 0},
    {PLUS, "HZO Guardian Plus", 0, 563.15, NO_FILLER, 6, 10},
    {ZERO, "HZO Guardian Zero", 0, 693.15, NO_FILLER, 6, 10},
};
// clang-format on

// The grades' mean coefficients (1/K), room-temperature densities
// (g/cm3) and volume resistivities (ohm-m).
struct Grade {
  long uid;
  double a, rho0, volume;
  bool hzo;
};
const Grade GRADES[] = {{C, 3.5e-5, 1.289, 8.8e14, false}, {D, 3.8e-5, 1.418, 1.2e15, false},
                        {HT, 3.6e-5, 1.32, 2e15, false},   {N, 6.9e-5, 1.11, 1.4e15, false},
                        {PLUS, 3.5e-5, 1.31, 6e14, true},  {ZERO, 6.9e-5, 1.1, 1e15, true}};

TEST(ParylenesPolyolefinsP00_ParyleneCToHZOGuardianZero, AppendsFourGradesASeparatorAndTwo) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 1, 2, 3, 5, 6}) {
    EXPECT_EQ(0, (int)run().record(i).getGenericPolymerType()) << i;
    EXPECT_EQ("", str(run().record(i).getOtherNames())) << i;
    EXPECT_EQ(0u, str(run().record(i).getMaterialNote()).find("breakdown strength ")) << i;
  }
}

// Records 1 to 4 store the brochure's ksi and J/(g K) values converted;
// the HZO grades store their literals.
TEST(ParylenesPolyolefinsP00_ParyleneCToHZOGuardianZero, ValuesConvertedFromKsiAndJoules) {
  const struct {
    long uid;
    double cp, e, uts, ys;
  } rows[] = {{C, 0.712, 400, 10, 8}, {D, -1, 380, 11, 9}, {HT, 1.04, 370, 7.5, 5}, {N, 0.837, 350, 7, 6.1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectStored(r.e * ConstantsForSinglePointData::KSI_TO_GPA, run().value(r.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectStored(r.uts * ConstantsForSinglePointData::KSI_TO_MPA,
                 run().value(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    expectStored(r.ys * ConstantsForSinglePointData::KSI_TO_MPA, run().value(r.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    if (r.cp > 0) {
      expectStored(r.cp * ConstantsForSinglePointData::JOULES_TO_CALS,
                   run().value(r.uid, P::SPECIFIC_HEAT, 0, -1, 293.15));
    } else {
      for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
        EXPECT_EQ(nullptr, run().find(r.uid, p, 0)) << p;
    }
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH})
      EXPECT_EQ("ASTM D882", run().phaseLabel(r.uid, p, 0)) << p;
  }
  EXPECT_NEAR(2.758, run().value(C, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
}

// One value stored as resistivity and conductivity: at phase level in the
// "50% RH" phase for the brochure's grades, at orientation 0 "50% RH" of
// the solid for the HZO grades; the surface resistivities under "992".
TEST(ParylenesPolyolefinsP00_ParyleneCToHZOGuardianZero, ResistivityPairsAndVersions) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    const int o = g.hzo ? 0 : -1;
    PolymerGradesTest::expectResistivityPairOf(run(), g.uid, g.volume, o);
    if (g.hzo) {
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(g.uid, P::ELECTRICAL_RESISTIVITY, 0));
      EXPECT_EQ("50% RH", run().orientationLabel(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
      EXPECT_EQ(nullptr, run().find(g.uid, P::ELECTRICAL_RESISTIVITY, 0, -1));
    } else {
      EXPECT_EQ("50% RH", run().phaseLabel(g.uid, P::ELECTRICAL_RESISTIVITY, 0));
      EXPECT_EQ("50% relative humidity", str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
      EXPECT_EQ(nullptr, run().find(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    }
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << p;
    });
  }
}

// dL/L = a (T - 293), zero at 293 K; the coefficient the mean
// coefficient's text; the density rho0 / (1 + dL/L)^3 to 2e-7 g/cm3, all
// on 293 to 373.16 K; the diffusivity k / (4.184 rho0 cp).
TEST(ParylenesPolyolefinsP00_ParyleneCToHZOGuardianZero, ExpansionDensityAndDiffusivity) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(str(run().at(g.uid, P::MTE, 0).getEquation(0)), str(run().at(g.uid, P::CTE, 0).getEquation(0)));
    for (int p : {P::MTE, P::DL_L, P::CTE, P::DENSITY}) {
      const BlockOfData& d = run().at(g.uid, p, 0);
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(373.16, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::MTE || p == P::DL_L ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    }
    for (double t : {293.0, 320.0, 373.16}) {
      EXPECT_NEAR(g.a, run().value(g.uid, P::MTE, 0, -1, t), 1e-12) << t;
      EXPECT_NEAR(g.a * (t - 293), run().value(g.uid, P::DL_L, 0, -1, t), 1e-9) << t;
      EXPECT_NEAR(g.rho0 / std::pow(1 + g.a * (t - 293), 3), run().value(g.uid, P::DENSITY, 0, -1, t), 2e-7) << t;
    }
    if (g.uid == D) continue;
    const double k = run().value(g.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
                 cp = run().value(g.uid, P::SPECIFIC_HEAT, 0, -1, 293.15);
    expectStored(k / (4.184 * g.rho0 * cp), run().value(g.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15));
  }
  EXPECT_NEAR(9.15264e-4, run().value(C, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-9);
}

// The dielectric curves at 23 C against frequency: the low-frequency
// phase of every grade, labelled by the test standard for the HZO grades;
// Parylene N alone with the terahertz phase of the 2019 article.
TEST(ParylenesPolyolefinsP00_ParyleneCToHZOGuardianZero, DielectricCurves) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    for (int p : {DK, DF}) {
      EXPECT_EQ(g.hzo ? "ASTM D150" : "low frequency range", run().phaseLabel(g.uid, p, 0)) << p;
      const BlockOfData& d = run().at(g.uid, p, 0, 0);
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(g.uid, p, 0, 0));
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ(60.0, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
      for (int j = 1; j < d.getNumOfEqu(); ++j) {
        const double f = d.getTemperature(j);
        EXPECT_NEAR(run().value(g.uid, p, 0, 0, f * (1 - 1e-9)), run().value(g.uid, p, 0, 0, f * (1 + 1e-9)), 1e-6)
            << p;
      }
      EXPECT_EQ(g.uid == N, run().find(g.uid, p, 1, 0) != nullptr) << p;
    }
  }
  for (int p : {DK, DF}) {
    EXPECT_EQ("terahertz range", run().phaseLabel(N, p, 1));
    EXPECT_EQ(str(References::JIMW_2019_LOW_LOSS_POLYMERS), str(run().at(N, p, 1, 0).getReference()));
    EXPECT_EQ(1e11, run().at(N, p, 1, 0).getTemperature(0));
    EXPECT_EQ(2e12, run().at(N, p, 1, 0).getTemperature(1));
  }
  EXPECT_DOUBLE_EQ(run().value(N, DK, 0, 0, 1000), run().value(ZERO, DK, 0, 0, 1000));
}

}  // namespace
