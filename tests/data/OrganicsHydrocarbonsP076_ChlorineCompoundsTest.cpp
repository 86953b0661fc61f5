// The chlorine compounds of zDefineOrganicsHydrocarbonsP076 after carbon
// tetrachloride (its own tests): their identities in append order, the
// liquid densities at room temperature and the handbook's conductivities.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::cameo;
using OrganicsHydrocarbonsTest::p074::Cl;
using OrganicsHydrocarbonsTest::p074::Identity;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long C2CL4 = 17768, C2CL6 = 17973;

// The records from the twelfth on.
#define F(formula, name) "CC(" formula ")CC (" name ")"
const Identity ROWS[] = {
    {C2CL4, F("C2Cl4", "tetrachloroethene"), "127-18-4", "204-825-9", "perchloroethylene PCE Perc Per", "C Cl",
     {{C, 2}, {Cl, 4}}, 254, 394, 165.834, 2},
    // Neither a melting nor a boiling point given.
    {C2CL6, F("C2Cl6", "hexachloroethane"), "67-72-1", "200-666-4",
     "Carbon hexachloride Ethane hexachloride Perchloroethane", "C Cl", {{C, 2}, {Cl, 6}}, 0, 0, 236.74, 4},
};
#undef F

TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, TheRecordsInAppendOrder) {
  int position = 11;
  for (const Identity& r : ROWS) p074::expectIdentity(run().record(position++), r);
}

// The density and conductivity pairs: the density a single value citing
// the compound's database entry, the conductivity the handbook's.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, DensityAndConductivity) {
  const struct {
    long uid;
    double rho;
    int entry;
    const char* version;
    double lo, hi;
  } PAIRS[] = {
      {C2CL4, 1.63, 4591, "990", 273, 373.16},
  };
  // Hexachloroethane's density cites its entry as its vapour pressure does.
  EXPECT_EQ(cameo(833), str(run().at(C2CL6, P::DENSITY, LIQUID).getReference()));
  EXPECT_EQ(cameo(833), str(run().at(C2CL6, P::VAPOR_PRESSURE, LIQUID).getReference()));
  expectBreakpoints(run().at(C2CL6, P::VAPOR_PRESSURE, LIQUID), {310, 455});
  for (const auto& p : PAIRS) {
    SCOPED_TRACE(p.uid);
    const BlockOfData& rho = run().at(p.uid, P::DENSITY, LIQUID);
    EXPECT_DOUBLE_EQ(p.rho, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(cameo(p.entry), str(rho.getReference()));
    EXPECT_EQ(p.version, str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& k = run().at(p.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("", str(k.getNote()));
    EXPECT_EQ(p.version, str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, {p.lo, p.hi});
  }
}

// Hexachloroethane's ideal gas of the 1974 review: the pair over the molar
// mass, 100 K to 1500 K meeting at 600 K.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, HexachloroethaneIdealGas) {
  p074::expectHeatCapacityPair(run(), C2CL6, p074::IDEAL_GAS, 236.74);
  const BlockOfData& hc = run().at(C2CL6, P::HEAT_CAPACITY, p074::IDEAL_GAS);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P141_1974_BASE_NOTE), str(hc.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P141_1974), str(hc.getReference()));
  expectBreakpoints(hc, {100, 600, 1500});
}

}  // namespace
