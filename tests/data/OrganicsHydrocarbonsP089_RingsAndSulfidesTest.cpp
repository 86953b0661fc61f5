// The thiophenes, rings and open-chain sulfides of
// zDefineOrganicsHydrocarbonsP089: each record's room-temperature density
// and vapour pressure, the rings' of the 1983 coal-chemicals paper in ln p
// against T, the sulfides' of the 2000 TRC tables in ln p against 1/T;
// the sulfides' solid heat capacity in two segments from 10 K and the
// liquid's from the melting point with their specific heats; thiophene's
// conductivity and surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP089_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p089;

std::string vp1983() {
  return str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_V12_P1033_1983);
}
std::string trc() {
  return str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000);
}

// The nine rings and thiophenes with a density and a vapour pressure
// alone, thiophene with its four sets: the density's value and reference,
// the vapour pressure's range, all quartics in ln p.
TEST(OrganicsHydrocarbonsP089_RingsAndSulfides,
     TheRingsDensityAndVapourPressure) {
  const struct {
    long uid;
    double density;
    const char *reference; // the public page's address, "" for none
    double low, high;
  } RINGS[] = {
      {THIIRANE, 1.01, "https://pubchem.ncbi.nlm.nih.gov/compound/Ethylene-sulfide",
       238, 360.1},
      {THIETANE, 1.03, "https://en.wikipedia.org/wiki/Thietane", 268, 405},
      {THIOLANE, 1.0, "https://pubchem.ncbi.nlm.nih.gov/compound/tetrahydrothiophene",
       287, 420.6},
      {METHYLTHIOPHENE_2, 1.0, "https://en.wikipedia.org/wiki/2-Methylthiophene", 282,
       411.15},
      {METHYLTHIOPHENE_3, 1.0, "https://en.wikipedia.org/wiki/3-Methylthiophene", 248,
       414.15},
      {CYCLOPENTANETHIOL, 0.95, "https://sigmaaldrich.com/US/en/product/aldrich/319708",
       354, 446},
      {METHYLTHIOLANE_2, 0.96, "", 295, 446.2},
      {METHYLTHIOLANE_3, 0.96, "", 300, 451.6},
      {THIANE, 0.99, "", 302, 443.15},
  };
  const std::string saturated =
      str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (const auto &r : RINGS) {
    expectDensity(r.uid, r.density, r.reference, "990");
    expectVapourPressure(r.uid, saturated, vp1983(),
                         EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 4, r.low,
                         r.high);
    EXPECT_EQ(2, countSets(run().byId(r.uid)).curves +
                     countSets(run().byId(r.uid)).singles)
        << r.uid;
  }
  const std::string cameo =
      str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  expectDensity(THIOPHENE, 1.065,
                cameo + "https://cameochemicals.noaa.gov/chemical/4632", "990");
  expectVapourPressure(THIOPHENE, saturated, vp1983(),
                       EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 4, 287,
                       433.6);
}

// Thiophene's conductivity, moved from 25 C to 20 C, and its surface
// tension by the maximum bubble pressure in air.
TEST(OrganicsHydrocarbonsP089_RingsAndSulfides,
     ThiophenesConductivityAndSurfaceTension) {
  const BlockOfData &k =
      run().at(THIOPHENE, P::THERMAL_CONDUCTIVITY, LIQUID_SLOT);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
            str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_TC_LIQUIDS_2021),
            str(k.getReference()));
  expectBreakpoints(k, {248, 348.16});
  const BlockOfData &sigma =
      run().at(THIOPHENE, P::SURFACE_TENSION, LIQUID_SLOT);
  EXPECT_EQ(str(ReferencesThermo::
                    PHYS_CHEM_REF_DATA_V1_P841_1972_MAX_BUBBLE_PRESS_METHOD) +
                " in air",
            str(sigma.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_V1_P841_1972),
            str(sigma.getReference()));
  expectBreakpoints(sigma, {293, 333.16});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(THIOPHENE, p, LIQUID_SLOT));
}

// The six sulfides: the density, the solid's heat capacity from 10 K over
// 70 K to the solid-liquid point (dimethyl sulfide's 175 K, 0.15 K below
// its melting point, the others' their melting points), the liquid's from
// there on, each specific heat the heat capacity over the molecular
// weight; the vapour pressure in ln p against 1/T.
TEST(OrganicsHydrocarbonsP089_RingsAndSulfides,
     TheSulfidesHeatCapacitiesAndVapourPressure) {
  const struct {
    long uid;
    double density;
    const char *reference;
    double Ts, Tl;
    int liquidDegree;
    bool vpNoted;
    double low, high, mw;
  } SULFIDES[] = {
      {DIMETHYL_SULFIDE, 0.85, "", 175, 300, 2, true, 230, 331, MW_C2H6S},
      {METHYLTHIOETHANE, 0.84, "", 167.3, 300, 2, false, 253, 363.15, MW_C3H8S},
      {METHYL_PROPYL_SULFIDE, 0.84, "", 160.2, 320, 3, false, 273, 393.15,
       MW_C4H10S},
      {DIETHYL_SULFIDE, 0.84,
       "https://pubchem.ncbi.nlm.nih.gov/compound/Diethyl-sulfide", 169.2, 320, 3,
       false, 273, 390.15, MW_C4H10S},
      {ISOPROPYL_METHYL_SULFIDE, 0.83, "", 171.7, 360, 3, false, 266, 383.16,
       MW_C4H10S},
      {BUTYL_METHYL_SULFIDE, 0.85, "", 175.3, 360, 3, false, 297, 423.16,
       MW_C5H12S},
  };
  for (const auto &s : SULFIDES) {
    SCOPED_TRACE(s.uid);
    expectDensity(s.uid, s.density, s.reference, "992");
    const BlockOfData &solid = run().at(s.uid, P::HEAT_CAPACITY, SOLID_SLOT);
    expectBreakpoints(solid, {10, 70, s.Ts});
    EXPECT_EQ(4, p085::degreeOf(solid, 0));
    EXPECT_EQ(4, p085::degreeOf(solid, 1));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE),
              run().phaseLabel(s.uid, P::HEAT_CAPACITY, SOLID_SLOT));
    const BlockOfData &liquid = run().at(s.uid, P::HEAT_CAPACITY, LIQUID_SLOT);
    expectBreakpoints(liquid, {s.Ts, s.Tl});
    EXPECT_EQ(s.liquidDegree, p085::degreeOf(liquid));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(s.uid, P::HEAT_CAPACITY, LIQUID_SLOT));
    for (const BlockOfData *d : {&solid, &liquid}) {
      EXPECT_EQ("", str(d->getNote()));
      EXPECT_EQ(trc(), str(d->getReference()));
    }
    // The solid's two segments meet at 70 K, and it melts to a liquid of
    // higher heat capacity.
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, 70 - 1e-9),
                valueAt(solid, P::HEAT_CAPACITY, 70 + 1e-9), 0.05);
    EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, s.Ts - 1e-6),
              valueAt(liquid, P::HEAT_CAPACITY, s.Ts + 1e-6));
    expectSpecificHeatOf(s.uid, SOLID_SLOT, s.mw);
    expectSpecificHeatOf(s.uid, LIQUID_SLOT, s.mw);
    expectVapourPressure(
        s.uid,
        s.vpNoted ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : "",
        trc(), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 2, s.low,
        s.high);
  }
  // Dimethyl sulfide's solid ends 0.15 K below its stored melting point.
  EXPECT_NEAR(175.15, run().byId(DIMETHYL_SULFIDE).getTmp(), 1e-9);
  EXPECT_NEAR(
      518.5,
      valueAt(run().at(DIMETHYL_SULFIDE, P::VAPOR_PRESSURE, LIQUID_SLOT),
              P::VAPOR_PRESSURE, 300),
      0.1);
}

} // namespace
