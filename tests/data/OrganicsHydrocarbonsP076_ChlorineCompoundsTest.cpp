// The chlorine compounds of zDefineOrganicsHydrocarbonsP076 after carbon
// tetrachloride (its own tests): their identities in append order, the
// liquid densities at room temperature and the handbook's conductivities.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::cameo;
using OrganicsHydrocarbonsTest::p074::Cl;
using OrganicsHydrocarbonsTest::p074::Identity;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long C2CL4 = 17768;

// The records from the twelfth on.
#define F(formula, name) "CC(" formula ")CC (" name ")"
const Identity ROWS[] = {
    {C2CL4, F("C2Cl4", "tetrachloroethene"), "127-18-4", "204-825-9", "perchloroethylene PCE Perc Per", "C Cl",
     {{C, 2}, {Cl, 4}}, 254, 394, 165.834, 2},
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

}  // namespace
