// The C8 alkylcyclopentanes of zDefineOrganicsHydrocarbonsP035 (records 7
// to 13): identity (Celsius points converted at load), the single
// densities, the vapour pressures with their departures (1-ethyl-2-
// methylcyclopentane's liquid far below its boiling point, the 1949
// curve of 1,cis-2,trans-4-trimethylcyclopentane) and the refractive
// index of the 1950 measurements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP035_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using p035::run;

struct Row {
  p035::Identity id;
  double density;
  bool cited;  // the density cites the 1946 measurements, version 992
  std::vector<double> x;
  double atTbp;  // mm Hg; 0 where the curve ends below the boiling point
  double nD20;
};

const Row& row(int k) {
  static const Row ROWS[] = {
      {{18059, "CC(C8H16)CC (isopropylcyclopentane)", "3875-51-2", "223-397-4", "", -111.5, 126.4}, 0.777, true,
       {289, 427}, 759.6, 1.42582},
      {{18060, "CC(C8H16)CC (n-propylcyclopentane)", "2040-96-2", "218-042-5", "", -117.0, 131.0}, 0.78, false,
       {294, 431}, 761.2, 1.4266},
      {{18061, "CC(C8H16)CC (1-ethyl-1-methylcyclopentane)", "16747-50-5", "689-392-8",
        "1-methyl-1-ethylcyclopentane", -113.0, 121.0},
       0.78, false, {238, 316, 435}, 748.5, 1.4272},
      {{18062, "CC(C8H16)CC (1-ethyl-2-methylcyclopentane)", "930-89-2", "", "cis-1-ethyl-2-methylcyclopentane",
        -106.0, 128.0},
       0.78, false, {238, 288.15}, 0, 1.4293},
      {{18063, "CC(C8H16)CC (1,1,2-trimethylcyclopentane)", "4259-00-1", "690-121-0", "camphocean", -21.6, 114.0},
       0.77, false, {279, 414}, 765.8, 1.4223},
      {{18064, "CC(C8H16)CC (1,1,3-trimethylcyclopentane)", "4516-69-2", "690-122-6", "", -14.2, 105.0}, 0.74, false,
       {273, 405}, 761.9, 1.4112},
      {{18473, "CC(C8H16)CC (1,cis-2,trans-4-trimethylcyclopentane)", "4850-28-6", "225-441-8",
        "cis,cis,trans-1,2,4-trimethylcyclopentane", -133.0, 116.7},
       0.76, false, {312, 391}, 759.4, 1.4185},
  };
  return ROWS[k];
}
constexpr int FIRST = 6;  // the first cyclopentane's position in the class

// The seven records after the dimethylcyclohexanes, in load order, C8H16
// of the C H family; one single density and eleven curves each.
TEST(OrganicsHydrocarbonsP035_Cyclopentanes, IdentityAndSets) {
  for (int k = 0; k < 7; ++k) {
    const Material& m = run().record(FIRST + k);
    p035::expectIdentity(m, row(k).id);
    EXPECT_EQ(11, countSets(m).curves) << row(k).id.name;
    EXPECT_EQ(1, countSets(m).singles) << row(k).id.name;
  }
  EXPECT_NEAR(161.65, run().record(FIRST).getTmp(), 1e-9);
  EXPECT_NEAR(399.55, run().record(FIRST).getTbp(), 1e-9);
  EXPECT_NEAR(140.15, run().record(FIRST + 6).getTmp(), 1e-9);
}

// The liquid's density at room temperature: only isopropylcyclopentane's
// cites a source (version 992); read back, a single value is one segment
// at 293.15 K.
TEST(OrganicsHydrocarbonsP035_Cyclopentanes, TheDensities) {
  for (int k = 0; k < 7; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.id.name);
    p035::expectRoomDensity(run(), r.id.uid, r.density, r.cited ? str(ReferencesGovernment::JRNBS_V36_1946) : "",
                            r.cited ? "992" : "990");
  }
  const BlockOfData& d = run().at(18064, P::DENSITY, 1);
  expectBreakpoints(d, {293.15, 293.15});
  EXPECT_EQ("7.40000000E-01", str(d.getEquation(0)));
}

// The review's saturated liquid, noted by its phase, apart from
// 1-ethyl-2-methylcyclopentane's liquid (no note, 238 K to 288.15 K only,
// 0.207 to 8.36 mm Hg) and the 1949 curve of 1,cis-2,trans-4 (no note,
// version 992); the values at the stored boiling points; 1-ethyl-1-
// methylcyclopentane's two segments meet at 316 K.
TEST(OrganicsHydrocarbonsP035_Cyclopentanes, TheVaporPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (int k = 0; k < 7; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.id.name);
    const BlockOfData& d = run().at(r.id.uid, P::VAPOR_PRESSURE, 1);
    if (k != 3 && k != 6) Alkylbenzenes::expectReviewVaporPressure(run(), r.id.uid, r.x, saturated);
    if (r.atTbp > 0) {
      EXPECT_NEAR(r.atTbp, valueAt(d, P::VAPOR_PRESSURE, run().record(FIRST + k).getTbp()), 1e-4 * r.atTbp);
    }
  }
  const BlockOfData& liquid = run().at(18062, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(18062, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("", str(liquid.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(liquid.getReference()));
  EXPECT_EQ("990", str(liquid.getAddEditHistoryVersionStr()));
  expectBreakpoints(liquid, {238, 288.15});
  EXPECT_NEAR(0.2072, valueAt(liquid, P::VAPOR_PRESSURE, 238), 1e-4);
  EXPECT_NEAR(8.355, valueAt(liquid, P::VAPOR_PRESSURE, 288.15), 1e-3);
  EXPECT_LT(288.15, run().record(FIRST + 3).getTbp() - 100);
  const BlockOfData& nbs = run().at(18473, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(saturated, run().phaseLabel(18473, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("", str(nbs.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949), str(nbs.getReference()));
  EXPECT_EQ("992", str(nbs.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, nbs.getEquationType());
  expectBreakpoints(nbs, {312, 391});
  EXPECT_EQ("18473|18|1|-1", str(nbs.getDatasetUniqueIdentifierStr()));
  const BlockOfData& joined = run().at(18061, P::VAPOR_PRESSURE, 1);
  p035::expectJoined(joined, 1e-11);
  EXPECT_NEAR(47.649, valueAt(joined, P::VAPOR_PRESSURE, 316), 1e-3);
}

// The optical blocks: the curves meet the lines at every wavelength and
// temperature within 1e-5, the 25 C curve the mean of the 20 C and 30 C
// ones within 3e-11; the sodium line at 20 C; isopropylcyclopentane's
// 1.42582 from the line, 1.425823 from the 20 C curve.
TEST(OrganicsHydrocarbonsP035_Cyclopentanes, RefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  for (int k = 0; k < 7; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.id.name);
    Alkylbenzenes::expectOpticalBlock(run(), r.id.uid, 1e-5);
    EXPECT_NEAR(r.nD20, valueAt(run().at(r.id.uid, RT, 0, 2), RT, 293.15), 5e-6);
    for (int j = 0; j <= 20; ++j) {
      const double nm = 435.83 + (667.81 - 435.83) * j / 20;
      const double mean =
          0.5 * (valueAt(run().at(r.id.uid, WL, 0, 0), WL, nm) + valueAt(run().at(r.id.uid, WL, 0, 2), WL, nm));
      EXPECT_NEAR(mean, valueAt(run().at(r.id.uid, WL, 0, 1), WL, nm), 3e-11) << nm;
    }
  }
  EXPECT_EQ("18059|46|0|2", str(run().at(18059, RT, 0, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(1.42582, valueAt(run().at(18059, RT, 0, 2), RT, 293.15), 5e-6);
  EXPECT_NEAR(1.425823, valueAt(run().at(18059, WL, 0, 0), WL, 589.26), 1e-6);
}

}  // namespace
