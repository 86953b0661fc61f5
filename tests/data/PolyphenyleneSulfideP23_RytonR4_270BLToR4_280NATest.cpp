// The Ryton grades of zDefinePolyphenyleneSulfideP23, the 40 % glass
// fibre R-4-270BL, R-4-270NA, R-4-280BL and R-4-280NA: records and
// counts, sources and versions, values to ISO, resistivity, expansion
// (mean coefficients to ISO 11359-2) and density, dielectric values.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL270 = 12330, NA270 = 12331, BL280 = 12855, NA280 = 12856;
using namespace Ryton::Short;

const Run& run() { return classRun(23, 4); }

// clang-format off
const Record RECORDS[] = {
    {BL270, "Ryton R-4-270BL", 361.15, 553.15, 40, 9, 8},
    {NA270, "Ryton R-4-270NA", 361.15, 553.15, 40, 9, 8},
    {BL280, "Ryton R-4-280BL", 361.15, 553.15, 40, 9, 7},
    {NA280, "Ryton R-4-280NA", 361.15, 553.15, 40, 9, 7},
};
// clang-format on

// The unique IDs of the R-4-280 grades do not follow those of the R-4-270
// grades; R-4-270NA alone is rated at 1.5 mm, the R-4-280 grades withstand
// 22 kV/mm, the R-4-270 ones 20.
TEST(PolyphenyleneSulfideP23_RytonR4_270BLToR4_280NA, AppendsFourGlassFibreGrades) {
  expectRecords(run(), RECORDS);
  const char* thickness[] = {"1.6", "1.5", "1.6", "1.6"};
  const char* breakdown[] = {"20", "20", "22", "22"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", thickness[i])) + ", breakdown strength = DS(" + breakdown[i] +
                  " kV/mm)DS",
              str(run().record(i).getMaterialNote()));
  }
}

TEST(PolyphenyleneSulfideP23_RytonR4_270BLToR4_280NA, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values to ISO, all in phase 0; the R-4-280 grades' tensile values
// labelled "ISO 527" but noted to ISO 527-2, and no tensile modulus; no
// Poisson's ratio or surface resistivity in the class.
TEST(PolyphenyleneSulfideP23_RytonR4_270BLToR4_280NA, ValuesToIso) {
  // clang-format off
  const Value bl270[] = {{E, 0, -1, "ISO 527-1", 15.5}, {UTS, 0, -1, "ISO 527-2", 178}, {EL, 0, 0, "ISO 527-2", 1.5},
                         {FM, 0, -1, "ISO 178", 13}, {FS, 0, -1, "ISO 178", 260}, {K, 0, -1, "ASTM E1530", 0.0032}};
  const Value na270[] = {{E, 0, -1, "ISO 527-1", 15.3}, {UTS, 0, -1, "ISO 527-2", 198.5}, {EL, 0, 0, "ISO 527-2", 1.8},
                         {FM, 0, -1, "ISO 178", 13.5}, {FS, 0, -1, "ISO 178", 290}, {K, 0, -1, "ASTM E1530", 0.0032}};
  const Value bl280[] = {{UTS, 0, -1, "ISO 527", 195}, {EL, 0, 0, "ISO 527", 1.6}, {FM, 0, -1, "ISO 178", 14},
                         {FS, 0, -1, "ISO 178", 280}, {K, 0, -1, "ASTM E1530", 0.0032}};
  const Value na280[] = {{UTS, 0, -1, "ISO 527", 200}, {EL, 0, 0, "ISO 527", 1.8}, {FM, 0, -1, "ISO 178", 14},
                         {FS, 0, -1, "ISO 178", 290}, {K, 0, -1, "ASTM E1530", 0.0032}};
  // clang-format on
  Ryton::expectValues(run(), BL270, bl270);
  Ryton::expectValues(run(), NA270, na270);
  Ryton::expectValues(run(), BL280, bl280);
  Ryton::expectValues(run(), NA280, na280);
  for (long uid : {BL270, NA270, BL280, NA280}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO(527-2)ISO", str(run().at(uid, UTS, 0).note));
    EXPECT_EQ("ISO(527-2)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(uid, EL, 0, 0).note));
    EXPECT_EQ(uid == BL270 || uid == NA270, run().find(uid, E, 0) != nullptr);
    for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS, UTS}) {
      EXPECT_EQ(nullptr, run().find(uid, p, p == UTS ? 1 : 0)) << p;
    }
    Ryton::expectResistivity(run(), uid, 1e14, 0);
  }
}

// The expansion, its mean coefficients to ISO 11359-2: the R-4-270 grades
// share their group and dielectric values from one place, the R-4-280
// grades theirs; the two alike in the flow and in the dissipation factor.
TEST(PolyphenyleneSulfideP23_RytonR4_270BLToR4_280NA, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), BL270, 1.67);
  Ryton::expectExpansion(run(), BL280, 1.68);
  Ryton::expectSameTexts(run(), BL270, NA270, Ryton::expansionAndDielectricKeys());
  Ryton::expectSameTexts(run(), BL280, NA280, Ryton::expansionAndDielectricKeys());
  Ryton::expectSameTexts(run(), BL270, BL280, {{P::DL_L, 0, 0}, {P::MTE, 0, 0}, {P::DISSIPATION_FACTOR, 0, 0}});
  for (int o = 0; o < 3; ++o) {
    EXPECT_NE(std::string::npos, str(run().at(BL270, P::MTE, 0, o).note).find(o < 2 ? "ISO(11359-2)ISO" : "weighted"))
        << o;
  }
  EXPECT_NE(str(run().at(BL270, P::MTE, 0, 1).getEquation(0)), str(run().at(BL280, P::MTE, 0, 1).getEquation(0)));
  EXPECT_NEAR(4.5e-5, run().value(BL270, P::MTE, 0, 1, 300), 1e-12);
  Ryton::expectDielectric(run(), BL270, {4.0, 4.0}, {0.002, 0.002});
  Ryton::expectDielectric(run(), BL280, {4.0, 3.9}, {0.002, 0.002});
}

}  // namespace
