// zDefineSemiCondOpticalMatsP09, its first nine records so far: EuSe, the
// iron selenides FeSe, FeSe2, Fe3Se4 and Fe7Se8, GaSe, Ga2Se3, GeSe2 and
// HgSe: records, heat pairs, FeSe's twins and GaSe's transmission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(9, 9, 40, 9);
  return run;
}

const long EUSE = 15880, FESE = 14637, FESE2 = 15890, GASE = 15895, GA2SE3 = 15896, GESE2 = 15900, HGSE = 2504;

TEST(SemiCondOpticalMatsP09_Selenides, AppendsTheFirstNineRecords) {
  expectRecordIdsAndSets(selenides(), {EUSE, FESE, FESE2, 2576, 2577, GASE, GA2SE3, GESE2, HGSE},
                         {3, 2, 4, 2, 2, 4, 3, 2, 3});
  EXPECT_DOUBLE_EQ(2553.15, selenides().byId(EUSE).getTmp());
  EXPECT_EQ(1280.0, selenides().byId(GA2SE3).getTmp());
  EXPECT_EQ("superconducting transition near $$8K$$", str(selenides().byId(FESE).getMaterialNote()));
  EXPECT_EQ("superconducting superconductor", str(selenides().byId(FESE).getOtherNames()));
}

// The Bureau of Mines pairs; FeSe2's solid in two segments and its melt.
TEST(SemiCondOpticalMatsP09_Selenides, HeatCapacityPairs) {
  for (long uid : {EUSE, GASE, GA2SE3, GESE2, HGSE}) expectSpecificHeatFromHeatCapacity(selenides(), uid, 0);
  expectSpecificHeatFromHeatCapacity(selenides(), FESE2, 1);
  const BlockOfData& hc = selenides().at(FESE2, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = selenides().at(FESE2, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, hc.getNumOfEqu());
  ASSERT_EQ(2, sh.getNumOfEqu());
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(selenides().byId(FESE2).getMolecularWeightStr()), str(sh.getEquation(k)));
  EXPECT_EQ(856.7, selenides().at(FESE2, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970",
            str(selenides().at(HGSE, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("estimated", str(selenides().at(GASE, P::SPECIFIC_HEAT, 0).getNote()));
}

// FeSe's sample: its conductivity is its resistivity curve, with the
// sample's measured composition.
TEST(SemiCondOpticalMatsP09_Selenides, IronSelenideSample) {
  expectConductivityTwins(selenides(), FESE, 0, {0});
  const std::string compo = HighEntropyAlloysTest::compositionOf({{25, 1.06}, {33, 0.94}});
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(compo, str(selenides().at(FESE, p, 0, 0).getComposition())) << p;
  EXPECT_NE(std::string::npos, selenides()
                                   .orientationLabel(FESE, P::ELECTRICAL_RESISTIVITY, 0, 0)
                                   .find(str(PhaseOrientationNames::NON_STOICHIOMETRIC)));
}

// GaSe's plate at 20 C in fifteen segments to 25 um, citing the supplier's
// datasheet as its density does; Ga2Se3's index at 300 K.
TEST(SemiCondOpticalMatsP09_Selenides, GalliumSelenideOptics) {
  const BlockOfData& t = selenides().at(GASE, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(15, t.getNumOfEqu());
  EXPECT_EQ(25000.0, t.getTemperature(15));
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
  EXPECT_EQ(str(selenides().at(GASE, P::DENSITY, 0).getReference()), str(t.getReference()));
  EXPECT_NE(std::string::npos, str(t.getReference()).find("DIEN-TECH-GaSe.pdf"));
  EXPECT_EQ(300.0, selenides().at(GA2SE3, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ("monoclinic", selenides().orientationLabel(2576, P::DENSITY, 0, 0));
}

}  // namespace
