// The 30 % glass fibre Celanex 3300 grades of zDefinePBTsP20, 3300 D,
// 3300 FC, 3300 HR and 3300 LM: records and counts, identity, versions,
// the tensile values and 3300 D's curves, the resistivity pairs,
// expansion, densities, the dielectric lines and 3300 D's stress-strain
// curves; FC and LM set for set the same, HR apart in four sets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;

constexpr long D = 13022, FC = 13023, HR = 13024, LM = 13025;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(20, 4); }
const PBTs& run3300_2() { return classRun(19, 5); }

// clang-format off
const Record RECORDS[] = {
    {D,  "Celanex 3300 D",  333.15, 498.15, 30, 20, 6},
    {FC, "Celanex 3300 FC", 333.15, 498.15, 30, 12, 8},
    {HR, "Celanex 3300 HR", 333.15, 498.15, 30, 12, 8},
    {LM, "Celanex 3300 LM", 333.15, 498.15, 30, 12, 8},
};
// clang-format on

// Calls f for every set of `uid` with the same set of `other`, which must
// exist; the number of sets.
template <class F>
int forEachTwin(const PBTs& a, long uid, const PBTs& b, long other, F f) {
  int n = 0;
  DataTest::forEachDataSet(a.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
    const BlockOfData* twin = b.find(other, p, q, o);
    ASSERT_NE(nullptr, twin);
    f(p, d, *twin);
    ++n;
  });
  return n;
}

bool sameSet(const BlockOfData& a, const BlockOfData& b) {
  if (str(a.note) != str(b.note) || str(a.getReference()) != str(b.getReference()) ||
      a.getNumOfEqu() != b.getNumOfEqu() || a.getRefTemperatureK() != b.getRefTemperatureK())
    return false;
  for (int i = 0; i < a.getNumOfEqu(); ++i)
    if (str(a.getEquation(i)) != str(b.getEquation(i))) return false;
  for (int i = 0; i <= a.getNumOfEqu(); ++i)
    if (a.getTemperature(i) != b.getTemperature(i)) return false;
  return true;
}

}  // namespace

// No separator; FC's names say "glass filled", the others' "glass fiber
// filled"; HR's note without the hardness, the others' one text.
TEST(PBTsP20_Celanex3300DToCelanex3300LM, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const std::string noteA = str(run().byId(D).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.71")) +
                ", hardness Rockwell M 90, Vicat softening temperature (B50) = $$220C$$, breakdown strength (AC) = DS(31 kV/mm)DS",
            noteA);
  for (long uid : {FC, LM}) EXPECT_EQ(noteA, str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.71")) +
                ", Vicat softening temperature (B50) = $$220C$$, breakdown strength (AC) = DS(31 kV/mm)DS",
            str(run().byId(HR).getMaterialNote()));
  for (long uid : {D, HR, LM}) {
    EXPECT_EQ("30% glass fiber filled PBT (polybutylene terephthalate)", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("30% glass fiber filled, PBT (polybutylene terephthalate)", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType());
  }
  EXPECT_EQ("30% glass filled, PBT (polybutylene terephthalate)", str(run().byId(FC).getComposition()));
}

TEST(PBTsP20_Celanex3300DToCelanex3300LM, VersionsAndReferences) { expectSheetVersions(run(), {D, FC, HR, LM}); }

// FC and LM hold the same 20 sets, those of Celanex 3300-2 FC; HR differs
// from them in the tensile strength, elongation, flexural modulus and
// density alone.
TEST(PBTsP20_Celanex3300DToCelanex3300LM, FCAndLMAre3300_2FCAndHRFourSetsApart) {
  for (long uid : {FC, LM})
    EXPECT_EQ(20, forEachTwin(run(), uid, run3300_2(), 13020, [](int, const BlockOfData& d, const BlockOfData& t) {
                EXPECT_TRUE(sameSet(d, t));
              }));
  std::set<int> apart;
  EXPECT_EQ(20, forEachTwin(run(), HR, run(), LM, [&](int p, const BlockOfData& d, const BlockOfData& t) {
              if (!sameSet(d, t)) apart.insert(p);
            }));
  EXPECT_EQ((std::set<int>{UTS, EL, P::FLEXURAL_MODULUS, P::DENSITY}), apart);
  EXPECT_EQ(139, run().value(HR, UTS, 0, 0, 293));
  EXPECT_EQ(2.7, run().value(HR, EL, 0, 0, 293));
  EXPECT_EQ(9.2, run().value(HR, P::FLEXURAL_MODULUS, 0, -1, 293));
  expectDataSheetExpansion(run(), HR, 2.5e-5, 1e-4, 1.54);
}

// 3300 D's values: modulus 9.98 GPa, flexural 9.7 GPa and 210 MPa, the
// surface resistivity 1e15 ohm a minimum and the pair 1e13 ohm-m to IEC
// 62631-3-1 the largest resistivity; its expansion 2.5e-5 and 1.3e-4 1/K
// with the density from their average, 1.5300 g/cm3 at 293 K; the
// dielectric lines 4.5 to 4.1 and 0.0022 to 0.016, every grade's one text.
TEST(PBTsP20_Celanex3300DToCelanex3300LM, Celanex3300DValues) {
  EXPECT_EQ(9.98, run().value(D, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(9.7, run().value(D, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(210, run().value(D, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(1e15, run().value(D, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), str(run().at(D, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  for (long uid : {D, FC, HR, LM}) {
    expectResistivityValuePair(run(), uid, 1e13, 0);
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
                str(run().at(uid, p, 0, 0).note))
          << uid << " " << p;
    expectDielectricAt23C(run(), uid, 4.5, 4.1, 0.0022, 0.016);
  }
  expectDataSheetExpansion(run(), D, 2.5e-5, 1.3e-4, 1.53004);
}

// 3300 D's strength and elongation against temperature at 5 mm/min under
// the labels of the other grades' single values, to 388.16 K, continuous;
// its stress-strain curves to fracture from -40 to 115 C, each ending on
// the strength curve at its test temperature and within 10 % of the
// elongation curve (the 85 C curve ends at 3.5 % between curves ending
// at 3.8 and 4.0 %), each hotter one the softer.
TEST(PBTsP20_Celanex3300DToCelanex3300LM, Celanex3300DCurves) {
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(D, p, 0, 0);
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(388.16, d.getTemperature(3));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(run().phaseLabel(FC, p, 0), run().phaseLabel(D, p, 0));
    EXPECT_EQ(run().orientationLabel(FC, p, 0, 0), run().orientationLabel(D, p, 0, 0));
    EXPECT_EQ(str(run().at(FC, p, 0, 0).note), str(d.note));
    for (int i = 1; i < 3; ++i) {
      const double x = d.getTemperature(i);
      EXPECT_NEAR(run().value(D, p, 0, 0, x * (1 - 1e-12)), run().value(D, p, 0, 0, x * (1 + 1e-12)), 1e-4) << x;
    }
  }
  const double celsius[] = {-40, 23, 80, 85, 100, 115};
  expectStressStrainAtSpeed(run(), D, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, celsius);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(D, SS, 0, o);
    EXPECT_EQ(1, d.getNumOfEqu());
    const double end = d.getTemperature(1), T = TempConversion::convertCtoK(celsius[o]);
    EXPECT_NEAR(run().value(D, UTS, 0, 0, T), run().value(D, SS, 0, o, end), 0.01 * run().value(D, SS, 0, o, end));
    EXPECT_NEAR(100 * end, run().value(D, EL, 0, 0, T), 0.1 * 100 * end);
    if (o > 0) {
      for (double e : {0.005, 0.01, 0.015, 0.02})
        EXPECT_LT(run().value(D, SS, 0, o, e), run().value(D, SS, 0, o - 1, e)) << e;
    }
  }
  EXPECT_EQ(TempConversion::convertCtoK(115), run().at(D, SS, 0, 5).getRefTemperatureK());
  for (long uid : {FC, HR, LM}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}
