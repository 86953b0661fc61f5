// Hyflon PFA M620 and M640 (zDefineFluoropolymersP03): records and counts,
// the sheets' values shared with the MFA grades, the expansion and density,
// the dissipation factor stored two ways, and M620's tensile creep at
// 200 C: isochronous curves by time and creep strength by total strain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace FluoropolymersTest;

constexpr long M620 = 9419, M640 = 12800;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, RHO = P::DENSITY,
              IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(3, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",           0,      0,      0, 0,  0},
    {M620, "Hyflon PFA M620", 358.15, 558.15, 0, 25, 10},
    {M640, "Hyflon PFA M640", 358.15, 558.15, 0, 6,  8},
};
// clang-format on

const std::vector<double> HOURS = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 2000};
const std::vector<double> STRAINS = {4, 5, 6, 7, 8, 10, 15, 20, 25};

double at(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }
std::string noteOf(long uid, int p, int q, int o = -1) { return str(run().at(uid, p, q, o).note); }

TEST(FluoropolymersP03_HyflonPFAM620AndM640, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 2}) {
    const Material& m = run().record(i);
    EXPECT_EQ(PFA_TYPE, (int)m.getGenericPolymerType());
    EXPECT_NE(str(m.getOtherNames()), str(m.getComposition()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", hardness Shore D"));
  }
  EXPECT_EQ("D3307-16TypeVIII", str(run().record(1).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ("D3307-16TypeVII", str(run().record(2).getMaterialStandard(MaterialStandardsEnums::ASTM)));
}

TEST(FluoropolymersP03_HyflonPFAM620AndM640, VersionsAndIdentifiers) {
  for (long uid : {M620, M640}) {
    expectIdentifiersAndVersions(run(), uid, [](int p, int, int) {
      return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992") : defaultVersion();
    });
  }
  for (int p : {IC, CS, (int)P::YIELD_STRENGTH, (int)P::FLEXURAL_MODULUS})
    EXPECT_EQ(nullptr, run().find(M640, p, 0)) << p;
}

// One literal for resistivity and conductivity under the minimum and
// maximum notes; the same expansion as the MFA grades, dL/L zero at 293 K;
// each density the 293 K one of its diffusivity (0.002 over it) along dL/L.
TEST(FluoropolymersP03_HyflonPFAM620AndM640, SheetValuesExpansionAndDensity) {
  for (long uid : {M620, M640}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(1e-15, at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, "ASTM(D257)ASTM")),
              noteOf(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(str(ReferencesSolvay::SOLVAY_HYFLON_PFA_DESIGN_GUIDE),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference()));
    EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-8);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(str(run().at(M620, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0)));
    }
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 0, 293), 1e-12);
    EXPECT_NEAR(0.0128256, at(uid, P::DL_L, 0, 0, 373.16), 1e-9);
    EXPECT_EQ(160e-6, at(uid, P::MTE, 0, 0, 300));
    EXPECT_EQ(160e-6, at(uid, P::CTE, 0, 0, 300));
    const double rho293 = 0.002 / at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15);
    for (double t = 273; t <= 373.16; t += 10) {
      EXPECT_NEAR(rho293 / std::pow(1 + at(uid, P::DL_L, 0, 0, t), 3), at(uid, RHO, 0, -1, t), 5e-5) << t;
    }
  }
  EXPECT_NE(str(run().at(M620, RHO, 0).getEquation(0)), str(run().at(M640, RHO, 0).getEquation(0)));
}

// The dissipation factor 0.0005 over 50 Hz to 100 kHz, M620's as ln-ln,
// M640's in ln f; the permittivity 2.0.
TEST(FluoropolymersP03_HyflonPFAM620AndM640, DissipationStoredTwoWays) {
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(M620, DF, 0, 0).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(M640, DF, 0, 0).getEquationType());
  for (long uid : {M620, M640})
    for (double f : {50.0, 1e3, 1e5}) {
      EXPECT_NEAR(5e-4, at(uid, DF, 0, 0, f), 1e-11) << uid;
      EXPECT_EQ(2.0, at(uid, DK, 0, 0, f)) << uid;
      EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, DF, 0, 0).getRefTemperatureK());
    }
  EXPECT_EQ("maximum value, " + noteOf(M620, DK, 0, 0), noteOf(M640, DF, 0, 0));
}

// Ten isochronous curves at 200 C from 0.1 to 2,000 h, each through about
// 1.5 and 1.75 MPa at its inner breakpoints to 2.5 MPa; the two one-piece
// curves interpolated from zero to 0.038 and 0.04, not their breakpoints.
TEST(FluoropolymersP03_HyflonPFAM620AndM640, IsochronousCurvesByTime) {
  expectIsochronousFamily(run(), M620, HOURS, {0.038, 0.04}, 2.5, 0.002);
  for (int o = 2; o < 10; ++o) {
    const BlockOfData& d = run().at(M620, IC, 0, o);
    EXPECT_NEAR(1.5, at(M620, IC, 0, o, d.getTemperature(1)), 0.01) << o;
    EXPECT_NEAR(1.75, at(M620, IC, 0, o, d.getTemperature(2)), 0.01) << o;
  }
  EXPECT_NEAR(1.4998, at(M620, IC, 0, 2, 0.046), 1e-4);
  EXPECT_NEAR(1.7504, at(M620, IC, 0, 2, 0.0558), 1e-4);
  EXPECT_NEAR(2.4990, at(M620, IC, 0, 2, 0.143), 1e-4);
}

// Nine creep-strength curves at 200 C by total strain to 2,000 h, the
// larger strains from later, each the isochronous curves' stress at its
// strain; the 4 % curve 1.5254 MPa at 0.1 h and 0.8486 at 2,000 h.
TEST(FluoropolymersP03_HyflonPFAM620AndM640, CreepStrengthByTotalStrain) {
  expectCreepStrengthFamily(run(), M620, STRAINS, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 3, 30, 1000}, 2000, HOURS, 0.08);
  EXPECT_NEAR(1.5254, at(M620, CS, 0, 0, 0.1), 1e-4);
  EXPECT_NEAR(0.8486, at(M620, CS, 0, 0, 2000), 1e-4);
}

}  // namespace
