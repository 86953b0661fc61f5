// Microlam 400 and Tefzel 200 (zDefineFluoropolymersP04, after the PFA
// grades, each opening its group after a separator): identity, versions,
// Microlam's elastic constants from E and v under one reference, and
// Tefzel's shared texts, melt specific heat from its melting point,
// compression through its compressive strength and flexural fatigue.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/FluoropolymersTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"

namespace {

using namespace FluoropolymersTest;

constexpr long MICROLAM = 1820, TEFZEL = 9825;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, CP = P::SPECIFIC_HEAT;

const Run& run() { return classRun(4, 6); }

double at(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }
std::string noteOf(long uid, int p, int q, int o = -1) { return str(run().at(uid, p, q, o).note); }

// The separators at offsets 2 and 4; Microlam 400 has a glass transition
// and no melting point, Tefzel 200 the reverse and the one designation.
TEST(FluoropolymersP04_MicrolamAndTefzel200, IdentityOfTheTwoGroups) {
  const Material &m = run().record(3), &t = run().record(5);
  EXPECT_EQ(PTFE_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(13, (int)t.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, t.getTg());
  EXPECT_EQ("D3159", str(t.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (int i : {0, 1, 3}) EXPECT_EQ("", str(run().record(i).getMaterialStandard(MaterialStandardsEnums::ASTM))) << i;
  EXPECT_EQ(str(m.getOtherNames()).find(str(m.getComposition())), 0u);
}

// Default versions but for the surface resistivity ("992") and Tefzel's
// diffusivity and specific heats (the default and " 990").
TEST(FluoropolymersP04_MicrolamAndTefzel200, VersionsAndIdentifiers) {
  expectIdentifiersAndVersions(run(), MICROLAM, [](int, int, int) { return defaultVersion(); });
  expectIdentifiersAndVersions(run(), TEFZEL, [](int p, int, int) {
    return p == P::SURFACE_ELECTRICAL_RESISTIVITY   ? std::string("992")
           : p == P::THERMAL_DIFFUSIVITY || p == CP ? defaultVersion() + " 990"
                                                    : defaultVersion();
  });
}

// Microlam's nine curves share one reference; its shear and bulk moduli
// are E / (2 (1 + v)) and E / (3 (1 - 2 v)) over the whole range, its
// expansion the same in every direction (one phase-level set).
TEST(FluoropolymersP04_MicrolamAndTefzel200, MicrolamElasticConstantsFromEAndV) {
  const std::string ref = str(run().at(MICROLAM, P::DL_L, 0).reference);
  EXPECT_NE("", ref);
  int sets = 0;
  DataTest::forEachDataSet(run().byId(MICROLAM), [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(ref, str(d.reference)) << p;
    EXPECT_EQ(-1, o) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    ++sets;
  });
  EXPECT_EQ(9, sets);
  for (double t = 198; t <= 498.16; t += 20) {
    const double e = at(MICROLAM, P::ELASTIC_MODULUS, 0, -1, t), v = at(MICROLAM, P::POISSONS_RATIO, 0, -1, t);
    EXPECT_NEAR(e / (2 * (1 + v)), at(MICROLAM, P::SHEAR_MODULUS, 0, -1, t), 1e-6) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(MICROLAM, P::BULK_MODULUS, 0, -1, t), 1e-6) << t;
  }
  EXPECT_EQ(noteOf(MICROLAM, P::DL_L, 0), noteOf(MICROLAM, P::CTE, 0));
  EXPECT_EQ(noteOf(MICROLAM, P::SHEAR_MODULUS, 0), noteOf(MICROLAM, P::BULK_MODULUS, 0));
  EXPECT_EQ(0u, noteOf(MICROLAM, P::SHEAR_MODULUS, 0).find(noteOf(MICROLAM, P::ELASTIC_MODULUS, 0) + ", "));
}

// The melt's specific heat runs from Tefzel's own melting point over the
// constant span; the solid's, the 23 C permittivity and dissipation
// factor share the "same data" text, the dielectric sets at 23 and 150 C
// telling their temperatures in K; empty notes where the handbook gives
// none.
TEST(FluoropolymersP04_MicrolamAndTefzel200, TefzelSharedTextsAndMelt) {
  const BlockOfData& melt = run().at(TEFZEL, CP, 1);
  EXPECT_EQ(run().record(5).getTmp(), melt.getTemperature(0));
  EXPECT_EQ(run().record(5).getTmp() + ConstantsForData::CONST_VALUE_DT, melt.getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TEFZEL, CP, 1));
  const std::string same = noteOf(TEFZEL, CP, 0);
  EXPECT_EQ(0u, noteOf(TEFZEL, CP, 1).find(same + ", "));
  for (int p : {DK, DF}) {
    EXPECT_EQ(same + ", ASTM(D1531)ASTM", noteOf(TEFZEL, p, 0, 0)) << p;
    EXPECT_EQ("ASTM(D1531)ASTM", noteOf(TEFZEL, p, 0, 1)) << p;
    EXPECT_EQ("ASTM D 1531", run().phaseLabel(TEFZEL, p, 0)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(TEFZEL, p, 0, 0).getRefTemperatureK()) << p;
    EXPECT_EQ(TempConversion::convertCtoK(150), run().at(TEFZEL, p, 0, 1).getRefTemperatureK()) << p;
  }
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    EXPECT_EQ("", noteOf(TEFZEL, p, 0)) << p;
  }
  EXPECT_NEAR(1e-15, at(TEFZEL, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
  EXPECT_EQ(str(run().at(TEFZEL, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(run().at(TEFZEL, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
}

// The compression curve at 20 C passes the compressive strength (the
// stress at 5 % strain); tension and compression at their strain rates;
// the flexural fatigue at R = -1 on a smooth specimen at 23 C.
TEST(FluoropolymersP04_MicrolamAndTefzel200, TefzelStressStrainAndFatigue) {
  const int SS = P::ENG_STRESS_ENG_STRAIN, CSS = P::COMP_ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(at(TEFZEL, P::COMPRESSIVE_STRENGTH, 0, -1, 293.15), at(TEFZEL, CSS, 0, 0, 0.05), 1e-3);
  for (int p : {SS, CSS}) {
    const BlockOfData& d = run().at(TEFZEL, p, 0, 0);
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK()) << p;
    EXPECT_EQ(0.0, at(TEFZEL, p, 0, 0, 0)) << p;
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), d.getTemperature(1)),
                DataTest::polynomialValue(d.getEquation(1), d.getTemperature(1)), 1e-6)
        << p;
  }
  EXPECT_EQ(0.008, run().at(TEFZEL, SS, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0004, run().at(TEFZEL, CSS, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& f = run().at(TEFZEL, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
}

}  // namespace
