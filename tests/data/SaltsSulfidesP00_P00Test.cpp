// The sulfides of aluminium to iridium (zDefineSaltsSulfidesP00): their
// records, the heat capacity and specific heat pairs, the melts'
// expansion and conductance, and carbon disulfide's liquid and vapour.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserLabels.h"
#include "data/SaltsSulfidesP00_Support.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesMetTrans.h"

namespace {

using namespace sulfides00;
using P = DefinePropNames;

const Sulfides& sulfides() {
  static const Sulfides s(0, 0, 40, 28);
  return s;
}

constexpr long AL2S3 = 9325, AG2S = 3582, AS2S2 = 15771, CS2 = 17569, CAS = 15685, CES = 15775, CE2S3 = 15776,
               COS = 7253, COS2 = 15777, CO3S4 = 15770, CO4S3 = 3549, CU2S = 3550, FES = 3551, GES = 7536,
               IR2S3 = 15790;

}  // namespace

TEST(SaltsSulfidesP00, RecordsAndSets) {
  const Sulfides& r = sulfides();
  EXPECT_EQ(r.start() + 28, r.end());
  EXPECT_EQ(0, r.separators());
  EXPECT_EQ(AL2S3, r.record(0).getUniqueID());
  EXPECT_EQ(IR2S3, r.record(27).getUniqueID());
  int curves = 0, singles = 0;
  for (int i = 0; i < 28; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? singles : curves); });
  EXPECT_EQ(105, curves);
  EXPECT_EQ(27, singles);
  // Aluminium sulfide: the solid's density and one heat-capacity pair.
  EXPECT_EQ(3, DataTest::countDataSets(r.byId(AL2S3)));
  EXPECT_EQ("988", str(r.at(AL2S3, RHO, SOLID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("878", str(r.at(AL2S3, SPH, SOLID).getAddEditHistoryVersionStr()));
}

// Every record is its formula: element family, composition and molecular
// weight; melting below boiling; every curve positive.
TEST(SaltsSulfidesP00, EveryRecordIsItsFormula) {
  const Sulfides& r = sulfides();
  for (int i = 0; i < 28; ++i) {
    expectCompoundIdentity(r.record(i));
    expectTransitionTemperatures(r.record(i));
    expectCurvesPositive(r.record(i));
  }
  EXPECT_NEAR(150.16, r.byId(AL2S3).getMolecularWeight(), 0.05);
  EXPECT_NEAR(87.91, r.byId(FES).getMolecularWeight(), 0.02);
}

// One loop stores the heat capacity and then the specific heat; FeS's are
// two independent polynomials that still agree.
TEST(SaltsSulfidesP00, SpecificHeatIsTheHeatCapacityWithTheMolecularWeight) {
  const Sulfides& r = sulfides();
  int pairs = 0;
  for (int i = 0; i < 28; ++i) pairs += expectHeatCapacityPairs(r.record(i));
  EXPECT_GT(pairs, 30);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, r.at(FES, SPH, SOLID).getEquationType());
  EXPECT_EQ(3, r.at(FES, SPH, SOLID).getNumOfEqu());
  // As2S2: the solid and liquid pair of one loop, liquid on [580, 700] K.
  EXPECT_EQ(580.0, low(r.at(AS2S2, SPH, LIQUID)));
  EXPECT_EQ(700.0, high(r.at(AS2S2, SPH, LIQUID)));
  // Cobalt disulfide and Co3S4 hold that pair alone.
  EXPECT_EQ(2, DataTest::countDataSets(r.byId(COS2)));
  EXPECT_EQ(2, DataTest::countDataSets(r.byId(CO3S4)));
}

TEST(SaltsSulfidesP00, MeltsExpansionAndConductance) {
  const Sulfides& r = sulfides();
  SaltMix2Test::expectExpansionFromDensity(r.byId(AG2S));
  for (long uid : {AG2S, GES, COS}) expectResistivityPair(r.byId(uid), LIQUID, "");
  for (long uid : {CO4S3, CU2S, FES}) expectResistivityPair(r.byId(uid), LIQUID, "classical AC technique");
  // Solid calcium sulfide's ionic conduction, and cerium monosulfide's
  // resistivity with its reciprocal.
  expectResistivityPair(r.byId(CAS), SOLID, "");
  expectResistivityPair(r.byId(CES), SOLID, "", true);
  EXPECT_TRUE(r.at(CES, RES, SOLID).isSinglePointData());
  // The silver sulfide melt's conductivity alone carries a composition, of
  // 68 at % silver.
  int withComposition = 0;
  for (int i = 0; i < 28; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      if (!str(d.getComposition()).empty()) ++withComposition;
    });
  EXPECT_EQ(1, withComposition);
  EXPECT_NE(std::string::npos, str(r.at(AG2S, TC, LIQUID).getComposition()).find("68 Ag, 32 S (at %)"));
  // It cites the 1972 study of sulfide and telluride melts.
  EXPECT_EQ(str(ReferencesMetTrans::SULFIDE_TELLURIDE_MELT_CONDUCTIVITY_MT_1972),
            str(r.at(AG2S, TC, LIQUID).getReference()));
}

TEST(SaltsSulfidesP00, CarbonDisulfideLiquidAndVapour) {
  const Sulfides& r = sulfides();
  const Material& m = r.byId(CS2);
  // Its standards, other names and note, the class's only ones.
  for (int i = 0; i < 28; ++i) {
    const Material& other = r.record(i);
    const bool cs2 = other.getUniqueID() == CS2;
    EXPECT_EQ(cs2, !str(other.getMaterialStandard(MaterialStandardsEnums::CAS)).empty()) << i;
    EXPECT_EQ(cs2, !str(other.getMaterialStandard(MaterialStandardsEnums::EC)).empty()) << i;
    EXPECT_EQ(cs2, !str(other.getOtherNames()).empty()) << i;
    EXPECT_EQ(cs2, !str(other.getMaterialNote()).empty()) << i;
  }
  EXPECT_EQ(str(m.getChemicalCompoundName()), str(m.getOtherNames()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(546.2, 7.7)), str(m.getMaterialNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), r.phaseLabel(CS2, RHO, 3));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), r.phaseLabel(CS2, RHO, LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), r.phaseLabel(CS2, DefinePropNames::DL_L, LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(CS2, VIS, LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), r.phaseLabel(CS2, VP, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(r.at(CS2, VP, 2).getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), r.phaseLabel(CS2, HCAP, 2));
  EXPECT_EQ(293.0, r.at(CS2, DefinePropNames::DL_L, LIQUID).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(r.at(CS2, DefinePropNames::DL_L, LIQUID), DefinePropNames::DL_L, 293.0), 1e-6);
  EXPECT_NE(std::string::npos, str(r.at(CS2, TC, LIQUID).getReference()).find(str(NoteAndReference::getReferenceSeparator())));
}

TEST(SaltsSulfidesP00, CelsiusMeltingPointsAndOrientedDensities) {
  const Sulfides& r = sulfides();
  EXPECT_DOUBLE_EQ(2723.15, r.byId(CES).getTmp());
  EXPECT_DOUBLE_EQ(2163.15, r.byId(CE2S3).getTmp());
  for (long uid : {COS, COS2, CO3S4, CO4S3}) EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
  // Their solid densities at orientation 0, labelled as their notes name
  // the structure.
  for (long uid : {COS, GES}) {
    EXPECT_FALSE(r.orientationLabel(uid, RHO, SOLID, 0).empty()) << uid;
    EXPECT_NE(std::string::npos, str(r.at(uid, RHO, SOLID, 0).getNote()).find(r.orientationLabel(uid, RHO, SOLID, 0)));
  }
  // Ir2S3's density is the one its source gives indium(III) sulfide.
  EXPECT_EQ(str(r.at(15788, RHO, SOLID).getReference()), str(r.at(IR2S3, RHO, SOLID).getReference()));
}
