// The gold-tin alloys from 22 to 68 at % tin (zDefinePreciousMetalAlloysP08):
// identity and compositions from the atomic weights, the eutectic and the
// compound AuSn with its melting point and formula weight, the melts'
// resistivity and conductivity pairs of the degrees their source gives,
// AuSn's moduli, heat capacity and specific heat, and the releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(8, 8, 50, 26);
  return run;
}

const long AUSN = 9605;

std::vector<long> all() { return uidRange(9588, 9613); }

TEST(PreciousMetalAlloysP08_GoldTin, AppendsTwentySixRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {9588, "Au - 22 Sn (at %)", "Au Sn", 556.15, 771.15, 2, 1},
      {9589, "Au - 23 Sn (at %)", "Au Sn", 556.15, 746.15, 2, 1},
      {9590, "Au - 24 Sn (at %)", "Au Sn", 556.15, 723.15, 2, 1},
      {9591, "Au - 25 Sn (at %)", "Au Sn", 556.15, 697.15, 2, 1},
      {9592, "Au - 26 Sn (at %)", "Au Sn", 556.15, 673.15, 2, 1},
      {9593, "Au - 27 Sn (at %)", "Au Sn", 556.15, 646.15, 2, 1},
      {9594, "Au - 28 Sn (at %)", "Au Sn", 556.15, 619.15, 2, 1},
      {9595, "Au - 29 Sn (at %)", "Au Sn", 556.15, 591.15, 2, 1},
      {9596, "Au - 30 Sn (at %)", "Au Sn", 556.15, 556.15, 2, 1, true},
      {9597, "Au - 31 Sn (at %)", "Au Sn", 556.15, 567.15, 2, 1},
      {9598, "Au - 32 Sn (at %)", "Au Sn", 556.15, 581.15, 2, 1},
      {9599, "Au - 34 Sn (at %)", "Au Sn", 556.15, 606.15, 2, 1},
      {9600, "Au - 36 Sn (at %)", "Au Sn", 556.15, 627.15, 2, 1},
      {9601, "Au - 38 Sn (at %)", "Au Sn", 556.15, 646.15, 2, 1},
      {9602, "Au - 40 Sn (at %)", "Au Sn", 556.15, 660.15, 2, 1},
      {9603, "Au - 45 Sn (at %)", "Au Sn", 556.15, 684.15, 2, 1},
      {9604, "Au - 48 Sn (at %)", "Au Sn", 556.15, 691.15, 2, 1},
      {9605, "Au - 50 Sn (at %) (AuSn)", "Au Sn", 692.15, 692.15, 4, 5},
      {9606, "Au - 52 Sn (at %)", "Sn Au", 584.15, 691.15, 2, 1},
      {9607, "Au - 55 Sn (at %)", "Sn Au", 584.15, 688.15, 2, 1},
      {9608, "Au - 60 Sn (at %)", "Sn Au", 584.15, 670.15, 2, 1},
      {9609, "Au - 64 Sn (at %)", "Sn Au", 584.15, 649.15, 2, 1},
      {9610, "Au - 65 Sn (at %)", "Sn Au", 584.15, 644.15, 2, 1},
      {9611, "Au - 66 Sn (at %)", "Sn Au", 584.15, 639.15, 2, 1},
      {9612, "Au - 67 Sn (at %)", "Sn Au", 584.15, 631.15, 2, 1},
      {9613, "Au - 68 Sn (at %)", "Sn Au", 584.15, 626.15, 2, 1},
  }, {{AUSN, 692.15}}, {AUSN});
  // clang-format on
  EXPECT_EQ("eutectic composition", str(alloys().byId(9596).getMaterialNote()));
}

// The compositions come from atom per cent, gold first; AuSn's from the
// ratio 1 : 1 with its formula weight, the sum of the two atomic weights.
TEST(PreciousMetalAlloysP08_GoldTin, CompositionsComeFromTheAmounts) {
  for (long uid : all()) {
    const Material& m = alloys().byId(uid);
    const double tin = uid == AUSN ? 50 : numberAfter(str(m.getFullName()), "Au - ");
    const std::string atomic = " or " + replaced(std::to_string(100 - tin), ".000000", "") + " Au, ";
    EXPECT_NE(std::string::npos, str(m.getComposition()).find(atomic)) << str(m.getComposition());
  }
  const double* w = ElementTest::atomicWeights();
  EXPECT_NEAR(w[78] + w[49], alloys().byId(AUSN).getMolecularWeight(), 0.01);
  EXPECT_EQ(0u, str(alloys().byId(AUSN).getComposition()).find("62.4 Au, 37.6 Sn (wt %) or 50 Au, 50 Sn (at %), MW ="));
}

// Every melt has its resistivity and conductivity pair with empty base
// note, one segment of the source's degree on its own range; the 26 %,
// 38 % and 40 % alloys' begin below their liquidus, stored as given.
TEST(PreciousMetalAlloysP08_GoldTin, MeltResistivitiesHaveTheSourcesDegrees) {
  expectConductivityPairs(alloys(), all(), 1);
  const int degrees[] = {3, 4, 4, 4, 3, 4, 3, 3, 4, 3, 3, 2, 2, 4, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
  const double first[] = {773, 778, 731, 706, 660, 653, 640, 610, 636, 715, 720, 703, 655,
                          643, 653, 723, 732, 733, 731, 700, 678, 653, 650, 653, 640, 638};
  for (long uid : all()) {
    SCOPED_TRACE(uid);
    const int row = (int)(uid - 9588);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    EXPECT_EQ("liquid", alloys().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 1));
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
    ASSERT_EQ(1, r.getNumOfEqu());
    EXPECT_EQ(degrees[row], degreeOf(str(r.getEquation(0))));
    EXPECT_EQ(first[row], r.getTemperature(0));
    EXPECT_EQ(uid == 9592 || uid == 9601 || uid == 9602, r.getTemperature(0) < alloys().byId(uid).getTliq());
  }
}

// AuSn's shear and bulk moduli follow from E and v; its specific heat is
// the heat capacity per gram, its text the heat capacity's with the
// formula weight after it.
TEST(PreciousMetalAlloysP08_GoldTin, AuSnHasItsModuliAndHeatCapacity) {
  auto single = [](int p) { return valueAt(alloys().at(AUSN, p, 0), p, 293.15); };
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), single(P::SHEAR_MODULUS), 0.005);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.005);
  const std::string ev = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
  EXPECT_EQ(0u, str(alloys().at(AUSN, P::SHEAR_MODULUS, 0).getNote()).find(ev));
  EXPECT_EQ(0u, str(alloys().at(AUSN, P::BULK_MODULUS, 0).getNote()).find(ev));
  EXPECT_FALSE(str(alloys().at(AUSN, P::ELASTIC_MODULUS, 0).getNote()).empty());
  EXPECT_EQ(str(alloys().at(AUSN, P::ELASTIC_MODULUS, 0).getReference()),
            str(alloys().at(AUSN, P::POISSONS_RATIO, 0).getReference()));
  const Material& m = alloys().byId(AUSN);
  const BlockOfData& cp = alloys().at(AUSN, P::HEAT_CAPACITY, 0);
  const BlockOfData& c = alloys().at(AUSN, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(str(cp.getEquation(0)) + str(m.getMolecularWeightStr()), str(c.getEquation(0)));
  EXPECT_EQ(str(cp.getReference()), str(c.getReference()));
  for (const BlockOfData* d : {&cp, &c}) {
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, d->getEquationType());
    EXPECT_EQ(293, d->getTemperature(0));
    EXPECT_EQ(691.16, d->getTemperature(1));
    EXPECT_EQ("", str(d->getNote()));
  }
  for (double T : {293.0, 500.0, 691.16}) {
    EXPECT_NEAR(valueAt(cp, P::HEAT_CAPACITY, T) / m.getMolecularWeight(), valueAt(c, P::SPECIFIC_HEAT, T), 1e-9) << T;
  }
}

// The sets are of release 948 but AuSn's density (988), moduli and heat
// capacities (970); AuSn's and the 52 % alloy's densities are alike, the
// first from its source, the second from the elements.
TEST(PreciousMetalAlloysP08_GoldTin, VersionsAreTheReleases) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : all()) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = base;
      if (uid == AUSN && phase == 0) want = p == P::DENSITY ? "988" : "970";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
  const BlockOfData& compound = alloys().at(AUSN, P::DENSITY, 0);
  const BlockOfData& next = alloys().at(9606, P::DENSITY, 0);
  EXPECT_EQ(valueAt(compound, P::DENSITY, 293.15), valueAt(next, P::DENSITY, 293.15));
  EXPECT_EQ(std::string::npos,
            str(compound.getNote()).find(str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS)));
  EXPECT_EQ(0u, str(next.getNote()).find(str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS)));
  EXPECT_NE(str(compound.getReference()), str(next.getReference()));
}

}  // namespace
