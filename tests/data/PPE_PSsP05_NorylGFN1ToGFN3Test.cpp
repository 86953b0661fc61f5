// The separator that opens the glass fibre reinforced NORYL GFN grades and
// GFN1, GFN1F, GFN2, GFN2F and GFN3: the records, the data sheet's tensile
// strength and flexural values (GFN1's at two speeds, GFN2's tensile
// modulus also to ISO 527) and the expansion by flow direction to ASTM
// E831 with the density along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long GFN1 = 12157, GFN1F = 12158, GFN2 = 12159, GFN2F = 12160, GFN3 = 12161;

const PPE_PSs& run() { return classRun(5, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {GFN1, "NORYL GFN1", 0, 0, 10, 10, 7},
    {GFN1F, "NORYL GFN1F", 0, 0, 10, 10, 7},
    {GFN2, "NORYL GFN2", 0, 0, 20, 10, 6},
    {GFN2F, "NORYL GFN2F", 0, 0, 20, 10, 6},
    {GFN3, "NORYL GFN3", 0, 0, 30, 10, 5},
};
// clang-format on

// Each grade names its glass in the composition; GFN1F, GFN2 and GFN2F
// open their note with the UL rating, GFN1 and GFN1F give the dielectric
// values at 1 MHz, the others at 50/60 Hz after a breakdown strength.
TEST(PPE_PSsP05, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const std::string ul = str(UserLabels::getULFlammability("HB", "1.47", "1.5 mm", 90));
  for (long uid : {GFN1, GFN1F, GFN2, GFN2F, GFN3}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS blend",
              str(m.getComposition()))
        << uid;
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(uid == GFN1F || uid == GFN2 || uid == GFN2F, note.find(ul + ", Vicat") == 0) << note;
    EXPECT_EQ(uid != GFN1 && uid != GFN1F, note.find("breakdown strength") != std::string::npos) << note;
    EXPECT_NE(std::string::npos, note.find(uid == GFN1 || uid == GFN1F ? "at 1 MHz: Dk = " : "at 50/60 Hz: Dk = "))
        << note;
  }
  EXPECT_EQ(ul + ", " + str(run().byId(GFN1).getMaterialNote()), str(run().byId(GFN1F).getMaterialNote()));
  EXPECT_EQ(str(run().byId(GFN2).getMaterialNote()), str(run().byId(GFN2F).getMaterialNote()));
}

// Every set cites the data sheet with the default version.
TEST(PPE_PSsP05, SetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{GFN1, 17}, {GFN1F, 17}, {GFN2, 16}, {GFN2F, 16}, {GFN3, 15}};
  int all = 0;
  for (const auto& g : grades) all += expectAllCite(run(), g.uid, sheet());
  EXPECT_EQ(81, all);
}

// The tensile strength, elongation and modulus at 5 mm/min; the flexural
// values at 1.3 mm/min, GFN1's and GFN1F's also at 2.6 (the strength at
// phase 1, the modulus at orientation 1 of phase 0); GFN2's and GFN2F's
// tensile modulus also to ISO 527 at 1 mm/min at phase 1.
TEST(PPE_PSsP05, TensileAndFlexuralValues) {
  const std::string d638 = ", ASTM(D638)ASTM", d790 = ", ASTM(D790)ASTM", brk = str(ConstantsForPlasticsData::AT_BREAK),
                    tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const auto tensile = [&](double uts, double el, double e) {
    return std::vector<ValueRow>{
        {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, uts, "ASTM D638", speedLabel(5), speedNote(5) + d638},
        {P::PERCENT_ELONGATION, 0, 0, el, "ASTM D638, " + speedLabel(5), brk, speedNote(5) + d638 + ", " + brk},
        {P::ELASTIC_MODULUS, 0, 0, e, "ASTM D638", speedLabel(5), speedNote(5) + d638}};
  };
  for (long uid : {GFN1, GFN1F}) {
    expectValues(run(), uid, tensile(63, 3, 4.35), sheet());
    expectValues(
        run(), uid,
        {{P::FLEXURAL_STRENGTH, 1, 0, 107, "ASTM D790, " + speedLabel(2.6), tty, tty + ", " + speedNote(2.6) + d790},
         {P::FLEXURAL_MODULUS, 0, 1, 3.58, "ASTM D790", speedLabel(2.6), speedNote(2.6) + d790}},
        sheet());
    expectSheet(run(), {uid, 0, -1, -1, 116, 3.84}, astm(), sheet());
  }
  for (long uid : {GFN2, GFN2F}) {
    expectValues(run(), uid, tensile(90, 2.6, 6.2), sheet());
    expectValues(run(), uid,
                 {{P::ELASTIC_MODULUS, 1, 0, 7.07, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"}}, sheet());
    expectSheet(run(), {uid, 0, -1, -1, 160, 5.8}, astm(), sheet());
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 1, 0)) << uid;
  }
  expectValues(run(), GFN3, tensile(116, 2, 9.15), sheet());
  expectSheet(run(), {GFN3, 0, -1, -1, 180, 8}, astm(), sheet());
}

// The expansion to ASTM E831 from -40 to 40 C (GFN1, GFN1F, GFN2F) or to
// 90 C (GFN2, GFN3), 1.13 to 1.29 g/cm3; GFN1F repeats GFN1 set for set.
TEST(PPE_PSsP05, ExpansionAndDensity) {
  const Expansion grades[] = {
      {GFN1, 233, 313.16, 5.12e-5, 7.14e-5, 1.13, false}, {GFN1F, 233, 313.16, 5.12e-5, 7.14e-5, 1.13, false},
      {GFN2, 233, 363.16, 3.3e-5, 9e-5, 1.20, false},     {GFN2F, 233, 313.16, 2.89e-5, 8.26e-5, 1.20, false},
      {GFN3, 233, 363.16, 3.06e-5, 6.18e-5, 1.29, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ASTM(E831)ASTM", sheet());
  EXPECT_EQ(setLines(run(), GFN1), setLines(run(), GFN1F));
  // Within 2e-6 g/cm3 of the room-temperature density along the weighted
  // average.
  const struct {
    long uid;
    double hi, rho, w;
  } densities[] = {{GFN1, 313.16, 1.13, 6.46666667e-5},
                   {GFN2, 363.16, 1.20, 7.1e-5},
                   {GFN2F, 313.16, 1.20, 6.47e-5},
                   {GFN3, 363.16, 1.29, 5.14e-5}};
  for (const auto& d : densities)
    for (double t = 233; t <= d.hi; t += 5) {
      EXPECT_NEAR(d.rho / std::pow(1 + d.w * (t - 293), 3), run().value(d.uid, P::DENSITY, 0, -1, t), 2e-6)
          << d.uid << ", " << t;
    }
}

// GFN2F holds GFN2's single values but its own curves, ending at 313.16 K
// where GFN2's end at 363.16 K.
TEST(PPE_PSsP05, GFN2FKeepsGFN2sValuesButNotItsCurves) {
  DataTest::forEachDataSet(run().byId(GFN2), [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData& f = run().at(GFN2F, p, q, r);
    if (d.isSinglePointData()) {
      EXPECT_EQ(str(d.getEquation(0)), str(f.getEquation(0))) << p;
      EXPECT_EQ(str(d.note), str(f.note)) << p;
    } else {
      EXPECT_NE(str(d.getEquation(0)), str(f.getEquation(0))) << p << "|" << r;
      EXPECT_EQ(363.16, d.getTemperature(1)) << p;
      EXPECT_EQ(313.16, f.getTemperature(1)) << p;
    }
  });
}

}  // namespace
