// Hyflon PFA P420 and P450 (zDefineFluoropolymersP04, its PFA grades):
// records and counts, the sheets' values with their own version of the
// tensile strength, the expansion and density, the dielectric lines the
// two share, and P420's tensile creep at 200 C: isochronous curves by time
// and creep strength by total strain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace FluoropolymersTest;

constexpr long P420 = 9420, P450 = 12801;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, RHO = P::DENSITY,
              IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH;

// The class's six records: the PFA grades, then Microlam 400 and Tefzel
// 200 each after a separator.
const Run& run() { return classRun(4, 6); }

// clang-format off
const Record RECORDS[] = {
    {P420, "Hyflon PFA P420", 363.15, 578.15, 0, 26, 11},
    {P450, "Hyflon PFA P450", 363.15, 578.15, 0, 6,  9},
    {-1,   "-----",           0,      0,      0, 0,  0},
    {1820, "Microlam 400",    493,    0,      0, 9,  0},
    {-1,   "-----",           0,      0,      0, 0,  0},
    {9825, "Tefzel 200",      0,      553.15, 0, 17, 6},
};
// clang-format on

const std::vector<double> HOURS = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000};

double at(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }
std::string noteOf(long uid, int p, int q, int o = -1) { return str(run().at(uid, p, q, o).note); }

TEST(FluoropolymersP04_HyflonPFAP420AndP450, AppendsTwoPGrades) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 1}) {
    const Material& m = run().record(i);
    EXPECT_EQ(PFA_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", hardness Shore D"));
    EXPECT_EQ("", str(m.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  }
}

// The surface resistivity at "992", the sheets' tensile strengths at
// "952", every other set at the default.
TEST(FluoropolymersP04_HyflonPFAP420AndP450, VersionsAndIdentifiers) {
  for (long uid : {P420, P450}) {
    expectIdentifiersAndVersions(run(), uid, [](int p, int, int) {
      return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
             : p == UTS                             ? std::string("952")
                                                    : defaultVersion();
    });
    EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ASTM(D1708)ASTM", noteOf(uid, UTS, 0));
  }
  EXPECT_EQ(26.0, at(P420, UTS, 0, -1, 293.15));
  EXPECT_EQ(21.0, at(P450, UTS, 0, -1, 293.15));
  for (int p : {IC, CS, (int)P::YIELD_STRENGTH, (int)P::FLEXURAL_MODULUS}) EXPECT_EQ(nullptr, run().find(P450, p, 0));
}

// One literal for resistivity and conductivity; both grades share dL/L,
// the mean coefficient and the coefficient and the dielectric lines (2.1
// and 0.0005 from 50 Hz to 100 kHz); each density is the 293 K one of its
// diffusivity (0.002 over it) along dL/L, the two differing.
TEST(FluoropolymersP04_HyflonPFAP420AndP450, SheetValuesShared) {
  for (long uid : {P420, P450}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(1e-15, at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
    EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-8);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, DK, DF}) {
      EXPECT_EQ(str(run().at(P420, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << p;
      EXPECT_EQ(noteOf(P420, p, 0, 0), noteOf(uid, p, 0, 0)) << p;
    }
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 0, 293), 1e-12);
    for (double f : {50.0, 1e3, 1e5}) {
      EXPECT_EQ(2.1, at(uid, DK, 0, 0, f));
      EXPECT_EQ(5e-4, at(uid, DF, 0, 0, f));
    }
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, DF, 0, 0).getRefTemperatureK());
    const double rho293 = 0.002 / at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15);
    for (double t = 273; t <= 373.16; t += 10) {
      EXPECT_NEAR(rho293 / std::pow(1 + at(uid, P::DL_L, 0, 0, t), 3), at(uid, RHO, 0, -1, t), 5e-5) << t;
    }
  }
  EXPECT_NE(str(run().at(P420, RHO, 0).getEquation(0)), str(run().at(P450, RHO, 0).getEquation(0)));
}

// Ten isochronous curves at 200 C from 0.1 to 3,000 h ending at 3.0 MPa,
// the one-piece curves to 30 h interpolated from zero to the strains the
// guide names; the 100 h curve through 0.995 MPa at 0.024.
TEST(FluoropolymersP04_HyflonPFAP420AndP450, IsochronousCurvesByTime) {
  expectIsochronousFamily(run(), P420, HOURS, {0.0197, 0.02, 0.021, 0.021, 0.022, 0.023}, 3.0, 0.01);
  EXPECT_NEAR(0.99498, at(P420, IC, 0, 6, 0.024), 1e-5);
  for (int o = 0; o < 10; ++o) EXPECT_EQ(o < 6 ? 1 : 2, run().at(P420, IC, 0, o).getNumOfEqu()) << o;
}

// Ten creep-strength curves at 200 C to 3,000 h, the 10, 15 and 20 % ones
// from 1, 100 and 1,000 h; each the isochronous curves' stress at its
// strain, the guide's 2 % one within 0.03 MPa.
TEST(FluoropolymersP04_HyflonPFAP420AndP450, CreepStrengthByTotalStrain) {
  expectCreepStrengthFamily(run(), P420, {2, 3, 4, 5, 6, 7, 8, 10, 15, 20},
                            {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 1, 100, 1000}, 3000, HOURS, 0.06);
  EXPECT_NEAR(0.9845, at(P420, CS, 0, 0, 0.1), 1e-3);
}

}  // namespace
