// The aluminium to iron borides (zDefineBoridesP00): thirty records in ten
// groups, the heat-capacity fits in their two forms, the single values at
// their crystal-structure orientations, the resistivity pair of CeB6 and
// the expansion by crystal axis of CrB2 and DyB4.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BoridesTest;
using P = DefinePropNames;

constexpr long ALB2 = 15819, ALB12 = 15820, BAS = 143, B6AS = 144, BP = 145, BE2B = 146, BE4B = 147, BEB6 = 18595,
               DMAB = 18509, CAB6 = 148, CEB4 = 149, CEB6 = 150, COB = 15858, CO2B = 15859, CRB = 152, CRB2 = 151,
               DYB4 = 3252, EUB6 = 153, FEB = 15883, FE2B = 15889;
const Borides& run() { return aluminiumToIron(); }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(BoridesP00_AluminiumToIron, ThirtyRecordsInTenGroups) {
  // The separator before the cobalt borides carries "N".
  expectRecords(run(), 30, {{3, "B"}, {7, "B"}, {11, "B"}, {13, "B"}, {15, "B"}, {18, "N"}, {21, "B"}, {24, "B"}, {26, "B"}, {28, "B"}},
                {{1, ALB2, 2, 0},  {2, ALB12, 2, 0}, {4, BAS, 2, 5},   {5, B6AS, 2, 1},  {6, BP, 7, 0},
                 {8, BE2B, 4, 1},  {9, BE4B, 4, 1},  {10, BEB6, 4, 1}, {12, DMAB, 5, 0}, {14, CAB6, 4, 0},
                 {16, CEB4, 2, 1}, {17, CEB6, 2, 3}, {19, COB, 4, 0},  {20, CO2B, 2, 0}, {22, CRB, 2, 1},
                 {23, CRB2, 12, 0}, {25, DYB4, 10, 0}, {27, EUB6, 6, 0}, {29, FEB, 4, 0}, {30, FE2B, 2, 0}},
                82, 14);
}

// The identity fields that catch a slip: an empty compound name, a melting
// point in Celsius, a four-element hydride and the first record's weight.
TEST(BoridesP00_AluminiumToIron, IdentityOfTellingRecords) {
  expectIdentity(run().byId(ALB2), {ALB2, "CC(AlB2)CC", "aluminum diboride", "aluminum boride aluminum diboride", "Al B",
                                    {{12, 1}, {4, 2}}, 0});
  expectIdentity(run().byId(ALB12), {ALB12, "CC(AlB12)CC", "", "aluminum dodecaboride", "Al B", {{12, 1}, {4, 12}}, 0});
  expectIdentity(run().byId(BAS), {BAS, "BAs", "boron arsenide", "arsenic boride boron arsenide", "B As", {{4, 1}, {32, 1}}, 1370});
  expectIdentity(run().byId(DMAB), {DMAB, "CC((CH3)2NB2H5)CC", "N-Dimethylaminodiborane", "N-Dimethylaminodiborane",
                                    "C H N B", {{5, 2}, {0, 11}, {6, 1}, {4, 2}}, 218.4});
  expectIdentity(run().byId(CEB6), {CEB6, "CC(CeB6)CC", "cerium hexaboride", "cerium boride", "Ce B", {{57, 1}, {4, 6}}, 2463.15});
  expectIdentity(run().byId(FE2B), {FE2B, "CC(Fe2B)CC", "diiron boride", "iron boride", "Fe B", {{25, 2}, {4, 1}}, 1931});
  EXPECT_EQ("143|24|0|0", str(run().at(BAS, P::DENSITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15819|17|0|-1", str(run().at(ALB2, P::HEAT_CAPACITY, 0).getDatasetUniqueIdentifierStr()));
}

// A Bureau of Mines fit is stored twice: as the heat capacity (four
// coefficients) and as the specific heat with the molecular weight added.
TEST(BoridesP00_AluminiumToIron, HeatCapacityFitsInTheirTwoForms) {
  const struct {
    long uid;
    int phase;
  } fits[] = {{ALB2, 0}, {ALB12, 0}, {COB, 0}, {COB, 1}, {CO2B, 0}, {CRB, 0}, {CRB2, 0}, {FEB, 0}, {FEB, 1}, {FE2B, 0}};
  for (const auto& f : fits) {
    SCOPED_TRACE(testing::Message() << f.uid << " phase " << f.phase);
    const Material& m = run().byId(f.uid);
    const BlockOfData& hc = run().at(f.uid, P::HEAT_CAPACITY, f.phase);
    expectSpecificHeatOfFit(m, hc, run().at(f.uid, P::SPECIFIC_HEAT, f.phase));
    const double x = hc.getTemperature(1) - 1;
    EXPECT_NEAR(value(f.uid, P::HEAT_CAPACITY, f.phase, -1, x) / m.getMolecularWeight(),
                value(f.uid, P::SPECIFIC_HEAT, f.phase, -1, x), 1e-9);
  }
  EXPECT_EQ(" 48.6000", str(run().byId(ALB2).getMolecularWeightStr()));
  // The melts of CoB and FeB: constant heat capacities above the melting point.
  const BlockOfData& coLiquid = run().at(COB, P::HEAT_CAPACITY, 1);
  EXPECT_EQ(1748.0, coLiquid.getTemperature(0));
  EXPECT_EQ(1850.16, coLiquid.getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(COB, P::HEAT_CAPACITY, 1));
  EXPECT_DOUBLE_EQ(21.75, value(COB, P::HEAT_CAPACITY, 1, -1, 1800));
  EXPECT_DOUBLE_EQ(21.51, value(FEB, P::HEAT_CAPACITY, 1, -1, 1950));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970",
            str(run().at(CRB2, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(run().at(FE2B, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
}

// Separately fitted heat capacities and specific heats differ by the molar
// mass alone; the beryllium borides' specific heats are worked back from
// the conductivity and diffusivity at a constant density.
TEST(BoridesP00_AluminiumToIron, SeparatePairsShareTheirRangeAndSource) {
  for (long uid : {BAS, B6AS, BP, BE2B, BE4B, BEB6, DMAB, CEB4, CEB6, EUB6}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = run().at(uid, P::SPECIFIC_HEAT, 0);
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
    EXPECT_EQ(str(hc.note), str(sh.note));
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    const double x = 0.5 * (hc.getTemperature(0) + hc.getTemperature(hc.getNumOfEqu()));
    EXPECT_NEAR(m.getMolecularWeight(), value(uid, P::HEAT_CAPACITY, 0, -1, x) / value(uid, P::SPECIFIC_HEAT, 0, -1, x),
                0.002 * m.getMolecularWeight());
  }
  for (long uid : {BE2B, BE4B, BEB6}) {
    SCOPED_TRACE(uid);
    const double rho = value(uid, P::DENSITY, 0, -1, 293.15);
    for (double x : {500.0, 900.0, 1200.0}) {
      const double k = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, x);
      const double td = value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, x);
      EXPECT_NEAR(k / (4.184 * td * rho), value(uid, P::SPECIFIC_HEAT, 0, -1, x), 0.02 * value(uid, P::SPECIFIC_HEAT, 0, -1, x)) << x;
    }
    EXPECT_NE(std::string::npos, str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note).find("too high by a factor of 4.184"));
  }
  // The hydride's solid and liquid heat capacities, each with its specific heat.
  EXPECT_EQ(218.4, run().at(DMAB, P::HEAT_CAPACITY, 0).getTemperature(4));
  EXPECT_EQ(218.4, run().at(DMAB, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DMAB, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DMAB, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(nullptr, run().find(DMAB, P::VAPOR_PRESSURE, 0));
}

// Single values: the crystal structure labels orientation 0; CeB6's
// resistivity is stored twice, the conductivity's note saying it is the
// reciprocal; CrB's density has neither note nor reference.
TEST(BoridesP00_AluminiumToIron, SingleValuesAndTheResistivityPair) {
  const struct {
    long uid;
    const char* label;
  } structures[] = {{BAS, "zinc blende"}, {B6AS, "trigonal"}, {CEB4, "tetragonal"}, {CEB6, "cubic"}};
  for (const auto& s : structures) {
    EXPECT_EQ(s.label, run().orientationLabel(s.uid, P::DENSITY, 0, 0));
    EXPECT_TRUE(run().at(s.uid, P::DENSITY, 0, 0).isSinglePointData());
    EXPECT_EQ(nullptr, run().find(s.uid, P::DENSITY, 0));
  }
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ("992", str(run().at(BAS, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  const BlockOfData& r = run().at(CEB6, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(CEB6, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_DOUBLE_EQ(4.33e-7, value(CEB6, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_NEAR(1 / 4.33e-7, value(CEB6, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1.0);
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  const BlockOfData& crb = run().at(CRB, P::DENSITY, 0);
  EXPECT_TRUE(crb.isSinglePointData());
  EXPECT_EQ("", str(crb.note));
  EXPECT_EQ("", str(crb.getReference()));
  EXPECT_DOUBLE_EQ(6.11, value(CRB, P::DENSITY, 0, -1, 293.15));
}

// CrB2 and DyB4: a phase-level density beside the expansion along a, along
// c and of the polycrystal, which is (2a + c) / 3 of the axes.
TEST(BoridesP00_AluminiumToIron, ExpansionByCrystalAxis) {
  const std::string a = str(PhaseOrientationNames::A_AXIS()), c = str(PhaseOrientationNames::C_AXIS()),
                    poly = str(PhaseOrientationNames::POLYCRYSTAL());
  for (long uid : {CRB2, DYB4}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    EXPECT_FALSE(rho.isSinglePointData());
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0));
      EXPECT_EQ(a, run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(c, run().orientationLabel(uid, p, 0, 2));
      EXPECT_EQ(poly, run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, run().at(uid, p, 0, 1).getRefTemperatureK()) << p;
    }
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    for (double x : {lo, 0.5 * (lo + hi), hi}) {
      EXPECT_NEAR((2 * value(uid, P::DL_L, 0, 1, x) + value(uid, P::DL_L, 0, 2, x)) / 3, value(uid, P::DL_L, 0, 0, x), 1e-8);
      EXPECT_NEAR(0.0, value(uid, P::DL_L, 0, 0, 293.0), 1e-9);
    }
  }
  // DyB4's density cites the expansion paper and the rare-earth report.
  const std::string ref = str(run().at(DYB4, P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find(str(NoteAndReference::getReferenceSeparator())));
  EXPECT_EQ(str(run().at(DYB4, P::DL_L, 0, 1).getReference()), ref.substr(0, ref.find("|||")));
  // BP's expansion is flat below 111 K; its density follows it.
  EXPECT_DOUBLE_EQ(value(BP, P::DL_L, 0, -1, 80), value(BP, P::DL_L, 0, -1, 110));
  EXPECT_DOUBLE_EQ(value(BP, P::DENSITY, 0, -1, 80), value(BP, P::DENSITY, 0, -1, 110));
}

}  // namespace
