// The LORD CoolTherm silicones, HYBAR 7311 and the KURARITY acrylic block
// copolymers of zDefineElastomersP10: the records behind their separators,
// the resistivity pairs, the stress-strain curves from the origin, the melt
// viscosities thinning with shear rate at each temperature, the storage
// moduli falling through the glass transition, and the dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 17;
constexpr int ETA = P::APPARENT_VISCOSITY, SS = P::ENG_STRESS_ENG_STRAIN;

const Elastomers& run() { return classRun(10, 31, RECORDS); }

const std::vector<long> IDS = {11608, 11609, 11605, -1,    11628, -1,    14894, -1,   14901,
                               16262, 16263, 14898, 14899, 16259, 16260, 14900, 16261};

// LORD silicones (91), HYBAR 7311 without a polymer type, KURARITY acrylic
// block copolymers (19); the data sets per record as the sources give them.
TEST(ElastomersP10_LordHybarKurarity, AppendsSeventeenRecordsInOrder) {
  const std::map<long, int> sets = {{11608, 10}, {11609, 10}, {11605, 10}, {11628, 3}, {14894, 5},
                                    {14901, 5},  {16262, 4},  {16263, 2},  {14898, 9}, {14899, 10},
                                    {16259, 4},  {16260, 4},  {14900, 18}, {16261, 4}};
  expectRecords(run(), IDS, [&](const Material& m) {
    const long uid = m.getUniqueID();
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(uid < 12000 ? 91 : uid == 14894 ? 0 : 19, (int)m.getGenericPolymerType());
    EXPECT_EQ(sets.at(uid), countSets(m).curves + countSets(m).singles) << uid;
  });
  expectFillerAndTg(run(), IDS, {}, {{14894, -32 + 273.15}, {16263, -45 + 273.15}});
  EXPECT_EQ("elastomers", str(run().byId(14894).getOtherNames()));
  EXPECT_EQ("", str(run().byId(14894).getMaterialNote()));
}

TEST(ElastomersP10_LordHybarKurarity, ResistivityAndConvertedStrengths) {
  for (long uid : {11608L, 11609L, 11605L}) EXPECT_EQ(1, expectConductivityMirrorsResistivity(run().byId(uid))) << uid;
  EXPECT_EQ(1, expectConductivityMirrorsResistivity(run().byId(14900)));
  EXPECT_EQ("IEC 60093", run().orientationLabel(14900, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(14900, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("992", str(run().at(14900, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  const StoredValue converted[] = {
      {11608, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 310 * 0.006895},
      {11609, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 310 * 0.006895},
      {11605, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 700 * 0.006895},
  };
  expectStoredValues(run(), converted);
  EXPECT_EQ("paste", run().phaseLabel(11628, P::DENSITY, 0));
  EXPECT_EQ("paste", run().phaseLabel(11628, ETA, 1));
}

// A stress-strain curve to fracture starts at the origin, runs continuously
// and stays positive; it carries the ISO 527 strain rate at 500 mm/min.
TEST(ElastomersP10_LordHybarKurarity, StressStrainFromTheOrigin) {
  for (long uid : {14901L, 14898L, 14899L, 14900L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, valueAt(d, SS, 0), 1e-12);
    EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const double left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 0.01 * left) << x;
    }
    const double top = d.getTemperature(d.getNumOfEqu());
    for (double x = top / 50; x <= top; x += top / 50) EXPECT_GT(valueAt(d, SS, x), 0.0) << x;
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
  }
}

// Each melt curve thins with shear rate; a family's orientations rise in
// temperature and the melt thins with it at a common shear rate.
TEST(ElastomersP10_LordHybarKurarity, MeltViscositiesThinWithShearAndHeat) {
  const struct {
    long uid;
    std::vector<double> celsius;
  } families[] = {{14898, {160, 180, 200}}, {14899, {160, 180, 200}}, {14900, {180, 200, 220, 240}}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.uid);
    for (int o = 0; o < (int)f.celsius.size(); ++o) {
      const BlockOfData& d = run().at(f.uid, ETA, 1, o);
      EXPECT_NEAR(f.celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9) << o;
      EXPECT_GT(valueAt(d, ETA, d.getTemperature(0)), valueAt(d, ETA, d.getTemperature(1))) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, ETA, 1000), valueAt(run().at(f.uid, ETA, 1, o - 1), ETA, 1000)) << o;
      }
    }
  }
  const BlockOfData& hybar = run().at(14894, ETA, 1, 0);
  EXPECT_GT(valueAt(hybar, ETA, 40), valueAt(hybar, ETA, 6100));
  EXPECT_NEAR(473.15, hybar.getRefTemperatureK(), 1e-9);
}

// The storage moduli fall from the glassy to the melt state; the
// dissipation factors join at 1 kHz.
TEST(ElastomersP10_LordHybarKurarity, StorageModuliAndDielectricLines) {
  for (long uid : {14901L, 14898L}) {
    const BlockOfData& g = run().at(uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_GT(valueAt(g, P::SHEAR_MODULUS, 223), 10 * valueAt(g, P::SHEAR_MODULUS, 473.16)) << uid;
    EXPECT_EQ("storage modulus", run().orientationLabel(uid, P::SHEAR_MODULUS, 0, 0)) << uid;
  }
  for (long uid : {16262L, 14899L, 16259L, 16260L, 14900L, 16261L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& df = run().at(uid, DF, 0, 0);
    ASSERT_EQ(2, df.getNumOfEqu());
    EXPECT_EQ(1000.0, df.getTemperature(1));
    const double u = std::log(1000.0);
    EXPECT_NEAR(DataTest::polynomialValue(df.getEquation(0), u), DataTest::polynomialValue(df.getEquation(1), u), 1e-6);
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    EXPECT_EQ(60.0, dk.getTemperature(0));
    EXPECT_EQ(1e6, dk.getTemperature(1));
    EXPECT_GT(valueAt(dk, DK, 1000), 2.0);
  }
}

}  // namespace
