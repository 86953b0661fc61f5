// The silver bromide - silver chloride melts of zDefine2SaltMixP000: the
// class's table of counts and the places where a transcription slips (the
// notes of the conductance pairs, the one record measured on a neighbouring
// composition, the ranges and reference temperatures that differ).
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"

using namespace SaltMix2Test;

namespace {

const Mixtures& p000() {
  static const Mixtures m(0, 0, 3);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P000, AppendsElevenMixturesWithTheirSets) {
  expectClassCounts(0, {4, 4, 8, 8, 8, 8, 8, 8, 8, 4, 4});
}

// The conductivity note is the pair's base note; its resistivity twin adds
// the reciprocal remark (the family checks).
TEST(SaltMix2P000, ConductanceNotesNameTheEstimatedCompositions) {
  const struct {
    long uid;
    std::string note;
  } rows[] = {{6017, ESTIMATED}, {6018, ""}, {3555, ESTIMATED}, {8512, ESTIMATED}, {6019, ESTIMATED},
              {6020, ESTIMATED}, {6021, ""}, {3557, ESTIMATED}, {6022, ESTIMATED}, {6023, ""}};
  for (const auto& r : rows) EXPECT_EQ(r.note, str(p000().at(r.uid, SIGMA, LIQUID).getNote())) << r.uid;
}

// 40.3 AgBr - 59.7 AgCl keeps the composition of its own name; its
// conductance and viscosity were measured on the neighbouring melt that
// their notes name, and carry that melt's composition.
TEST(SaltMix2P000, RecordSixWasPartlyMeasuredOnTheNeighbouringMelt) {
  const Material& m = p000().byId(3556);
  for (int p : {RES, SIGMA, VIS}) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    expectMeasuredOnNeighbour(m, p000().at(3556, p, LIQUID));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES, p000().at(3556, VIS, LIQUID).getNote())),
            str(p000().at(3556, RES, LIQUID).getNote()));
  for (int p : {RHO, DLL, MTE, CTE, ST}) EXPECT_EQ("", str(p000().at(3556, p, LIQUID).getComposition())) << p;
}

TEST(SaltMix2P000, SurfaceTensionRangesAndExpansionReferences) {
  for (long i = 0; i < p000().count(); ++i) {
    const Material& m = p000().record(i);
    const BlockOfData& st = p000().at(m.getUniqueID(), ST, LIQUID);
    EXPECT_EQ(773, low(st)) << m.getUniqueID();
    EXPECT_EQ(m.getUniqueID() == 8512 ? 884 : 883.16, high(st)) << m.getUniqueID();
  }
  const struct {
    long uid;
    double x0;
  } densities[] = {{3555, 720}, {8512, 720}, {6019, 720}, {3556, 700}, {6020, 700}, {6021, 700}, {3557, 700}};
  for (const auto& r : densities) {
    EXPECT_EQ(r.x0, p000().at(r.uid, DLL, LIQUID).getRefTemperatureK()) << r.uid;
    EXPECT_EQ(r.x0, p000().at(r.uid, MTE, LIQUID).getRefTemperatureK()) << r.uid;
    EXPECT_EQ(0.0, p000().at(r.uid, CTE, LIQUID).getRefTemperatureK()) << r.uid;
  }
  for (long uid : {6017, 6018, 6022, 6023}) EXPECT_EQ(nullptr, p000().find(uid, RHO, LIQUID)) << uid;
}
