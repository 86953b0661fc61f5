// The chlorides from strontium to zinc (zDefineSaltsChloridesP06): the
// records in order with their data-set counts, the record checks of every
// salt, the heat-capacity loops with the molecular weight appended, the
// diffusivities from their sets, and thallium chloride's sets by pressure
// and its transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsChloridesP04_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace chlorides04;

constexpr long SRCL2 = 2451, TACL5 = 5848, TECL2 = 8505, TECL4 = 8506, THCL4 = 3450, TICL2 = 15760, TICL3 = 15761,
               TICL4 = 3451, TLCL = 3452, VCL2 = 15765, VCL3 = 15766, YCL3 = 6009, ZNCL2 = 3453;

const Mixtures& p06() { return classRun(6); }

double at(long uid, int p, int q, double T, int o = -1) { return valueAt(p06().at(uid, p, q, o), p, T); }

}  // namespace

TEST(SaltsChloridesP06, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p06();
  ASSERT_EQ(13, r.count());
  const long ids[] = {SRCL2, TACL5, TECL2, TECL4, THCL4, TICL2, TICL3, TICL4, TLCL, VCL2, VCL3, YCL3, ZNCL2};
  const int sets[] = {20, 5, 3, 6, 7, 3, 3, 13, 19, 3, 3, 8, 12};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_FALSE(isSeparator(r.record(i)));
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  // Titanium and vanadium trichloride have no boiling point.
  EXPECT_EQ(0.0, r.byId(TICL3).getTbp());
  EXPECT_EQ(0.0, r.byId(VCL3).getTbp());
}

TEST(SaltsChloridesP06, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p06().count(); ++i) expectSaltRecord(p06().record(i));
}

// The heat-capacity loops: the specific heat's texts carry the molecular
// weight of the composition (the vanadium salts' printed with two
// decimals); strontium dichloride's solid heat capacity jumps at its
// transition, noted so.
TEST(SaltsChloridesP06, HeatCapacityLoopsAppendTheMolecularWeight) {
  const struct {
    long uid;
    const char* weight;
  } loops[] = {{SRCL2, " 158.5260"}, {TICL2, " 118.7730"}, {TICL3, " 154.2260"},
               {VCL2, " 121.8500"},  {VCL3, " 157.3000"},  {ZNCL2, " 136.2860"}};
  for (const auto& l : loops) {
    EXPECT_EQ(l.weight, str(p06().byId(l.uid).getMolecularWeightStr())) << l.uid;
    const BlockOfData& sh = p06().at(l.uid, SPH, SOLID);
    for (int i = 0; i < sh.getNumOfEqu(); ++i) {
      const std::string text = str(sh.getEquation(i));
      EXPECT_EQ(l.weight, text.substr(text.size() - std::string(l.weight).size())) << text;
    }
  }
  const BlockOfData& hc = p06().at(SRCL2, HCAP, SOLID);
  ASSERT_EQ(2, hc.getNumOfEqu());
  EXPECT_GT(at(SRCL2, HCAP, SOLID, 1002.001), at(SRCL2, HCAP, SOLID, 1001.999) + 5);
  EXPECT_EQ(str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$1002K$$", str(hc.getNote()));
  EXPECT_EQ(nullptr, p06().find(SRCL2, RHO, SOLID, 0));
  DataTest::forEachDataSet(p06().byId(SRCL2), [](int p, int, int, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData()) << p;
  });
  // Strontium dichloride's solid density is 3.052 g/cm3 over (1 + dL/L)^3.
  for (double T = 293; T <= 573.16; T += 28)
    EXPECT_NEAR(3.052, at(SRCL2, RHO, SOLID, T) * std::pow(1 + at(SRCL2, DLL, SOLID, T), 3), 2e-4) << T;
  // Tellurium tetrachloride's single values: 33.2 cal/mol-K over 269.44 g/mol.
  EXPECT_NEAR(33.2 / 269.44, at(TECL4, SPH, SOLID, 293.15), 1e-8);
}

// The thermal diffusivities are k / (4.184 rho c) of the record's sets:
// strontium dichloride's with its liquid density carried on to 1790 K and
// c = 26.66 cal/mol-K over 158.526 g/mol, thallium chloride's with its
// room-temperature density.
TEST(SaltsChloridesP06, DiffusivitiesFromConductivityDensityAndSpecificHeat) {
  for (double T : {1150.0, 1400.0, 1790.0}) {
    const double rho = -4.97838280E-04 * T + 3.28242340E+00;
    const double a = at(SRCL2, TC, LIQUID, T) / (4.184 * rho * 26.66 / 158.526);
    EXPECT_NEAR(a, at(SRCL2, DIFFUSIVITY, LIQUID, T), 6e-4 * a) << T;
  }
  for (double T : {273.0, 320.0, 373.16}) {
    const double a = at(TICL4, TC, LIQUID, T) / (4.184 * at(TICL4, RHO, LIQUID, T) * at(TICL4, SPH, LIQUID, T));
    EXPECT_NEAR(a, at(TICL4, DIFFUSIVITY, LIQUID, T), 6e-4 * a) << T;
  }
  for (double T : {143.0, 220.0, 298.16}) {
    const double a = at(TLCL, TC, SOLID, T, 0) / (4.184 * 7.0 * at(TLCL, SPH, SOLID, T));
    EXPECT_NEAR(a, at(TLCL, DIFFUSIVITY, SOLID, T, 0), 6e-4 * a) << T;
  }
}

// Thallium chloride: no formula markup; its conductivity by pressure at
// orientations 0 to 3, each labelled and noted alike, its diffusivity at
// orientation 0 alone; its bulk modulus from 0 K; its vapour pressure over
// the entire range; its transmission through a 6 mm plate at 20 C.
TEST(SaltsChloridesP06, ThalliumChloride) {
  const Mixtures& r = p06();
  EXPECT_EQ("TlCl", str(r.byId(TLCL).getFullName()));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& k = r.at(TLCL, TC, SOLID, o);
    EXPECT_EQ(str(r.orientation(TLCL, TC, SOLID, o)->getName()), str(k.getNote())) << o;
    EXPECT_EQ("980", str(k.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, r.find(TLCL, DIFFUSIVITY, SOLID, 1));
  EXPECT_EQ(0, low(r.at(TLCL, DefinePropNames::BULK_MODULUS, SOLID)));
  EXPECT_NE(nullptr, r.find(TLCL, VP, SOLID));
  EXPECT_EQ(nullptr, r.find(TLCL, VP, LIQUID));
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  const BlockOfData& t = r.at(TLCL, TR, SOLID, 0);
  EXPECT_EQ(3, t.getNumOfEqu());
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
  EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) +
                str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
            str(r.orientation(TLCL, TR, SOLID, 0)->getName()));
  for (double nm = 21000; nm <= 27000; nm += 500) {
    EXPECT_GE(valueAt(t, TR, nm), -0.01) << nm;
    EXPECT_LE(valueAt(t, TR, nm), 1.0) << nm;
  }
}

// The pairs: strontium dichloride's 4.550e-3 ohm-m at 1200 K (219.8 S/m);
// zinc dichloride's ln-ln quartic noted "AC technique"; tellurium
// dichloride's begins 2.15 K below its melting point.
TEST(SaltsChloridesP06, ConductancePairs) {
  EXPECT_NEAR(4.550e-3, at(SRCL2, RES, LIQUID, 1200), 1e-6);
  EXPECT_NEAR(219.8, at(SRCL2, SIGMA, LIQUID, 1200), 0.1);
  const BlockOfData& zn = p06().at(ZNCL2, RES, LIQUID);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, zn.getEquationType());
  EXPECT_EQ("AC technique", str(p06().at(ZNCL2, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(3, p06().at(ZNCL2, VIS, LIQUID).getNumOfEqu());
  EXPECT_LT(low(p06().at(TECL2, RES, LIQUID)), p06().byId(TECL2).getTmp());
  EXPECT_GT(high(p06().at(ZNCL2, HCAP, SOLID)), p06().byId(ZNCL2).getTmp());
  EXPECT_EQ("988", str(p06().at(SRCL2, TC, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(p06().at(TICL4, TC, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(p06().at(TECL4, HCAP, SOLID).getAddEditHistoryVersionStr()));
}
