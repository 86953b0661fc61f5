// The chlorine compounds of zDefineOrganicsHydrocarbonsP076 after carbon
// tetrachloride (its own tests; chloroform's and the chlorobenzenes'
// liquid sets have theirs): their identities in append order, the liquid
// densities at room temperature, the handbook's conductivities, the 1972
// surface tensions and the dichloroethylenes' 1936 viscosities.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::cameo;
using OrganicsHydrocarbonsTest::p074::Cl;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::Identity;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long C2CL4 = 17768, C2CL6 = 17973, CHCL3 = 3432, TRANS = 17822, CIS = 17823, PROPYL = 17582, PENTYL = 17581,
               O_DCB = 17598, M_DCB = 17599, P_DCB = 17600, TCB_123 = 17777, TCB_124 = 17633;

// The records from the twelfth on; chloroform (the fourteenth) with its
// critical-point note in its own tests.
#define F(formula, name) "CC(" formula ")CC (" name ")"
const Identity ROWS[] = {
    {C2CL4, F("C2Cl4", "tetrachloroethene"), "127-18-4", "204-825-9", "perchloroethylene PCE Perc Per", "C Cl",
     {{C, 2}, {Cl, 4}}, 254, 394, 165.834, 2},
    // Neither a melting nor a boiling point given.
    {C2CL6, F("C2Cl6", "hexachloroethane"), "67-72-1", "200-666-4",
     "Carbon hexachloride Ethane hexachloride Perchloroethane", "C Cl", {{C, 2}, {Cl, 6}}, 0, 0, 236.74, 4},
    // The two dichloroethylenes share their other names.
    {TRANS, F("C2H2Cl2", "trans-dichlorethylene"), "156-60-5", "205-860-2",
     "1,2-Dichloroethylene 1,2-DCE Acetylene dichloride", "C H Cl", {{C, 2}, {H, 2}, {Cl, 2}}, 223, 320, 96.94, 2},
    {CIS, F("C2H2Cl2", "cis-dichlorethylene"), "156-59-2", "205-859-7",
     "1,2-Dichloroethylene 1,2-DCE Acetylene dichloride", "C H Cl", {{C, 2}, {H, 2}, {Cl, 2}}, 193, 333, 96.94, 2},
    {PROPYL, F("C3H7Cl", "1-chloropropane"), "540-54-5", "208-749-7", "n-Propyl chloride 1-propyl chloride", "C H Cl",
     {{C, 3}, {H, 7}, {Cl, 1}}, 150, 320, 78.54, 3},
    {PENTYL, F("C5H11Cl", "1-chloropentane"), "543-59-9", "208-846-4", "Amyl chloride", "C H Cl",
     {{C, 5}, {H, 11}, {Cl, 1}}, 174, 381, 106.59, 3},
    // The mass sum 147.0036 of the dichlorobenzenes prints as 147.0.
    {O_DCB, F("C6H4Cl2", "1,2-dichlorobenzene"), "95-50-1", "202-425-9", "o-DCB ODCB o-dichlorobenzene", "C H Cl",
     {{C, 6}, {H, 4}, {Cl, 2}}, 256, 454, 147.0, 6},
    {M_DCB, F("C6H4Cl2", "1,3-dichlorobenzene"), "541-73-1", "208-792-1", "m-DCB m-dichlorobenzene", "C H Cl",
     {{C, 6}, {H, 4}, {Cl, 2}}, 248, 446, 147.0, 6},
    {P_DCB, F("C6H4Cl2", "p-dichlorobenzene"), "106-46-7", "203-400-5", "p-DCB 1,4-Dichlorobenzene", "C H Cl",
     {{C, 6}, {H, 4}, {Cl, 2}}, 325, 447, 147.0, 2},
    {TCB_123, F("C6H3Cl3", "1,2,3-trichlorobenzene"), "87-61-6", "201-757-1", "1,2,3-TCB", "C H Cl",
     {{C, 6}, {H, 3}, {Cl, 3}}, 323, 491, 181.45, 2},
    {TCB_124, F("C6H3Cl3", "1,2,4-trichlorobenzene"), "120-82-1", "204-428-0", "", "C H Cl",
     {{C, 6}, {H, 3}, {Cl, 3}}, 290, 486, 181.45, 6},
};
#undef F

TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + p074::RECORDS_76, run().end());
  int position = 11;
  for (const Identity& r : ROWS) {
    if (position == 13) ++position;  // chloroform
    p074::expectIdentity(run().record(position++), r);
  }
  EXPECT_EQ(CHCL3, run().record(13).getUniqueID());
  EXPECT_EQ(p074::RECORDS_76, position);
}

// The liquid densities at room temperature, each citing the compound's
// database entry; the two crystals (p-dichlorobenzene and
// 1,2,3-trichlorobenzene melt above 320 K) store theirs on the liquid too.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, LiquidDensities) {
  const struct {
    long uid;
    double rho;
    int entry;
    const char* version;
  } SINGLES[] = {
      {C2CL4, 1.63, 4591, "990"}, {C2CL6, 2.09, 833, "990"},   {TRANS, 1.274, 17858, "990"},
      {CIS, 1.284, 542, "990"},   {PROPYL, 0.892, 1393, "988"}, {PENTYL, 0.883, 135, "988"},
      {P_DCB, 1.458, 6212, "988"}, {TCB_123, 1.68, 10051, "988"},
  };
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID));
    EXPECT_DOUBLE_EQ(s.rho, valueAt(rho, P::DENSITY, 293.15));
    // No note of its own: it reads back as the room-temperature value.
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ("room temperature value", str(rho.getNote()));
    EXPECT_EQ(cameo(s.entry), str(rho.getReference()));
    EXPECT_EQ(s.version, str(rho.getAddEditHistoryVersionStr()));
  }
  // Hexachloroethane's vapour pressure cites its entry as its density does.
  EXPECT_EQ(cameo(833), str(run().at(C2CL6, P::VAPOR_PRESSURE, LIQUID).getReference()));
  expectBreakpoints(run().at(C2CL6, P::VAPOR_PRESSURE, LIQUID), {310, 455});
}

// The handbook's conductivities: their notes and ranges; the isomers
// without a line of their own share their neighbour's text.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, HandbookConductivities) {
  const std::string aboveBp = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP);
  const struct {
    long uid;
    const char* version;
    double lo, hi;
    std::string note;
  } LINES[] = {
      {C2CL4, "990", 273, 373.16, ""},
      {PROPYL, "988", 248, 373.16, aboveBp},
      {PENTYL, "988", 273, 373.16, ""},
      {O_DCB, "988", 273, 373.16, ""},
      {M_DCB, "988", 273, 343.16, ""},
      {P_DCB, "988", 323, 373.16, ""},
      {TCB_123, "988", 323, 373.16, ""},
      {TCB_124, "988", 293, 348.16, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)},
  };
  for (const auto& l : LINES) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& k = run().at(l.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ(l.note, str(k.getNote()));
    EXPECT_EQ(l.version, str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, {l.lo, l.hi});
  }
  const auto text = [](long uid) { return str(run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID).getEquation(0)); };
  EXPECT_EQ(text(O_DCB), text(M_DCB));
  EXPECT_EQ(text(O_DCB), text(P_DCB));
  EXPECT_EQ(text(TCB_124), text(TCB_123));
  // 1,2,4-Trichlorobenzene's quoted line: 0.11198 W/(m-K) at 25 C.
  EXPECT_NEAR(1.11982e-3, valueAt(run().at(TCB_124, P::THERMAL_CONDUCTIVITY, LIQUID), P::THERMAL_CONDUCTIVITY, 298.15),
              1e-9);
  // The dichloroethylenes carry none.
  EXPECT_EQ(nullptr, run().find(TRANS, P::THERMAL_CONDUCTIVITY, LIQUID));
  EXPECT_EQ(nullptr, run().find(CIS, P::THERMAL_CONDUCTIVITY, LIQUID));
}

// The chloroalkanes' 1972 surface tensions by differential capillary rise.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, ChloroalkaneSurfaceTensions) {
  const struct {
    long uid;
    double lo, hi;
  } LINES[] = {{PROPYL, 283, 313.16}, {PENTYL, 283, 373.16}};
  for (const auto& l : LINES) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& st = run().at(l.uid, P::SURFACE_TENSION, LIQUID);
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {l.lo, l.hi});
  }
}

// The dichloroethylenes' 1936 viscosities, Arrhenius in 1/T: the quoted
// trans line gives 0.4068 mPa-s at 25 C; the cis isomer's lies above it.
TEST(OrganicsHydrocarbonsP076_ChlorineCompounds, DichloroethyleneViscosities) {
  const struct {
    long uid;
    double lo, hi;
  } LINES[] = {{TRANS, 258, 303.16}, {CIS, 263, 303.16}};
  for (const auto& l : LINES) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& eta = run().at(l.uid, P::VISCOSITY, LIQUID);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, eta.getEquationType());
    EXPECT_EQ("", str(eta.getNote()));
    EXPECT_EQ(str(References::PRS_1936), str(eta.getReference()));
    EXPECT_EQ("990", str(eta.getAddEditHistoryVersionStr()));
    expectBreakpoints(eta, {l.lo, l.hi});
  }
  const BlockOfData& trans = run().at(TRANS, P::VISCOSITY, LIQUID);
  EXPECT_NEAR(4.0681e-4, valueAt(trans, P::VISCOSITY, 298.15), 1e-8);
  EXPECT_NEAR(6.0690e-4, valueAt(trans, P::VISCOSITY, 258), 1e-8);
  for (double T : {263.0, 283.0, 303.16})
    EXPECT_GT(valueAt(run().at(CIS, P::VISCOSITY, LIQUID), P::VISCOSITY, T), valueAt(trans, P::VISCOSITY, T)) << T;
}

}  // namespace
