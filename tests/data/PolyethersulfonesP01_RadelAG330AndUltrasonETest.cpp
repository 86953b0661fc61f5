// Radel AG-330 and the Ultrason E 1010, E 2010 and E 2010 HC grades
// (zDefinePolyethersulfonesP01): records and counts, AG-330's data shared
// with AG-230, versions, the resistivity pairs, E 2010's thermal values,
// expansion and density relations and fatigue lines at two temperatures,
// the dielectric lines the E grades share and the transmission curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long AG330 = 3085, E1010 = 9858, E2010 = 3209, E2010HC = 17385, AG230 = 3081;
constexpr int SN = P::FATIGUE_S_N_CURVE, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              TR = P::TRANSMISSION_VS_WL, SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(1, 5); }

// clang-format off
const Record RECORDS[] = {
    {AG330,   "Radel AG-330",       TempConversion::convertCtoK(220), 0, 30, 9, 1},
    {-1,      "-----",              0,                                0, 0,  0, 0},
    {E1010,   "Ultrason E 1010",    498.1,                            0, 0,  2, 6},
    {E2010,   "Ultrason E 2010",    498.1,                            0, 0,  9, 8},
    {E2010HC, "Ultrason E 2010 HC", 498.1,                            0, 0,  1, 1},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// E 1010's glass transition is the one of the E grades (the brochure's
// 460.1 K, 187 C, being polysulfone's); E 2010 HC carries E 2010's note.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, AppendsFourGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(run().byId(E2010).getTg(), run().byId(E1010).getTg());
  EXPECT_GT(run().byId(E1010).getTg(), TempConversion::convertCtoK(200));
  EXPECT_EQ(text(run().byId(E2010).getMaterialNote()), text(run().byId(E2010HC).getMaterialNote()));
  EXPECT_EQ(0u, text(run().byId(E2010).getMaterialNote())
                    .find(text(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 180)) + ", "));
  EXPECT_EQ(0u, text(run().byId(E1010).getMaterialNote()).find("breakdown strength = DS("));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0")), text(run().byId(AG330).getMaterialNote()));
  EXPECT_EQ(text(run().byId(E2010).getComposition()), text(run().byId(E2010HC).getComposition()));
  EXPECT_EQ(text(run().byId(E1010).getComposition()), text(run().byId(E1010).getOtherNames()));
}

// AG-330 holds AG-230's strength line, fatigue line and dielectric lines
// (the 30 % pair's "same data given for" texts); its fatigue note is its
// partner's, the measured grade being AG-230.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, AG330SharesAG230sData) {
  const PolyethersulfonesTest::Run& p00 = classRun(0, 9);
  struct Key {
    int p, q, r;
  };
  for (const Key& k : {Key{P::ULTIMATE_TENSILE_STRENGTH, 0, -1}, Key{SN, 0, 0}, Key{DK, 0, 0}, Key{DF, 0, 0}}) {
    SCOPED_TRACE(k.p);
    const BlockOfData &a = p00.at(AG230, k.p, k.q, k.r), &b = run().at(AG330, k.p, k.q, k.r);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int s = 0; s < a.getNumOfEqu(); ++s) EXPECT_EQ(text(a.getEquation(s)), text(b.getEquation(s)));
    EXPECT_EQ(k.p == SN, text(a.note) != text(b.note));
  }
  EXPECT_NE(std::string::npos, text(run().at(AG330, SN, 0, 0).note).find("expected to have the same results"));
  EXPECT_EQ(p00.value(AG230, P::DENSITY, 0, -1, 293.15), run().value(AG330, P::DENSITY, 0, -1, 293.15));
  expectViscosityByTemperature(run(), AG330, {340, 360, 380, 400});
  // The dry stress-strain curve at 23 C ends at the strength at 23 C.
  const int ES = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& es = run().at(AG330, ES, 0, 0);
  const double uts = run().value(AG330, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, es.getRefTemperatureK());
  EXPECT_NEAR(uts, run().value(AG330, ES, 0, 0, es.getTemperature(1)), 0.03 * uts);
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            es.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Only the surface resistivities carry "992", only the transmission curves
// "988".
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, Versions) {
  int surfaces = 0, transmissions = 0;
  for (int i = 0; i < 5; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      surfaces += p == SR;
      transmissions += p == TR;
      const std::string want = p == SR ? "992" : p == TR ? "988" : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      EXPECT_EQ(want, text(d.getAddEditHistoryVersionStr()));
    });
  }
  EXPECT_EQ(3, surfaces);
  EXPECT_EQ(2, transmissions);
  EXPECT_EQ(1e14, run().value(E1010, SR, 0, -1, 293.15));
  EXPECT_EQ(1e15, run().value(E2010HC, SR, 0, -1, 293.15));
}

// The resistivity pairs store one value, a minimum as resistivity and a
// maximum as conductivity; E 2010 names the standard, E 1010 none.  E
// 2010's thermal conductivity stands beside the pair.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, ResistivityPairs) {
  const int R = P::ELECTRICAL_RESISTIVITY;
  expectLimitResistivityPair(run(), E1010, 1e11, false);
  expectLimitResistivityPair(run(), E2010, 1e13, true);
  EXPECT_NE(text(run().at(E1010, R, 0).note), text(run().at(E2010, R, 0).note));
  EXPECT_NEAR(0.0019, run().value(E2010, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-12);
  for (long uid : {AG330, E2010HC}) EXPECT_EQ(nullptr, run().find(uid, R, 0)) << uid;
}

// E 2010: 0.98 J/g-K stored in cal/g-K; the diffusivity is the conductivity
// over density and specific heat; dL/L is zero at 293 K, the mean
// coefficient times (T - 293) and the integral of the coefficient; the
// density follows the room-temperature density and dL/L.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, ThermalValuesAndExpansionOfE2010) {
  const double cp = run().value(E2010, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(0.98 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-8);
  const double rho = run().value(E2010, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.37, rho, 1e-4);
  EXPECT_NEAR(run().value(E2010, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) /
                  (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS),
              run().value(E2010, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-3 * 0.0014152);
  EXPECT_NEAR(0.0, run().value(E2010, P::DL_L, 0, -1, 293), 1e-9);
  double integral = 0;
  for (double T = 293; T < 453; T += 1) {
    integral += run().value(E2010, P::CTE, 0, -1, T + 0.5);
    SCOPED_TRACE(T + 1);
    const double dll = run().value(E2010, P::DL_L, 0, -1, T + 1);
    EXPECT_NEAR(run().value(E2010, P::MTE, 0, -1, T + 1) * (T + 1 - 293), dll, 1e-7);
    EXPECT_NEAR(integral, dll, 1e-6);
    EXPECT_NEAR(rho / std::pow(1 + dll, 3), run().value(E2010, P::DENSITY, 0, -1, T + 1), 2e-3 * rho);
  }
  EXPECT_EQ(293.0, run().at(E2010, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(E2010, P::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(text(run().at(E2010, P::DL_L, 0).note), text(run().at(E2010, P::CTE, 0).note));
}

// E 2010's flexural fatigue at 23 and 180 C, R = -1, the hot line the
// lower; the dielectric lines of E 1010 and E 2010 are one.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, FatigueAndDielectricLines) {
  const double celsius[] = {23, 180};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(E2010, SN, 0, o);
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(1e7, d.getTemperature(1)) << o;
  }
  EXPECT_EQ("flexure", run().phaseLabel(E2010, SN, 0));
  EXPECT_EQ(text(run().at(E2010, SN, 0, 0).note), text(run().at(E2010, SN, 0, 1).note));
  for (double n : {1e4, 1e5, 1e6, 1e7}) {
    EXPECT_GT(run().value(E2010, SN, 0, 0, n), run().value(E2010, SN, 0, 1, n)) << n;
  }
  EXPECT_EQ(nullptr, run().find(E2010, SN, 0, 2));
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(text(run().at(E1010, p, 0, 0).getEquation(0)), text(run().at(E2010, p, 0, 0).getEquation(0)));
    EXPECT_EQ(text(run().at(E1010, p, 0, 0).note), text(run().at(E2010, p, 0, 0).note));
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(E2010, p, 0, 0).getRefTemperatureK());
  }
  // The note's values at 1 MHz.
  EXPECT_NEAR(3.8, run().value(E2010, DK, 0, 0, 1e6), 0.005);
  EXPECT_NEAR(0.014, run().value(E2010, DF, 0, 0, 1e6), 0.0005);
}

// The transmission through 2 mm (E 2010) and 0.2 mm (E 2010 HC) at 20 C:
// a fraction from nearly nothing in the ultraviolet to over 80 % in the
// red, its pieces meeting; the thinner plaque passes light from a shorter
// wavelength on.
TEST(PolyethersulfonesP01_RadelAG330AndUltrasonE, TransmissionCurves) {
  for (long uid : {E2010, E2010HC}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, TR, 0, 0);
    ASSERT_EQ(5, d.getNumOfEqu());
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_LT(run().value(uid, TR, 0, 0, d.getTemperature(0)), 0.05);
    EXPECT_GT(run().value(uid, TR, 0, 0, d.getTemperature(5)), 0.8);
    for (int i = 1; i < 5; ++i) {
      const double x = d.getTemperature(i);
      EXPECT_NEAR(run().value(uid, TR, 0, 0, x - 1e-9), run().value(uid, TR, 0, 0, x + 1e-9), 2e-3) << i;
    }
    for (double x = d.getTemperature(0); x <= d.getTemperature(5); x += 5) {
      EXPECT_GE(run().value(uid, TR, 0, 0, x), -1e-3) << x;
      EXPECT_LE(run().value(uid, TR, 0, 0, x), 1.0) << x;
    }
    EXPECT_EQ(run().phaseLabel(uid, TR, 0), text(d.note).substr(0, run().phaseLabel(uid, TR, 0).size()));
  }
  EXPECT_GT(run().value(E2010HC, TR, 0, 0, 400), run().value(E2010, TR, 0, 0, 400));
  EXPECT_EQ(run().orientationLabel(E2010, TR, 0, 0), run().orientationLabel(E2010HC, TR, 0, 0));
}

}  // namespace
