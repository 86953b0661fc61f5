// The nitro-aromatics of zDefineOrganicsHydrocarbonsP074: the records in
// append order with their identities, the solid densities given as one
// value at room temperature, 2-nitrophenol's liquid vapour pressure and the
// ideal gas's heat capacity and specific heat of every nitrobenzene.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
using OrganicsHydrocarbonsTest::p074::Identity;
using OrganicsHydrocarbonsTest::p074::N;
using OrganicsHydrocarbonsTest::p074::O;
using OrganicsHydrocarbonsTest::p074::RECORDS;
using OrganicsHydrocarbonsTest::p074::run;
using OrganicsHydrocarbonsTest::p074::SOLID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

constexpr long NITROPHENOL = 18171, ORTHO = 18220, PENTA = 18229;
constexpr double MW2 = 168.11, MW3 = 213.11, MW4 = 258.1, MW5 = 303.1;

#define CHNO(formula, name) "CC(" formula ")CC (" name ")"
// The nitrobenzenes' atoms: C 6, H 6 - n, N n, O 2n.
#define NITRO(n) {{C, 6}, {H, 6 - (n)}, {N, n}, {O, 2 * (n)}}
const Identity ROWS[] = {
    {NITROPHENOL, CHNO("C6H5NO3", "2-nitrophenol"), "88-75-5", "201-857-5", "o-Nitrophenol 2-Hydroxynitrobenzene", "C H N O",
     {{C, 6}, {H, 5}, {N, 1}, {O, 3}}, 318.15, 489.15, 139.11, 2},
    {ORTHO, CHNO("C6H4N2O4", "1,2-dinitrobenzene"), "528-29-0", "208-431-8", "o-dinitrobenzene", "C H N O", NITRO(2), 391, 592, MW2, 3},
    {18221, CHNO("C6H4N2O4", "1,3-dinitrobenzene"), "99-65-0", "202-776-8", "m-dinitrobenzene", "C H N O", NITRO(2), 363, 564, MW2, 3},
    {18222, CHNO("C6H4N2O4", "1,4-dinitrobenzene"), "100-25-4", "202-833-7", "p-dinitrobenzene", "C H N O", NITRO(2), 446, 572, MW2, 3},
    {18223, CHNO("C6H3N3O6", "1,2,3-trinitrobenzene"), "603-13-4", "", "", "C H N O", NITRO(3), 401.15, 683.15, MW3, 3},
    {18224, CHNO("C6H3N3O6", "1,2,4-trinitrobenzene"), "610-31-1", "", "", "C H N O", NITRO(3), 453.15, 663.15, MW3, 3},
    {18225, CHNO("C6H3N3O6", "1,3,5-trinitrobenzene"), "99-35-4", "202-752-7", "", "C H N O", NITRO(3), 394.15, 588.15, MW3, 3},
    {18226, CHNO("C6H2N4O8", "1,2,3,4-tetranitrobenzene"), "73333-95-6", "", "", "C H N O", NITRO(4), 388.15, 0, MW4, 2},
    {18227, CHNO("C6H2N4O8", "1,2,3,5-tetranitrobenzene"), "3698-53-1", "", "", "C H N O", NITRO(4), 0, 718.15, MW4, 3},
    {18228, CHNO("C6H2N4O8", "1,2,4,5-tetranitrobenzene"), "5967-26-0", "", "", "C H N O", NITRO(4), 540.15, 0, MW4, 2},
    {PENTA, CHNO("C6HN5O10", "pentanitrobenzene"), "", "", "", "C H N O", NITRO(5), 416.15, 0, MW5, 3},
};
#undef NITRO
#undef CHNO

TEST(OrganicsHydrocarbonsP074_NitroAromatics, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  int curves = 0, singles = 0, position = 0;
  for (const Identity& r : ROWS) {
    const Material& m = run().record(position++);
    p074::expectIdentity(m, r);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  EXPECT_EQ(21, curves);
  EXPECT_EQ(9, singles);
  EXPECT_EQ("18220|17|2|-1", str(run().at(ORTHO, P::HEAT_CAPACITY, IDEAL_GAS).getDatasetUniqueIdentifierStr()));
}

// The solid densities at room temperature, three of them estimated without
// a source; the two tetranitrobenzenes without one have none.
TEST(OrganicsHydrocarbonsP074_NitroAromatics, SolidDensities) {
  const std::string PUBCHEM = "https://pubchem.ncbi.nlm.nih.gov/compound/";
  struct Single {
    long uid;
    double value;
    std::string ref;
    const char* note;
  };
  const Single SINGLES[] = {
      {NITROPHENOL, 1.49, PUBCHEM + "2-Nitrophenol", "room temperature value"},
      {ORTHO, 1.31, PUBCHEM + "1,2-Dinitrobenzene", "room temperature value"},
      {18221, 1.58, PUBCHEM + "1,3-Dinitrobenzene", "room temperature value"},
      {18222, 1.62, PUBCHEM + "1,4-Dinitrobenzene", "room temperature value"},
      {18223, 1.7, "", "estimated, room temperature value"},
      {18224, 1.7, "", "estimated, room temperature value"},
      {18225, 1.7, PUBCHEM + "1,3,5-Trinitrobenzene", "room temperature value"},
      {18227, 1.9, "", "estimated, room temperature value"},
  };
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, SOLID);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(s.uid, P::DENSITY, SOLID));
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
  // Pentanitrobenzene's is cited by the 2019 study of its synthesis.
  const BlockOfData& penta = run().at(PENTA, P::DENSITY, SOLID);
  EXPECT_DOUBLE_EQ(1.9, valueAt(penta, P::DENSITY, 293.15));
  EXPECT_NE(std::string::npos, str(penta.getReference()).find("(2019)"));
  for (long uid : {18226L, 18228L}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, SOLID)) << uid;
}

// 2-Nitrophenol's liquid vapour pressure of the 1993 review reaches one
// atmosphere at its upper end, where the record boils.
TEST(OrganicsHydrocarbonsP074_NitroAromatics, NitrophenolVapourPressure) {
  const BlockOfData& d = run().at(NITROPHENOL, P::VAPOR_PRESSURE, LIQUID);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(NITROPHENOL, P::VAPOR_PRESSURE, LIQUID));
  EXPECT_EQ("", str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
  expectBreakpoints(d, {323, 488});
  EXPECT_NEAR(761.4, valueAt(d, P::VAPOR_PRESSURE, 488), 0.5);
  double last = 0;
  for (double T = 323; T <= 488; T += 5) {
    EXPECT_GT(valueAt(d, P::VAPOR_PRESSURE, T), last) << T;
    last = valueAt(d, P::VAPOR_PRESSURE, T);
  }
  // The boiling point (mended to 216 C) lies within two kelvin of the
  // curve's one atmosphere.
  EXPECT_NEAR(d.getTemperature(1), run().record(0).getTbp(), 2);
}

// Every nitrobenzene's ideal gas, the specific heat the heat capacity over
// the unrounded mass sum of its formula; the isomers of one formula share
// one curve.
TEST(OrganicsHydrocarbonsP074_NitroAromatics, IdealGasHeatCapacities) {
  const struct {
    long uid;
    double mass;
  } PAIRS[] = {{ORTHO, 168.1086}, {18221, 168.1086}, {18222, 168.1086}, {18223, 213.1062}, {18224, 213.1062},
               {18225, 213.1062}, {18226, 258.1038}, {18227, 258.1038}, {18228, 258.1038}, {PENTA, 303.1014}};
  for (const auto& p : PAIRS) p074::expectIdealGasPair(run(), p.uid, p.mass);
  const BlockOfData& ortho = run().at(ORTHO, P::HEAT_CAPACITY, IDEAL_GAS);
  EXPECT_NEAR(54.0655, valueAt(ortho, P::HEAT_CAPACITY, 500), 1e-4);
  EXPECT_NEAR(37.10, valueAt(ortho, P::HEAT_CAPACITY, 298.15), 0.01);
  EXPECT_NEAR(0.32161, valueAt(run().at(ORTHO, P::SPECIFIC_HEAT, IDEAL_GAS), P::SPECIFIC_HEAT, 500), 1e-5);
  for (long isomer : {18221L, 18222L})
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(str(run().at(ORTHO, p, IDEAL_GAS).getEquation(i)), str(run().at(isomer, p, IDEAL_GAS).getEquation(i)));
  // Each nitro group adds the same share: the tri- and tetranitrobenzenes
  // lie a third and two thirds of the way from the dinitro- to the
  // pentanitrobenzene.
  for (double T : {100.0, 298.15, 500.0, 1200.0}) {
    const double di = valueAt(ortho, P::HEAT_CAPACITY, T);
    const double penta = valueAt(run().at(PENTA, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, T);
    EXPECT_NEAR(di + (penta - di) / 3, valueAt(run().at(18225, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, T), 1e-5 * penta);
    EXPECT_NEAR(di + 2 * (penta - di) / 3, valueAt(run().at(18228, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, T), 1e-5 * penta);
  }
}

}  // namespace
