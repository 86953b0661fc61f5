// The Celcon M90 variants M90-45H, M90-45XAP, M90AW, M90LF and M90SW
// (zDefineAcetalsP08): records and counts, sources and versions, values to
// ISO, expansion by flow direction and stress-strain curves at 50 mm/min.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long M90_45H = 13248, M90_45XAP = 13249, M90AW = 13250, M90LF = 13251, M90SW = 13252;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(8, 5); }

// clang-format off
const Record RECORDS[] = {
    {M90_45H,   "Celcon M90-45H",   0, 439.15, 0, 10, 4},
    {M90_45XAP, "Celcon M90-45XAP", 0, 440.15, 0, 11, 5},
    {M90AW,     "Celcon M90AW",     0, 440.15, 0, 13, 5},
    {M90LF,     "Celcon M90LF",     0, 440.15, 0, 10, 3},
    {M90SW,     "Celcon M90SW",     0, 439.15, 0, 11, 7},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP08_CelconM90_45HToM90SW, AppendsFiveGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(text(m.getComposition()) + " acetal", text(m.getOtherNames())) << r.uid;
  }
}

TEST(AcetalsP08_CelconM90_45HToM90SW, SourcesAndVersions) { expectDataSheetSources(run()); }

// The values at 50 mm/min, the elongation at yield at orientation 0; the
// flexural strength at phase level for M90-45XAP, at 3.5 % strain for
// M90AW; M90LF without flexural data; M90SW alone with Poisson's ratio
// and the moduli from it.
TEST(AcetalsP08_CelconM90_45HToM90SW, IsoValues) {
  for (const Record& r : RECORDS) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(r.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(nullptr, run().find(r.uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ(r.uid == M90SW, run().find(r.uid, P::POISSONS_RATIO, 0) != nullptr);
    EXPECT_EQ(r.uid != M90LF, run().find(r.uid, P::FLEXURAL_MODULUS, 0) != nullptr);
  }
  EXPECT_TRUE(run().at(M90_45XAP, P::FLEXURAL_STRENGTH, 0).isSinglePointData());
  EXPECT_EQ(77.0, run().value(M90_45XAP, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
            run().orientationLabel(M90AW, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(79.0, run().value(M90AW, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  for (long uid : {M90_45H, M90LF, M90SW}) EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0)) << uid;
  const double e = run().value(M90SW, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(M90SW, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ("", text(run().at(M90SW, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(M90SW, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(M90SW, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
}

// M90-45H and M90-45XAP share the unfilled grades' group; the three
// others expand alike in every direction.
TEST(AcetalsP08_CelconM90_45HToM90SW, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), M90_45H, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M90_45XAP, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M90AW, 1.1e-4, 1.1e-4, 1.3601);
  expectFlowExpansion(run(), M90LF, 1.2e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M90SW, 1e-4, 1e-4, 1.4101);
}

// M90-45XAP and M90SW tested to fracture at 23 C; M90AW at -40, 23 and
// 80 C stopped before it, converted from true stress and strain, its
// 80 C curve in four segments to 198 % strain; the peak stress at 23 C
// about the yield strength.
TEST(AcetalsP08_CelconM90_45HToM90SW, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), M90_45XAP, 50, rate, {{23, {0, 0.0352, 0.095, 0.42}}});
  expectSheetStressStrain(run(), M90AW, 50, rate,
                          {{-40, {0, 0.0083, 0.0423, 0.083}, false},
                           {23, {0, 0.028, 0.085, 0.348}, false},
                           {80, {0, 0.0371, 0.1, 0.84, 1.98}, false}});
  expectSheetStressStrain(run(), M90SW, 50, rate, {{23, {0, 0.0274, 0.065, 0.234}}});
  const std::string converted = text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  const std::pair<long, int> curves[] = {{M90_45XAP, 0}, {M90AW, 0}, {M90AW, 1}, {M90AW, 2}, {M90SW, 0}};
  for (const auto& c : curves) {
    EXPECT_EQ(c.first == M90AW, text(run().at(c.first, SS, 0, c.second).note).find(converted) != std::string::npos)
        << c.first << " " << c.second;
  }
  const std::pair<long, int> at23[] = {{M90_45XAP, 0}, {M90AW, 1}, {M90SW, 0}};
  for (const auto& c : at23) {
    const BlockOfData& d = run().at(c.first, SS, 0, c.second);
    const double end = d.getTemperature(d.getNumOfEqu());
    double top = 0;
    for (int k = 1; k <= 200; ++k) top = std::max(top, run().value(c.first, SS, 0, c.second, end * k / 200));
    const double ys = run().value(c.first, P::YIELD_STRENGTH, 0, 0, 293.15);
    EXPECT_NEAR(ys, top, 0.12 * ys) << c.first;
  }
  for (long uid : {M90_45H, M90LF}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
