// The gypsum wallboard and the rocks and minerals by sample
// (zDefineMineralsRocksSoilsP00): records and tagged separators, the
// board's panel directions and expansion, the feldspar's expansion trio,
// the basalt studies and the diabase samples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/MineralsRocksSoilsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace min00;

const Rocks& rocks() {
  static const Rocks r(0, 0, 25, 14);
  return r;
}

constexpr long GYPSUM = 1719, ALBITITE = 1720, ANORTHOCLASE = 1721, ANORTHOSITE = 1722, BASALT = 1725,
               BRONZITITE = 1728, DIABASE = 1729, DOLOMITE = 1733;

}  // namespace

TEST(MineralsRocksSoilsP00, RecordsAndTaggedSeparators) {
  const Rocks& r = rocks();
  EXPECT_EQ(r.start() + 14, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const struct {
    int at;
    long uid;
    const char* name;
    const char* family;
    const char* others;
    bool composed;
    int curves, singles;
  } rows[] = {
      {0, GYPSUM, "Type X Gypsum board (drywall)", "Ca", "CaSO4", false, 9, 0},
      {2, ALBITITE, "Albitite CC(NaAlSi3O8)CC", "Na Al Si O", "", true, 1, 1},
      {3, ANORTHOCLASE, "Anorthoclase CC((Na,K)AlSi3O8)CC", "Na K Al Si O COMPLEX_OXIDES",
       "natural rock, high temperature alkali feldspar", true, 3, 0},
      {5, ANORTHOSITE, "Anorthosite", "Si Al Na Ca", "", false, 4, 4},
      {7, BASALT, "Basalt", "Si Fe Mg Ca", "", false, 8, 2},
      {9, BRONZITITE, "Bronzitite (Pilansberg)", "Mg Fe Si O", "Mg2Si2O6", false, 1, 1},
      {11, DIABASE, "Diabase", "Na Ca Si Al O", "dolerite microgabbro", false, 5, 5},
      {13, DOLOMITE, "Dolomite CC(CaMg(CO3)2)CC", "Ca Mg C O", "", true, 1, 1},
  };
  for (const auto& row : rows) {
    const Material& m = r.record(row.at);
    expectRockRecord(m, row.uid, row.name, row.family, row.others, row.composed);
    EXPECT_EQ(row.curves, countSets(m).curves) << row.name;
    EXPECT_EQ(row.singles, countSets(m).singles) << row.name;
    // Every single value is a density.
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) { EXPECT_EQ(P::DENSITY, p) << row.name; }
    });
  }
  expectTaggedSeparator(r.record(1), "Si Ca");
  for (int at : {4, 6, 8, 10, 12}) expectTaggedSeparator(r.record(at), "Si");
  EXPECT_NE(std::string::npos, str(r.byId(ALBITITE).getComposition()).find(" (nominal)"));
  EXPECT_NE(std::string::npos, str(r.byId(ANORTHOCLASE).getComposition()).find("MW ="));
}

// The board: conductivity on the phase, everything else by panel
// direction; its expansion sets carry their own last version.  dL/L was
// derived from the mean coefficient at its breakpoints and joins them with
// chords: it equals the mean coefficient times (T - 293) at 296, 373 and
// 673 K (between them it departs by up to 3E-04, the source's own).
TEST(MineralsRocksSoilsP00, GypsumBoardByPanelDirection) {
  const Rocks& r = rocks();
  EXPECT_EQ("1719|1|0|-1", str(r.at(GYPSUM, P::THERMAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  for (int p : {P::DL_L, P::MTE, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("along panel", r.orientationLabel(GYPSUM, p, 0, 0));
    EXPECT_EQ("across panel", r.orientationLabel(GYPSUM, p, 0, 1));
  }
  for (int o : {0, 1}) {
    const BlockOfData& dll = r.at(GYPSUM, P::DL_L, 0, o);
    const BlockOfData& mte = r.at(GYPSUM, P::MTE, 0, o);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-8);
    for (double T : {296.0, 373.0, 673.0})
      EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - 293), valueAt(dll, P::DL_L, T), 2e-8) << o << " at " << T;
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData& d = r.at(GYPSUM, p, 0, o);
      EXPECT_EQ(988, d.getLastAddEditHistoryVersion());
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(str(mte.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.note));
    EXPECT_EQ("948", str(r.at(GYPSUM, P::ELASTIC_MODULUS, 0, o).getAddEditHistoryVersionStr()));
  }
  for (int i = 0; i < 14; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                    1e-4 * std::fmax(1.0, std::fabs(DataTest::polynomialValue(d.getEquation(k), x))))
            << r.record(i).getUniqueID() << "|" << p << "|" << q << "|" << o << " at " << x;
      }
    });
}

// The feldspar's mean coefficient and CTE were derived from its dL/L.
TEST(MineralsRocksSoilsP00, FeldsparExpansionTrio) {
  const Rocks& r = rocks();
  expectExpansionFromMean(r.at(ANORTHOCLASE, P::DL_L, 0), r.at(ANORTHOCLASE, P::CTE, 0), r.at(ANORTHOCLASE, P::MTE, 0),
                          293.0);
  for (int p : {P::CTE, P::MTE})
    EXPECT_EQ(str(r.at(ANORTHOCLASE, P::DL_L, 0).note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(r.at(ANORTHOCLASE, p, 0).note));
}

// Basalt: one phase per study, the 1983 study's samples with their
// mineral make-up and one specific-heat fit; the anorthosite and diabase
// samples each give a density beside their conductivity, the diabase glass
// written first at orientation 4.
TEST(MineralsRocksSoilsP00, SamplesOfTheRocks) {
  const Rocks& r = rocks();
  EXPECT_NE(nullptr, r.find(BASALT, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(BASALT, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_NE(r.phaseLabel(BASALT, P::THERMAL_CONDUCTIVITY, 0), r.phaseLabel(BASALT, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_NE(str(r.at(BASALT, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()),
            str(r.at(BASALT, P::THERMAL_CONDUCTIVITY, 1, 0).getReference()));
  EXPECT_EQ(str(r.at(BASALT, P::SPECIFIC_HEAT, 1, 0).getEquation(0)), str(r.at(BASALT, P::SPECIFIC_HEAT, 1, 1).getEquation(0)));
  EXPECT_EQ("", str(r.at(BASALT, P::THERMAL_DIFFUSIVITY, 0, 0).getComposition()));
  for (int o : {0, 1})
    DataTest::forEachDataSet(r.byId(BASALT), [&](int p, int q, int oo, const BlockOfData& d) {
      if (q == 1 && oo == o) {
        EXPECT_EQ(str(r.at(BASALT, P::DENSITY, 1, o).getComposition()), str(d.getComposition())) << p;
      }
    });
  EXPECT_EQ("1729|1|0|4", str(r.at(DIABASE, P::THERMAL_CONDUCTIVITY, 0, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("glass", r.orientationLabel(DIABASE, P::THERMAL_CONDUCTIVITY, 0, 4));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& k = r.at(DIABASE, P::THERMAL_CONDUCTIVITY, 0, o);
    const BlockOfData& rho = r.at(DIABASE, P::DENSITY, 0, o);
    EXPECT_EQ(str(k.note), str(rho.note)) << o;
    EXPECT_EQ(str(k.getComposition()), str(rho.getComposition())) << o;
    EXPECT_EQ(o < 3, !str(k.getComposition()).empty()) << o;
  }
  for (int q = 0; q < 4; ++q)
    EXPECT_EQ(str(r.at(ANORTHOSITE, P::THERMAL_CONDUCTIVITY, q).note), str(r.at(ANORTHOSITE, P::DENSITY, q).note)) << q;
  EXPECT_EQ("average", r.phaseLabel(ANORTHOSITE, P::DENSITY, 3));
  // The glass conducts less than the crystalline samples and more as it warms.
  const BlockOfData& glass = r.at(DIABASE, P::THERMAL_CONDUCTIVITY, 0, 4);
  EXPECT_LT(valueAt(glass, P::THERMAL_CONDUCTIVITY, 300.0),
            0.6 * valueAt(r.at(DIABASE, P::THERMAL_CONDUCTIVITY, 0, 3), P::THERMAL_CONDUCTIVITY, 300.0));
  EXPECT_GT(valueAt(glass, P::THERMAL_CONDUCTIVITY, 573.0), valueAt(glass, P::THERMAL_CONDUCTIVITY, 273.0));
}
