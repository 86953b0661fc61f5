// Furfural, furfuryl alcohol and the levulinates
// (zDefineOrganicsHydrocarbonsP059): the nine sets each of the 2011 study
// of solvents from biomass, one source and one version code; the liquid's
// expansion from its density; the refractive index of the sodium D line
// under the liquid's joined label with the wavelength as its extra value;
// furfural's values.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP059_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p059;

const long STUDIED[] = {FURFURAL, FURFURYL_ALCOHOL, ETHYL_LEVULINATE, BUTYL_LEVULINATE};

// Every set of the four is the study's, of version 988, at the liquid's
// phase, but furfuryl alcohol's conductivity of the handbook.
TEST(OrganicsHydrocarbonsP059_FurfuralAndLevulinates, OneStudyOneVersion) {
  const std::string study = str(References::GREEN_SOLVENTS_GC_2011);
  for (long uid : STUDIED) {
    SCOPED_TRACE(uid);
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      SCOPED_TRACE(p);
      ++sets;
      EXPECT_EQ(AT_LIQUID, phase);
      EXPECT_EQ(-1, o);
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      if (p == P::THERMAL_CONDUCTIVITY) return;
      EXPECT_EQ(study, str(d.getReference()));
    });
    EXPECT_EQ(uid == FURFURYL_ALCOHOL ? 10 : 9, sets);
    expectExpansionOf(uid, AT_LIQUID);
    expectBreakpoints(run().at(uid, P::SURFACE_TENSION, AT_LIQUID), {278, 333.16});
    for (int p : {P::DENSITY, P::VISCOSITY, P::BULK_MODULUS}) expectBreakpoints(run().at(uid, p, AT_LIQUID), {278, 338.16});
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(uid, P::VISCOSITY, AT_LIQUID).getEquationType());
    for (int p : {P::DENSITY, P::SURFACE_TENSION, P::VISCOSITY, P::BULK_MODULUS})
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, p, AT_LIQUID)) << p;
  }
}

TEST(OrganicsHydrocarbonsP059_FurfuralAndLevulinates, RefractiveIndexOfTheSodiumLine) {
  for (long uid : STUDIED) {
    SCOPED_TRACE(uid);
    const BlockOfData& n = run().at(uid, P::REFRACTIVE_INDEX_VS_T, AT_LIQUID);
    EXPECT_EQ(sodiumLineLiquid(), run().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, AT_LIQUID));
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
    expectBreakpoints(n, {283, 338.16});
    EXPECT_EQ(nullptr, run().find(uid, P::REFRACTIVE_INDEX_VS_T, 0));
  }
}

// Furfural's sets give the values of their source: the refractive index
// 1.52623 at 293 K, the vapour pressure 109.069 mm Hg at 373.15 K.
TEST(OrganicsHydrocarbonsP059_FurfuralAndLevulinates, FurfuralsValues) {
  EXPECT_NEAR(1.52623, valueAt(run().at(FURFURAL, P::REFRACTIVE_INDEX_VS_T, AT_LIQUID), P::REFRACTIVE_INDEX_VS_T, 293), 1e-5);
  EXPECT_NEAR(109.069, valueAt(run().at(FURFURAL, P::VAPOR_PRESSURE, AT_LIQUID), P::VAPOR_PRESSURE, 373.15), 1e-3);
  // The bulk moduli of the others follow furfural's curve: the same
  // relative fall from 278 to 338.16 K.
  const BlockOfData& furfural = run().at(FURFURAL, P::BULK_MODULUS, AT_LIQUID);
  const double fall = valueAt(furfural, P::BULK_MODULUS, 338.16) / valueAt(furfural, P::BULK_MODULUS, 278);
  for (long uid : {FURFURYL_ALCOHOL, ETHYL_LEVULINATE, BUTYL_LEVULINATE}) {
    const BlockOfData& K = run().at(uid, P::BULK_MODULUS, AT_LIQUID);
    EXPECT_NEAR(fall, valueAt(K, P::BULK_MODULUS, 338.16) / valueAt(K, P::BULK_MODULUS, 278), 1e-6) << uid;
  }
}

// Butyl levulinate's boiling point is the one at 5.5 mm Hg; its vapour
// pressure runs on to 453.16 K and gives that pressure there.
TEST(OrganicsHydrocarbonsP059_FurfuralAndLevulinates, ButylLevulinatesReducedPressureBoilingPoint) {
  EXPECT_DOUBLE_EQ(380.15, run().record(11).getTbp());
  EXPECT_EQ(0, run().record(11).getTmp());
  const BlockOfData& vp = run().at(BUTYL_LEVULINATE, P::VAPOR_PRESSURE, AT_LIQUID);
  EXPECT_NEAR(5.5, valueAt(vp, P::VAPOR_PRESSURE, 380.15), 0.1);
  EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, 453.16), 760);
}

}  // namespace
