// PPcompound S3625 and the talc-filled 15T and 19T grades
// (zDefinePolypropylenesP09): records behind separators with their IMDS
// IDs, sources and versions, the HAPSOFT values dry as molded, the values
// to ISO and to both ASTM and ISO, and the expansion with the density
// along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long S3625 = 12478, T1020 = 12479, T1030 = 12480, T1040 = 12481, N1020 = 12485, N1020U = 12482, N1030 = 12483;

const Run& run() { return classRun(9, 9); }

// clang-format off
const Record RECORDS[] = {
    {S3625,  "PPcompound S3625",    0, 0, 25, 4,  5},
    {-1,     "-----",               0, 0, 0,  0,  0},
    {T1020,  "PPcompound 15T1020",  0, 0, 20, 10, 8},
    {T1030,  "PPcompound 15T1030",  0, 0, 30, 4,  4},
    {T1040,  "PPcompound 15T1040",  0, 0, 40, 10, 8},
    {-1,     "-----",               0, 0, 0,  0,  0},
    {N1020,  "PPcompound 19T1020",  0, 0, 20, 10, 8},
    {N1020U, "PPcompound 19T1020U", 0, 0, 20, 4,  4},
    {N1030,  "PPcompound 19T1030",  0, 0, 30, 4,  4},
};
// clang-format on

// Unique IDs out of append order; the 15T1040's name trimmed of the
// sheet's trailing blank; the 19T1020 and 19T1020U share their IMDS ID.
TEST(PolypropylenesP04_PPcompoundS3625To19T1030, AppendsThreeGroups) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  const struct {
    long uid;
    const char* id;
  } ids[] = {{S3625, "559182813"}, {T1020, "16486973"},   {T1030, "439230598"}, {T1040, "1648799"},
             {N1020, "163255030"}, {N1020U, "163255030"}, {N1030, "278628419"}};
  for (const auto& i : ids) {
    EXPECT_EQ(i.id, str(run().byId(i.uid).getMaterialStandard(imds))) << i.uid;
    EXPECT_EQ("polypropylene PP", str(run().byId(i.uid).getOtherNames())) << i.uid;
    EXPECT_EQ("", str(run().byId(i.uid).getMaterialNote())) << i.uid;
  }
  EXPECT_EQ("25% short glass fiber reinforced PP, UV stabilized", str(run().byId(S3625).getComposition()));
  EXPECT_EQ("40% talc filled PP", str(run().byId(T1040).getComposition()));
}

TEST(PolypropylenesP04_PPcompoundS3625To19T1030, SourcesAndVersions) {
  EXPECT_EQ(9, expectSources(run(), S3625, ReferencesSabic::SABIC_PPC_HAPSOFT_DATA_SHEET, "938"));
  for (long uid : {T1020, T1030, T1040, N1020, N1020U, N1030}) {
    EXPECT_LT(0, expectSources(run(), uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")) << uid;
  }
}

// S3625: every value dry as molded; equal tensile and yield strengths.
TEST(PolypropylenesP04_PPcompoundS3625To19T1030, HapsoftValuesOfS3625) {
  const std::string dam = "dry as molded (DAM), ";
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    EXPECT_EQ(dam + "ISO(527/1A)ISO", str(run().at(S3625, p, 0).note)) << p;
    EXPECT_EQ("ISO 527/1A", run().phaseLabel(S3625, p, 0)) << p;
  }
  EXPECT_EQ(dam + "ISO(527/1A)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(S3625, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(dam + "ISO(178)ISO", str(run().at(S3625, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_EQ(45.0, run().value(S3625, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(45.0, run().value(S3625, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
}

// The values to both standards, the same property twice with its own
// value and speed; the others' to ISO alone.
TEST(PolypropylenesP04_PPcompoundS3625To19T1030, ValuesToTheStandards) {
  expectDualStandard(run(), T1020, {{35, 37}, {25.6, 50}, {2.71, 3.1}, {2.7, 3.14}});
  expectDualStandard(run(), T1040, {{33, 33}, {8.4, 2.2}, {4.24, 5.52}, {3.75, 5.41}});
  expectDualStandard(run(), N1020, {{36, 36}, {20.5, 10.6}, {2.97, 3.2}, {2.49, 3.17}});
  const struct {
    long uid;
    double e, ys, el, fm;
  } iso[] = {{T1030, 3.2, 32.5, 15, 3.5}, {N1020U, 3.2, 36, 10.5, 3.2}, {N1030, 4, 34, 4, 4.1}};
  for (const auto& v : iso) {
    SCOPED_TRACE(v.uid);
    EXPECT_EQ(v.e, run().value(v.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v.el, run().value(v.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(v.fm, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO(527/1A)ISO", str(run().at(v.uid, P::YIELD_STRENGTH, 0).note));
    EXPECT_EQ("ISO(178)ISO", str(run().at(v.uid, P::FLEXURAL_MODULUS, 0).note));
    EXPECT_EQ(nullptr, run().find(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
}

// Expansion from 243 to 373.16 K, by flow direction for the grades to
// both standards; no density value, only the lines, which give back the
// sheets' densities at 293 K.
TEST(PolypropylenesP04_PPcompoundS3625To19T1030, ExpansionAndDensity) {
  const std::string plain = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  expectPhaseExpansion(run(), S3625, 5.0e-5, 1.07, "limited data, " + plain);
  expectPhaseExpansion(run(), T1030, 6.8e-5, 1.15, plain);
  expectPhaseExpansion(run(), N1020U, 5.8e-5, 1.05, plain);
  expectPhaseExpansion(run(), N1030, 5.8e-5, 1.15, plain);
  expectFlowExpansion(run(), T1020, 7.0e-5, 1.17e-4, 243, 373.16, 1.04, 1.04);
  expectFlowExpansion(run(), T1040, 5.4e-5, 1.1e-4, 243, 373.16, 1.26, 1.26);
  expectFlowExpansion(run(), N1020, 5.8e-5, 1.15e-4, 243, 373.16, 1.05, 1.05);
  const std::string weighted = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(weighted, str(run().at(T1020, p, 0, 2).note)) << p;
  EXPECT_EQ("1.01333333E-04x - 2.96906667E-02", str(run().at(T1020, P::DL_L, 0, 2).getEquation(0)));
  EXPECT_EQ("6.37584447E-08x2 - 3.53565542E-04x + 1.13812111E+00", str(run().at(T1020, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
