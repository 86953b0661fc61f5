// The C9H12 records of zDefineOrganicsHydrocarbonsP027: isopropylbenzene's
// liquid isobars of the 2001 tables at 1 bar to 40 bar (density, dL/L, CTE
// and MTE) with the expansion each density gives, its conductivity of two
// sources; n-propylbenzene's conductivity and ideal gas; the three
// records' vapour pressure, n-propylbenzene's surface tension and the
// refractive index of all three.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP027_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using C8::run;
using Liquids::LIQUID_PHASE;

constexpr long CUMENE = 2122;
constexpr long PROPYLBENZENE = 17761;
constexpr long HEMIMELLITENE = 17997;

const int BARS[] = {1, 2, 5, 7, 10, 20, 30, 40};
constexpr int ISOBARS = sizeof(BARS) / sizeof(BARS[0]);

std::string label(int o) { return C8::barLabel(BARS[o]); }
const BlockOfData& isobar(int property, int o) { return run().at(CUMENE, property, LIQUID_PHASE, o); }

// The three records close the class; isopropylbenzene holds the four
// families at orientations 0 to 7 only (the dL/L quadratics, the others
// lines).
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, IsobarsAtTheirOrientationsLabelsAndNotes) {
  EXPECT_EQ(CUMENE, run().record(13).getUniqueID());
  EXPECT_EQ(HEMIMELLITENE, run().record(15).getUniqueID());
  C8::expectTablesIsobars(run(), CUMENE, C8::onRange(std::vector<int>(BARS, BARS + ISOBARS), 293, 333.15), {2, 3, 2, 2},
                          {true, true, true, true});
}

// The higher pressure is the denser at every temperature, each isobar thins
// as it warms; those between 1 bar and 40 bar lie on the line between them
// in the pressure.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, DensityIsobars) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(label(o));
    const BlockOfData& d = isobar(P::DENSITY, o);
    for (int k = 0; k <= 20; ++k) {
      const double T = 293 + (333.15 - 293) * k / 20;
      const double rho = valueAt(d, P::DENSITY, T);
      if (o > 0) {
        EXPECT_GT(rho, valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
      }
      const double w = (BARS[o] - 1) / 39.0;
      const double between = (1 - w) * valueAt(isobar(P::DENSITY, 0), P::DENSITY, T) +
                             w * valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, T);
      EXPECT_NEAR(between, rho, 2e-9) << T;
    }
    EXPECT_LT(valueAt(d, P::DENSITY, 333.15), valueAt(d, P::DENSITY, 293));
  }
  EXPECT_NEAR(0.861936, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.864555, valueAt(isobar(P::DENSITY, 7), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.827524, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 333.15), 1e-6);
  EXPECT_NEAR(0.831048, valueAt(isobar(P::DENSITY, 7), P::DENSITY, 333.15), 1e-6);
}

// Each dL/L follows the expansion its density gives within 1e-6 and is zero
// at 293 K, each CTE is its slope term by term, each MTE follows the mean
// expansion within 1e-7 and at 293 K lies 9e-8 to 1.1e-7 per K above the
// CTE; the higher pressure expands the less.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, ExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(label(o));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-11);
    Branched::expectCteIsDerivativeText(dll, isobar(P::CTE, o));
    for (int k = 1; k <= 80; ++k) {
      const double T = 293 + (333.15 - 293) * k / 80, expansion = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(expansion, valueAt(dll, P::DL_L, T), 1e-6) << T;
      EXPECT_NEAR(expansion / (T - 293), valueAt(mte, P::MTE, T), 1e-7) << T;
    }
    const double above = valueAt(mte, P::MTE, 293) - valueAt(isobar(P::CTE, o), P::CTE, 293);
    EXPECT_GT(above, 9e-8);
    EXPECT_LT(above, 1.1e-7);
    if (o > 0) {
      EXPECT_LT(valueAt(dll, P::DL_L, 333.15), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 333.15));
    }
  }
  EXPECT_NEAR(0.013673, valueAt(isobar(P::DL_L, 0), P::DL_L, 333.15), 5e-7);
  EXPECT_NEAR(3.3139e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 5e-9);
  EXPECT_NEAR(3.3129e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 5e-9);
}

// Isopropylbenzene's conductivity cites two sources (versions 948 990),
// n-propylbenzene's the handbook; both liquids at phase 1, falling.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, Conductivity) {
  const int K = P::THERMAL_CONDUCTIVITY;
  const BlockOfData& cumene = run().at(CUMENE, K, LIQUID_PHASE);
  const BlockOfData& propyl = run().at(PROPYLBENZENE, K, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_TC_1982) +
                str(NoteAndReference::getReferenceSeparator()) + str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
            str(cumene.getReference()));
  EXPECT_EQ("948 990", str(cumene.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(propyl.getReference()));
  EXPECT_EQ("990", str(propyl.getAddEditHistoryVersionStr()));
  for (long uid : {CUMENE, PROPYLBENZENE}) {
    const BlockOfData& d = run().at(uid, K, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, K, LIQUID_PHASE));
    EXPECT_EQ("", str(d.getNote()));
    expectBreakpoints(d, {248, 373.16});
    EXPECT_LT(valueAt(d, K, 373.16), valueAt(d, K, 248)) << uid;
  }
}

// n-Propylbenzene's ideal gas at phase 2, the specific heat before the heat
// capacity, the chemical database's, the pair over 120.1938 g/mol.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, PropylbenzeneIdealGas) {
  C8::expectCaloricPair(run(), PROPYLBENZENE, 2, 120.1938);
  const BlockOfData& cp = run().at(PROPYLBENZENE, P::SPECIFIC_HEAT, 2);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(PROPYLBENZENE, P::SPECIFIC_HEAT, 2));
  EXPECT_EQ("", str(cp.getNote()));
  EXPECT_EQ(0u, str(cp.getReference()).find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_EQ("990", str(cp.getAddEditHistoryVersionStr()));
  expectBreakpoints(cp, {255, 588.61});
}

// The vapour pressure of the saturated liquid (the 1983 review, ln of mm
// Hg): the two segments of each meet at the middle breakpoint, one
// atmosphere near each boiling point; only n-propylbenzene's is noted.
// n-Propylbenzene's surface tension by the maximum bubble pressure method.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, VapourPressureAndSurfaceTension) {
  struct Pressure {
    long uid;
    std::vector<double> x;
    double atOneAtmosphere;
  };
  for (const Pressure& e : {Pressure{CUMENE, {264, 429, 630}, 425.4}, Pressure{PROPYLBENZENE, {280, 413, 635}, 0},
                            Pressure{HEMIMELLITENE, {290, 456, 660}, 449.1}}) {
    SCOPED_TRACE(e.uid);
    const BlockOfData& vp = run().at(e.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
              run().phaseLabel(e.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(e.uid == PROPYLBENZENE ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : "", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, e.x);
    const double below = valueAt(vp, P::VAPOR_PRESSURE, e.x[1] - 1e-9),
                 above = valueAt(vp, P::VAPOR_PRESSURE, e.x[1] + 1e-9);
    EXPECT_NEAR(std::log(below), std::log(above), 1e-8);
    if (e.atOneAtmosphere > 0) {
      EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, e.atOneAtmosphere), 1.5);
    }
  }
  const BlockOfData& st = run().at(PROPYLBENZENE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {283, 373.16});
}

// The two families of the 1950 refractive index of each record: bent lines
// against temperature where the tables bend them.
TEST(OrganicsHydrocarbonsP027_Propylbenzenes, RefractiveIndex) {
  C8::expectRefractiveIndexFamilies(run(), CUMENE, {2, 2, 2, 2, 2, 2, 2});
  C8::expectRefractiveIndexFamilies(run(), PROPYLBENZENE, {1, 1, 2, 2, 2, 2, 2});
  C8::expectRefractiveIndexFamilies(run(), HEMIMELLITENE, {1, 1, 2, 2, 2, 2, 2});
  const int RT = P::REFRACTIVE_INDEX_VS_T;
  const double CUMENE_D[3] = {1.49145, 1.48890, 1.48646}, PROPYL_G[3] = {1.51033, 1.50820, 1.50562};
  for (int j = 0; j < 3; ++j) {
    const double T = 293.15 + 5 * j;
    EXPECT_NEAR(CUMENE_D[j], valueAt(run().at(CUMENE, RT, 0, 2), RT, T), 1e-11) << T;
    EXPECT_NEAR(PROPYL_G[j], valueAt(run().at(PROPYLBENZENE, RT, 0, 6), RT, T), 1e-11) << T;
  }
}

}  // namespace
