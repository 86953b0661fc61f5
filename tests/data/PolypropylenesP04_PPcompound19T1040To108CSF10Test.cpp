// The PPcompound grades 19T1040 to 108CSF10 (zDefinePolypropylenesP10):
// five groups behind separators with their IMDS IDs, sources and
// versions, the values to ISO and the 37T1020's to both ASTM and ISO, and
// the expansion with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long T19_1040 = 12484, MBTU = 12486, T1020 = 12487, T1020U = 12488, T1030 = 12489, T55 = 12490, CS15 = 12491,
               CS20 = 12492, CSF10 = 12493;

const Run& run() { return classRun(10, 13); }

// clang-format off
const Record RECORDS[] = {
    {T19_1040, "PPcompound 19T1040",  0, 0, 40, 4,  3},
    {-1,       "-----",               0, 0, 0,  0,  0},
    {MBTU,     "PPcompound 33MBTU",   0, 0, 30, 4,  4},
    {-1,       "-----",               0, 0, 0,  0,  0},
    {T1020,    "PPcompound 37T1020",  0, 0, 20, 10, 8},
    {T1020U,   "PPcompound 37T1020U", 0, 0, 20, 4,  4},
    {T1030,    "PPcompound 37T1030",  0, 0, 30, 4,  4},
    {-1,       "-----",               0, 0, 0,  0,  0},
    {T55,      "PPcompound 55T1030",  0, 0, 30, 4,  4},
    {-1,       "-----",               0, 0, 0,  0,  0},
    {CS15,     "PPcompound 108CS15",  0, 0, 15, 4,  4},
    {CS20,     "PPcompound 108CS20",  0, 0, 20, 4,  4},
    {CSF10,    "PPcompound 108CSF10", 0, 0, 10, 4,  4},
};
// clang-format on

// The composition opens with the filler content; the IMDS IDs differ
// though compositions repeat.
TEST(PolypropylenesP04_PPcompound19T1040To108CSF10, AppendsFiveGroups) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  const struct {
    long uid;
    const char* id;
  } ids[] = {{T19_1040, "16488039"}, {MBTU, "16487872"},   {T1020, "16161338"},
             {T1020U, "995124170"},  {T1030, "440839684"}, {T55, "16160823"},
             {CS15, "312967703"},    {CS20, "111851732"},  {CSF10, "148494413"}};
  for (const auto& i : ids) {
    const Material& m = run().byId(i.uid);
    EXPECT_EQ(i.id, str(m.getMaterialStandard(imds))) << i.uid;
    EXPECT_EQ(0u, str(m.getComposition()).find(std::to_string((int)m.getFillerContentWtPct()) + "% ")) << i.uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << i.uid;
  }
  EXPECT_EQ("20% filled PP", str(run().byId(CS20).getComposition()));
  EXPECT_EQ(str(run().byId(MBTU).getComposition()), str(run().byId(T55).getComposition()));
}

TEST(PolypropylenesP04_PPcompound19T1040To108CSF10, SourcesAndVersions) {
  for (const Record& r : RECORDS) {
    if (r.uid != -1) { EXPECT_LT(0, expectSources(run(), r.uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")); }
  }
}

// The values to ISO (the 19T1040 without a tensile modulus) and the
// 37T1020's to both standards.
TEST(PolypropylenesP04_PPcompound19T1040To108CSF10, ValuesToTheStandards) {
  EXPECT_EQ(nullptr, run().find(T19_1040, P::ELASTIC_MODULUS, 0));
  const struct {
    long uid;
    double e, ys, el, fm;
  } iso[] = {{T19_1040, 0, 30, 11, 3.6}, {MBTU, 2.3, 25, 20, 2.3},  {T1020U, 2.1, 28, 45, 2.65},
             {T1030, 2.65, 23, 15, 2.8}, {T55, 2.2, 24, 80, 2.3},   {CS15, 1.35, 16, 80, 1.4},
             {CS20, 1.5, 20, 100, 1.5},  {CSF10, 1.2, 20, 500, 1.3}};
  for (const auto& v : iso) {
    SCOPED_TRACE(v.uid);
    if (v.e > 0) { EXPECT_EQ(v.e, run().value(v.uid, P::ELASTIC_MODULUS, 0, -1, 293.15)); }
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v.el, run().value(v.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(v.fm, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO 527/1A", run().phaseLabel(v.uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ(nullptr, run().find(v.uid, P::YIELD_STRENGTH, 1, 0));
  }
  expectDualStandard(run(), T1020, {{25, 28}, {32.8, 45}, {2.45, 2.75}, {2.35, 2.83}});
}

// Expansion from 243 to 373.16 K, by flow direction for the 37T1020; the
// density only as the lines, which give back the sheets' densities at
// 293 K.
TEST(PolypropylenesP04_PPcompound19T1040To108CSF10, ExpansionAndDensity) {
  const std::string plain = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  const struct {
    long uid;
    double a, rho;
  } grades[] = {{T19_1040, 6.8e-5, 1.25}, {MBTU, 4.0e-5, 1.15}, {T1020U, 1.0e-4, 1.04}, {T1030, 8.5e-5, 1.15},
                {T55, 6.5e-5, 1.13},      {CS15, 8.3e-5, 1.0},  {CS20, 8.0e-5, 1.04},   {CSF10, 8.7e-5, 0.96}};
  for (const auto& g : grades) expectPhaseExpansion(run(), g.uid, g.a, g.rho, plain);
  expectFlowExpansion(run(), T1020, 6.6e-5, 1.28e-4, 243, 373.16, 1.045, 1.045);
  EXPECT_EQ("7.18556469E-08x2 - 3.78648852E-04x + 1.14977538E+00", str(run().at(T1020, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ("3.45640423E-08x2 - 2.75270203E-04x + 1.32768688E+00",
            str(run().at(T19_1040, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
