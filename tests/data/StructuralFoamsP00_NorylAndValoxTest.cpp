// The NORYL FN and VALOX FV structural foams (zDefineStructuralFoamsP03):
// the records and separators, the two polymer types, which grades carry
// electrical sets, FN150X's single foamed density and its elongations,
// FN215X's fatigue and creep series, and the denser pieces' curves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/StructuralFoamsP00_Support.h"

namespace {

using namespace foams00;

constexpr long FN150X = 15056, FN215X = 15057, FV608 = 15052, FV620 = 15053, FV649 = 15054, FV699 = 15055;

const PolymerGradesTest::GradesRun& run() { return classRun(3, 8); }

const GradeRecord ROWS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {FN150X, "NORYL FN150X foam", 0, 0, 0, 10, 4},
    {FN215X, "NORYL FN215X foam", 0, 0, 0, 19, 4},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FV608, "VALOX FV608 foam", 0, 0, 30, 5, 11},
    {FV620, "VALOX FV620 foam", 0, 0, 30, 13, 9},
    {FV649, "VALOX FV649 foam", 0, 0, 10, 5, 11},
    {FV699, "VALOX FV699 foam", 0, 0, 10, 5, 11},
};

}  // namespace

TEST(StructuralFoamsP03, RecordsAndSets) {
  PolymerGradesTest::expectRecordRows(run(), ROWS);
  std::map<std::string, int> versions;
  for (int i = 0; i < 8; ++i) {
    const Material& m = run().record(i);
    expectFoamRecord(m, m.getUniqueID() == -1);
    if (m.getUniqueID() != -1) { EXPECT_EQ(i < 3 ? 76 : 42, (int)m.getGenericPolymerType()) << i; }
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "952", str(d.getAddEditHistoryVersionStr()));
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"952", 103}, {"992", 4}}), versions);
  EXPECT_EQ(std::string::npos, str(run().byId(FV608).getMaterialNote()).find("UL 94"));
  EXPECT_EQ(std::string::npos, str(run().byId(FV620).getMaterialNote()).find("DS("));
}

// Only the VALOX grades carry electrical sets; FN150X's one density is the
// foamed one at phase 0, and its elongation at yield exceeds that at break.
TEST(StructuralFoamsP03, ElectricalSetsAndDensities) {
  for (long uid : {FN150X, FN215X})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY})
      EXPECT_EQ(0, FeAlloysTest::countSets(run().byId(uid), p).all()) << uid << " " << p;
  const struct {
    long uid;
    double res;
  } valox[] = {{FV608, 3e15}, {FV620, 2.5e15}, {FV649, 1.4e15}, {FV699, 1.6e14}};
  for (const auto& v : valox) {
    PolymerGradesTest::expectResistivityPairOf(run(), v.uid, v.res, -1);
    expectMaximumValueNote(run().at(v.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_LT(valueAt(run().at(v.uid, P::DENSITY, 1), P::DENSITY, 293.15), valueAt(run().at(v.uid, P::DENSITY, 0), P::DENSITY, 293.15));
  }
  EXPECT_EQ(run().phaseLabel(FN215X, P::DENSITY, 1), run().phaseLabel(FN150X, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(FN150X, P::DENSITY, 1));
  EXPECT_GT(valueAt(run().at(FN150X, P::PERCENT_ELONGATION, 0, 1), P::PERCENT_ELONGATION, 293.15),
            valueAt(run().at(FN150X, P::PERCENT_ELONGATION, 0, 0), P::PERCENT_ELONGATION, 293.15));
  for (int i = 0; i < 8; ++i) {
    const long uid = run().record(i).getUniqueID();
    if (uid == -1) continue;
    EXPECT_NEAR(0, valueAt(run().at(uid, P::DL_L, 0, 0), P::DL_L, 293), 1e-12) << uid;
  }
}

// FN215X: its fatigue curve ends on a constant endurance level at R = -1;
// its creep series runs 1 h to 1,000 h, each curve a quadratic through the
// origin whose stress at a strain falls with time.
TEST(StructuralFoamsP03, FN215XFatigueAndCreep) {
  const BlockOfData& sn = run().at(FN215X, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(4, sn.getNumOfEqu());
  EXPECT_NEAR(valueAt(sn, P::FATIGUE_S_N_CURVE, 3e6), valueAt(sn, P::FATIGUE_S_N_CURVE, 9e7), 1e-12);
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000};
  const double minimum[] = {0.002, 0.00201, 0.00204, 0.00209, 0.00222, 0.00242, 0.00266};
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(FN215X, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string shown = o == 6 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) : std::to_string((int)hours[o]);
    EXPECT_EQ(shown + " h", run().orientationLabel(FN215X, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(minimum[o], shown.c_str()));
    EXPECT_EQ(str(d.note).size() - tail.size(), str(d.note).rfind(tail));
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, 0.0035), valueAt(run().at(FN215X, P::ISOCHRONOUS_CREEP, 0, o - 1), P::ISOCHRONOUS_CREEP, 0.0035));
    }
  }
  EXPECT_EQ(nullptr, run().orientation(FN215X, P::ISOCHRONOUS_CREEP, 0, 7));
}

// The denser pieces are the stronger and stiffer; the stress-strain and
// creep curves start at the origin.
TEST(StructuralFoamsP03, DenserPiecesAndCurvesFromTheOrigin) {
  for (long uid : {FN150X, FN215X, FV620}) {
    SCOPED_TRACE(uid);
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS})
      EXPECT_GT(valueAt(run().at(uid, p, 0, 1), p, 300), valueAt(run().at(uid, p, 0, 0), p, 300)) << p;
    expectCurvesFromTheOrigin(run().byId(uid));
  }
  EXPECT_EQ(4, run().at(FV620, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).getNumOfEqu());
}
