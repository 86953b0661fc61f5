// Hypersthenite and the lava, limestone by sample, marble and the other
// rocks and minerals, the standard sands and quartzite
// (zDefineMineralsRocksSoilsP02): records behind tagged separators, the
// limestone samples' shared fits, the sands' porosities and states and the
// quartzite's cycled specific heats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/MineralsRocksSoilsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace min00;

const Rocks& rocks() {
  static const Rocks r(2, 2, 25, 20);
  return r;
}

constexpr long HYPERSTHENITE = 1752, LAVA = 1753, LIMESTONE = 1754, MARBLE = 1761, MICROCLINE = 1764, OLIVINE = 1766,
               C109 = 17456, C190 = 17457, TOYOURA = 17458, QUARTZITE = 18864;

}  // namespace

TEST(MineralsRocksSoilsP02, RecordsBehindTaggedSeparators) {
  const Rocks& r = rocks();
  EXPECT_EQ(r.start() + 20, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const long ids[] = {-1,   HYPERSTHENITE, LAVA,    -1,   LIMESTONE, -1,   MARBLE, 1762, 1763,  MICROCLINE,
                      1765, OLIVINE,       -1,      C109, C190,      TOYOURA, -1,  1767, 1768,  QUARTZITE};
  const int sets[] = {0, 2, 3, 0, 24, 0, 4, 2, 2, 4, 2, 2, 0, 9, 9, 9, 0, 2, 2, 6};
  for (int i = 0; i < 20; ++i) {
    const Material& m = r.record(i);
    if (ids[i] == -1) {
      expectTaggedSeparator(m, "Si");
      continue;
    }
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], countSets(m).all()) << ids[i];
    if (ids[i] == LAVA) continue;
    expectRockRecord(m, ids[i], str(m.getFullName()), str(m.getElementFamily()), str(m.getOtherNames()),
                     !str(m.getComposition()).empty());
  }
  // Compositions from atom lists carry no molecular weight; the lava's oxide
  // analysis does, and it melts at 1100 K.
  for (long uid : {HYPERSTHENITE, LIMESTONE, MARBLE, MICROCLINE, OLIVINE}) {
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
    const std::string c = str(r.byId(uid).getComposition());
    EXPECT_EQ(c.size() - 10, c.rfind(" (nominal)")) << uid;
  }
  EXPECT_GT(r.byId(LAVA).getMolecularWeight(), 0.0);
  EXPECT_EQ(1100.0, r.byId(LAVA).getTmp());
  EXPECT_EQ("feldspar, orthoclase", str(r.byId(MICROCLINE).getOtherNames()));
  EXPECT_EQ("1752|1|0|-1", str(r.at(HYPERSTHENITE, P::THERMAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// The lava melt's viscosity on the liquid phase (ln y in 1/T), its solid
// curves joining at their breakpoints.
TEST(MineralsRocksSoilsP02, LavaMeltAndSolid) {
  const Rocks& r = rocks();
  const BlockOfData& v = r.at(LAVA, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(LAVA, P::VISCOSITY, 1));
  EXPECT_GT(valueAt(v, P::VISCOSITY, 1380.0), valueAt(v, P::VISCOSITY, 1600.0));
  EXPECT_NEAR(std::exp(3.56862745e4 / 1500.0 - 14.9346405), valueAt(v, P::VISCOSITY, 1500.0), 1e-6 * valueAt(v, P::VISCOSITY, 1500.0));
  for (int i = 0; i < 20; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        const double a = DataTest::polynomialValue(d.getEquation(k - 1), x);
        EXPECT_NEAR(a, DataTest::polynomialValue(d.getEquation(k), x), 1e-4 * std::fabs(a))
            << r.record(i).getUniqueID() << "|" << p << "|" << q << "|" << o << " at " << x;
      }
    });
}

// Limestone: seven samples on seven phases; the three of the 2009 study
// share their diffusivity and conductivity fits under notes of their own,
// the Brazilian specific heat lies on three orientations only.
TEST(MineralsRocksSoilsP02, LimestoneSamples) {
  const Rocks& r = rocks();
  const auto has = [&](int p, int q) { return DataTest::phase(r.byId(LIMESTONE), p, q) != nullptr; };
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(q < 7, has(P::DENSITY, q)) << q;
    EXPECT_EQ(q < 6, has(P::THERMAL_CONDUCTIVITY, q)) << q;
    EXPECT_EQ(q < 3 || q == 6, has(P::THERMAL_DIFFUSIVITY, q)) << q;
    EXPECT_EQ(q < 3, has(P::SPECIFIC_HEAT, q)) << q;
  }
  EXPECT_EQ(nullptr, r.find(LIMESTONE, P::SPECIFIC_HEAT, 0));
  for (int o = 0; o < 3; ++o) EXPECT_NE(nullptr, r.find(LIMESTONE, P::SPECIFIC_HEAT, 0, o));
  for (int p : {P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    for (int q : {1, 2}) {
      EXPECT_EQ(str(r.at(LIMESTONE, p, 0).getEquation(0)), str(r.at(LIMESTONE, p, q).getEquation(0))) << p << " " << q;
      EXPECT_NE(str(r.at(LIMESTONE, p, 0).note), str(r.at(LIMESTONE, p, q).note)) << p << " " << q;
    }
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("Honnetal Germany", r.phaseLabel(LIMESTONE, p, 2));
  for (int q : {0, 1, 2}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::TYPICAL_VALUE), str(r.at(LIMESTONE, P::DENSITY, q).note));
    EXPECT_EQ("", str(r.at(LIMESTONE, P::DENSITY, q).getReference()));
  }
  EXPECT_EQ(str(r.at(LIMESTONE, P::DENSITY, 3).getComposition()), str(r.at(LIMESTONE, P::THERMAL_CONDUCTIVITY, 3).getComposition()));
  EXPECT_FALSE(str(r.at(LIMESTONE, P::DENSITY, 3).getComposition()).empty());
  // The averages of the bedding directions carry their own version.
  EXPECT_EQ("958", str(r.at(LIMESTONE, P::THERMAL_CONDUCTIVITY, 4, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("958", str(r.at(MARBLE, P::THERMAL_CONDUCTIVITY, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(r.at(MARBLE, P::THERMAL_CONDUCTIVITY, 0, 1).getAddEditHistoryVersionStr()));
}

// The sands: a porosity keeps its orientation dry and saturated; the dry
// sands conduct more as they pack denser, the saturated ones ten times as
// much; the dry C-190 curve at 32 % cites the saturated-state study.
TEST(MineralsRocksSoilsP02, StandardSands) {
  const Rocks& r = rocks();
  const struct {
    long uid;
    int saturated[3];
  } sands[] = {{C109, {0, 2, 4}}, {C190, {0, 2, 4}}, {TOYOURA, {2, 3, 4}}};
  for (const auto& s : sands) {
    SCOPED_TRACE(s.uid);
    double looser = 0;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& dry = r.at(s.uid, P::THERMAL_CONDUCTIVITY, 0, o);
      const double k = valueAt(dry, P::THERMAL_CONDUCTIVITY, 300.0);
      EXPECT_GT(k, looser) << o;
      looser = k;
      EXPECT_EQ(343.16, dry.getTemperature(1));
    }
    int saturated = 0;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* wet = r.find(s.uid, P::THERMAL_CONDUCTIVITY, 1, o);
      if (!wet) continue;
      EXPECT_EQ(s.saturated[saturated++], o);
      EXPECT_EQ(r.orientationLabel(s.uid, P::THERMAL_CONDUCTIVITY, 0, o), r.orientationLabel(s.uid, P::THERMAL_CONDUCTIVITY, 1, o));
      EXPECT_GT(valueAt(*wet, P::THERMAL_CONDUCTIVITY, 300.0),
                8 * valueAt(r.at(s.uid, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 300.0));
    }
    EXPECT_EQ(3, saturated);
    DataTest::forEachDataSet(r.byId(s.uid), [](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  const std::string saturatedStudy = str(r.at(C109, P::THERMAL_CONDUCTIVITY, 1, 0).getReference());
  EXPECT_EQ(saturatedStudy, str(r.at(C190, P::THERMAL_CONDUCTIVITY, 0, 4).getReference()));
  EXPECT_NE(saturatedStudy, str(r.at(C190, P::THERMAL_CONDUCTIVITY, 0, 3).getReference()));
  EXPECT_EQ("17456|1|1|0", str(r.at(C109, P::THERMAL_CONDUCTIVITY, 1, 0).getDatasetUniqueIdentifierStr()));
}

// Quartzite: room-temperature density, conductivity and diffusivity, and
// specific heat only as the three cycled curves from 396 to 957 K, each
// peaking at the alpha-beta transition near 846 K.
TEST(MineralsRocksSoilsP02, QuartziteCycledSpecificHeat) {
  const Rocks& r = rocks();
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    EXPECT_TRUE(r.at(QUARTZITE, p, 0).isSinglePointData()) << p;
  EXPECT_EQ(nullptr, r.find(QUARTZITE, P::SPECIFIC_HEAT, 0));
  const int segments[] = {9, 7, 8};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& cp = r.at(QUARTZITE, P::SPECIFIC_HEAT, 0, o);
    EXPECT_EQ(segments[o], cp.getNumOfEqu());
    EXPECT_EQ(396.0, cp.getTemperature(0));
    EXPECT_EQ(957.0, cp.getTemperature(cp.getNumOfEqu()));
    EXPECT_GT(valueAt(cp, P::SPECIFIC_HEAT, 846.0), valueAt(cp, P::SPECIFIC_HEAT, 800.0)) << o;
    EXPECT_GT(valueAt(cp, P::SPECIFIC_HEAT, 846.0), valueAt(cp, P::SPECIFIC_HEAT, 900.0)) << o;
    EXPECT_EQ("944", str(cp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(cp.note).find(r.orientationLabel(QUARTZITE, P::SPECIFIC_HEAT, 0, o) + ", heated at 10"));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(r.at(QUARTZITE, P::THERMAL_DIFFUSIVITY, 0).note));
}
