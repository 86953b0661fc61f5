// zDefineSaltsMultiP03: the iodide complexes, potassium benzoate, the
// borates, potassium formate, the acetates and the tetraphenylborates,
// each group after a separator.  Its records and separators in order, the
// family's record checks, the heat pairs, the sodium metaborate melt
// measured with sodium metaphosphate, and the single densities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p03() {
  static const Complexes r(3, 3, 25, 31);
  return r;
}

constexpr long BENZOATE = 17237, KBO2 = 6351, LIBO2 = 6534, NABO2 = 6016, NA2B4O7 = 5792, KFORMATE = 7761,
               CSAC = 7361, KAC = 7869, NAAC = 5607, TBABPH4 = 5852;

}  // namespace

TEST(SaltsMultiP03, AppendsItsRecordsAndSixSeparators) {
  const Complexes& r = p03();
  EXPECT_EQ(r.start() + 31, r.end());
  const struct {
    int at;
    const char* family;
  } separators[] = {{0, "Rb F K B O"}, {6, "Rb F K B O"}, {8, "Rb F K B O"},
                    {21, "Na B K C H O"}, {23, "K Cs C H O"}, {28, "Rb N C H B"}};
  for (const auto& s : separators) {
    EXPECT_EQ(-1, r.record(s.at).getUniqueID()) << s.at;
    EXPECT_EQ(s.family, str(r.record(s.at).getElementFamily())) << s.at;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(s.at)));
  }
  EXPECT_EQ(6, r.separators());
  EXPECT_EQ(5855, r.record(1).getUniqueID());
  EXPECT_EQ(BENZOATE, r.record(7).getUniqueID());
  EXPECT_EQ(TBABPH4, r.record(30).getUniqueID());
  EXPECT_EQ("582-25-2", str(r.byId(BENZOATE).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("borates", str(r.byId(NA2B4O7).getOtherNames()));
  EXPECT_EQ(440.6, r.byId(KFORMATE).getTmp());
  EXPECT_EQ(1992.2, r.byId(LIBO2).getTbp());
  EXPECT_EQ(1992.2, high(r.at(LIBO2, P::HEAT_CAPACITY, LIQUID)));
  expectSaltRecords(r);
}

// The heat pairs of the loops share their texts, the specific heat's with
// the molecular weight; potassium benzoate's two polynomials stand in the
// ratio 160.2117 throughout.
TEST(SaltsMultiP03, HeatPairs) {
  const Complexes& r = p03();
  for (int i = 0; i < 31; ++i) {
    const Material& m = r.record(i);
    for (int phase : {SOLID, LIQUID}) {
      const BlockOfData* hc = DataTest::dataSet(m, P::HEAT_CAPACITY, phase);
      if (!hc || (int)hc->getEquationType() != 4) continue;
      const BlockOfData& sh = *DataTest::dataSet(m, P::SPECIFIC_HEAT, phase);
      EXPECT_EQ(str(hc->getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0))) << m.getUniqueID();
    }
  }
  const BlockOfData& hc = r.at(BENZOATE, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& sh = r.at(BENZOATE, P::SPECIFIC_HEAT, SOLID);
  for (double T : {78.0, 100.0, 200.0, 300.0, 398.16})
    EXPECT_NEAR(160.2117, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T), 2e-3) << T;
  EXPECT_EQ("982", str(sh.getAddEditHistoryVersionStr()));
  EXPECT_EQ("878", str(r.at(NA2B4O7, P::SPECIFIC_HEAT, SOLID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("878", str(r.at(LIBO2, P::SPECIFIC_HEAT, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(r.at(KBO2, P::SPECIFIC_HEAT, LIQUID).getAddEditHistoryVersionStr()));
}

// Sodium metaborate's density, measured on the melt with 0.6 mol % sodium
// metaphosphate, rises with temperature: its dL/L is 0 at 1120 K and
// negative above; the four sets carry that melt's composition, the heat
// pair does not.
TEST(SaltsMultiP03, SodiumMetaborateMelt) {
  const Complexes& r = p03();
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = r.at(NABO2, p, LIQUID);
    const std::map<std::string, double> at = SaltMix2Test::listBefore(str(d.getComposition()), " (at %)");
    EXPECT_EQ(1u, at.count("P")) << p;
    EXPECT_NE(std::string::npos, str(d.getNote()).find("an increase in the density with temperature was reported"));
  }
  EXPECT_EQ("", str(r.at(NABO2, P::HEAT_CAPACITY, SOLID).getComposition()));
  const BlockOfData& dll = r.at(NABO2, P::DL_L, LIQUID);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 1120), 1e-10);
  EXPECT_LT(valueAt(dll, P::DL_L, 1220), 0.0);
  EXPECT_LT(valueAt(r.at(NABO2, P::CTE, LIQUID), P::CTE, 1170), 0.0);
  const BlockOfData& rho = r.at(NABO2, P::DENSITY, LIQUID);
  const double e = std::cbrt(valueAt(rho, P::DENSITY, 1120) / valueAt(rho, P::DENSITY, 1220)) - 1;
  EXPECT_NEAR(e, valueAt(dll, P::DL_L, 1220), 1e-8);
}

// Single densities: crystal forms at orientations (LiBO2 two, KBO2 one, no
// phase-level density); formate and acetates with empty references.
TEST(SaltsMultiP03, SingleDensities) {
  const Complexes& r = p03();
  EXPECT_EQ("tetragonal", r.orientationLabel(LIBO2, P::DENSITY, SOLID, 0));
  EXPECT_EQ("monoclinic", r.orientationLabel(LIBO2, P::DENSITY, SOLID, 1));
  EXPECT_EQ("2.080000E+00", str(r.at(LIBO2, P::DENSITY, SOLID, 1).getEquation(0)));
  EXPECT_EQ(nullptr, r.find(LIBO2, P::DENSITY, SOLID));
  EXPECT_EQ(nullptr, r.orientation(KBO2, P::DENSITY, SOLID, 1));
  for (long uid : {KFORMATE, CSAC, KAC}) {
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, SOLID).getReference())) << uid;
    iodides02::expectConductanceLoop(r.byId(uid), "");
  }
  EXPECT_EQ(0u, str(r.at(CSAC, P::DENSITY, SOLID).getNote()).find("approximate value"));
  EXPECT_EQ(nullptr, r.find(NAAC, P::DENSITY, SOLID));
  EXPECT_EQ(78.0, low(r.at(BENZOATE, P::HEAT_CAPACITY, SOLID)));
}
