// Inconel 625LCF, 686 and 690 (zDefineNiAlloysP15): the three records one
// after the other with their designations and melting data, their sets per
// property, the resistivity pairs at orientation and at phase level, the
// rupture phases of 625LCF with their master curves, the fatigue metadata and
// version codes, and test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I625LCF = 10299, I686 = 1861, I690 = 1862;
constexpr int RUPTURE = 22;

// Built on the first call and kept for the rest of the run, so the tests share one const instance
// and none can change what the next one reads.
const Alloys& three() {
  static const Alloys a(15, 15);
  return a;
}

// Returns the last n characters. The min clamps n to the length, so a shorter string comes back
// whole; without it the unsigned subtraction would wrap and substr would throw. For a 3-character
// string and n = 18 it starts at 3 - 3 = 0.
std::string endOf(const std::string& s, size_t n) { return s.substr(s.size() - std::min(s.size(), n)); }

}  // namespace

TEST(NiAlloysP15, AppendsThreeRecords) {
  // The first number after each composition, 28, 19 and 26, is the total that SetsPerProperty adds
  // up again, so a change in the number of sets touches both tests. The melting figures are whole
  // Celsius degrees plus 273.15, for example 1338 + 273.15 = 1611.15.
  expectRows(three(), 15,
             {{I625LCF, "Inconel 625LCF",
               {{0, "N06626"}, {1, "2.4856"}, {3, "DNiCrMo-3"}, {4, "B443 / SB443"}, {7, "5879"}},
               "BS3072 NA21 2276", "Ni",
               "bal. Ni, (20-23) Cr, (8-10) Mo, 5 Fe max, (3.15-4.15) Nb+Ta, 1 Co max, 0.5 Mn max, 0.4 Al max, 0.4 Ti "
               "max, 0.15 Si max, 0.015 S max, 0.015 P max, 0.02 N max, 0.03 C max (wt %)",
               28, 0, 0, 0, 1563.15},
              {I686, "Inconel 686", {{0, "N06686"}, {1, "2.4606"}, {2, "NiCr21Mo16W"}}, "", "Ni",
               "bal. Ni, (19-23) Cr, (15-17) Mo, (3-4.4) W, 5 Fe max, 0.75 Mn max, (0.02-0.25) Ti (wt %)", 19, 0,
               1611.15, 1653.15},
              {I690, "Inconel 690", {{0, "N06690"}, {1, "2.4642"}, {2, "NiCr29Fe / NiCr29Fe9 / NW6690"}}, "", "Ni",
               "bal. Ni, (27-31) Cr, (7-11) Fe, 0.05 C max, 0.5 Si max, 0.5 Mn max, 0.015 S max, 0.5 Cu max (wt %)",
               26, 0, 1618.15, 1648.15}});
  EXPECT_EQ("Curie temperature < $$-320F$$", str(three().byId(I625LCF).getMaterialNote()));
  for (long id : {I686, I690}) EXPECT_EQ("", str(three().byId(id).getMaterialNote()));
  for (long id : {I625LCF, I686, I690}) expectOwnIdentifiers(three().byId(id));
}

TEST(NiAlloysP15, SetsPerProperty) {
  struct Count {
    long id;
    int property, sets;
  };
  const Count counts[] = {
      {I625LCF, 0, 1},  {I625LCF, 1, 1}, {I625LCF, 2, 1}, {I625LCF, 3, 1},  {I625LCF, 5, 1},  {I625LCF, 6, 1},
      {I625LCF, 8, 1},  {I625LCF, 9, 1}, {I625LCF, 10, 1}, {I625LCF, 11, 1}, {I625LCF, 13, 1}, {I625LCF, 16, 1},
      {I625LCF, 19, 1}, {I625LCF, 22, 11}, {I625LCF, 24, 1}, {I625LCF, 25, 1}, {I625LCF, 27, 1}, {I625LCF, 29, 1},
      {I686, 0, 1},     {I686, 1, 1},    {I686, 2, 1},    {I686, 3, 1},     {I686, 4, 1},     {I686, 5, 1},
      {I686, 6, 2},     {I686, 8, 1},    {I686, 9, 1},    {I686, 10, 1},    {I686, 11, 1},    {I686, 13, 1},
      {I686, 16, 1},    {I686, 19, 1},   {I686, 24, 1},   {I686, 25, 1},    {I686, 27, 1},    {I686, 29, 1},
      {I690, 0, 1},     {I690, 1, 1},    {I690, 2, 1},    {I690, 3, 1},     {I690, 5, 1},     {I690, 8, 1},
      {I690, 9, 1},     {I690, 10, 1},   {I690, 11, 1},   {I690, 13, 1},    {I690, 14, 1},    {I690, 16, 1},
      {I690, 19, 1},    {I690, 22, 9},   {I690, 24, 1},   {I690, 25, 1},    {I690, 27, 1},    {I690, 29, 1}};
  int all[3] = {0, 0, 0};
  for (const Count& c : counts) {
    EXPECT_EQ(c.sets, countSets(three().byId(c.id), c.property).all()) << c.id << " property " << c.property;
    // Sorts the expected count into the slot of its alloy; an id that is neither of the first two
    // lands in the slot of 690.
    all[c.id == I625LCF ? 0 : c.id == I686 ? 1 : 2] += c.sets;
  }
  // These sums run over the table's expected numbers, not over the counted sets, so they catch a
  // row lost or mistyped in the table. For 625LCF, 17 properties with one set and 11 rupture sets
  // give 28.
  EXPECT_EQ(28, all[0]);
  EXPECT_EQ(19, all[1]);
  EXPECT_EQ(26, all[2]);
}

TEST(NiAlloysP15, ResistivityPairsAndThermalSets) {
  const Alloys& a = three();
  // 625LCF keeps its pair on the "annealed" orientation, the others at phase level
  expectTwin(a.at(I625LCF, 2, 0, 0), a.at(I625LCF, 10, 0, 0),
             "material is typically annealed at $$1800F$$ for 5 minutes, air cooled");
  // The identifier reads id, property, phase, orientation. A set stored at phase level has -1 in
  // the last place, as the one of 686 below.
  EXPECT_EQ("10299|2|0|0", str(a.at(I625LCF, 2, 0, 0).getDatasetUniqueIdentifierStr()));
  // The lookup without an orientation must find nothing, which shows that the set is not also
  // stored at phase level. The loop below makes the opposite check for the other two alloys.
  EXPECT_EQ(nullptr, a.find(I625LCF, 2, 0));
  for (long id : {I686, I690}) {
    expectTwin(a.at(id, 2, 0), a.at(id, 10, 0), "annealed");
    EXPECT_EQ(nullptr, a.find(id, 2, 0, 0)) << id;
  }
  EXPECT_EQ("1861|10|0|-1", str(a.at(I686, 10, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(1.2368e-6, valueAt(a.at(I686, 2, 0), 2, 293), 1e-10);
  // The second set of the pair is the reciprocal of the first: 1 / 1.2368e-6 is about 8.0854e5,
  // inside the allowed 50 around the expected number.
  EXPECT_NEAR(8.0856e5, valueAt(a.at(I686, 10, 0), 10, 293), 0.0005e5);
  // Reads the curve on both sides of 673 K, so a step between two equations meeting there would
  // show.
  EXPECT_NEAR(valueAt(a.at(I686, 2, 0), 2, 673), valueAt(a.at(I686, 2, 0), 2, 673.0001), 1e-11);
  // the conductivity of 625LCF starts below room temperature and bends at 173 K
  const BlockOfData& k = a.at(I625LCF, 1, 0);
  EXPECT_EQ(123, k.getTemperature(0));
  EXPECT_NEAR(valueAt(k, 1, 173), valueAt(k, 1, 173.0001), 1e-5);
  // the thermal sets of 686 and 690 sit on the "annealed" orientation
  for (long id : {I686, I690})
    for (int p : {1, 9, 25}) {
      EXPECT_EQ(nullptr, a.find(id, p, 0)) << id << " " << p;
      EXPECT_EQ("annealed", a.orientationLabel(id, p, 0, 0)) << id << " " << p;
    }
  // expansion at 293.0 K, not 293.15 K
  for (long id : {I625LCF, I686, I690})
    for (int p : {0, 8}) {
      EXPECT_EQ(293.0, a.at(id, p, 0).getRefTemperatureK()) << id << " " << p;
      if (p == 0) {
        // Expansion is measured from the reference temperature, so its curve has to pass through
        // zero there. The tolerance leaves room for rounded coefficients.
        EXPECT_NEAR(0, valueAt(a.at(id, 0, 0), 0, 293), 2e-6) << id;
      }
    }
  EXPECT_EQ(258, a.at(I686, 9, 0, 0).getTemperature(0));
}

TEST(NiAlloysP15, Inconel625LCFRupturePhases) {
  const Alloys& a = three();
  const struct {
    const char* condition;
    std::vector<int> fahrenheit;
  } phases[] = {{"as-annealed", {1100, 1200, 1300}},
                {"annealed, aged at $$1100F$$ for 300 h", {1100, 1200, 1300}},
                {"annealed, aged at $$1200F$$ for 300 h", {1200}},
                {"annealed plus 5% cold work", {1300}},
                {"annealed, aged at $$1300F$$ for 300 h plus 5% cold work", {1300}}};
  // Only the first two phases have a master curve, so this table and the ranges below it have two
  // rows and may be indexed only with q < 2. The temperatures 866 and 978 are 1100F and 1300F in
  // whole kelvin.
  const ElementTest::Lmp lmp[] = {{24.5, 866, 978, 10}, {23.0, 866, 978, 10}};
  const double range[][2] = {{21.75, 25.136}, {21.168, 23.672}};
  for (int q = 0; q < 5; ++q) {
    const auto& ph = phases[q];
    const int n = (int)ph.fahrenheit.size();
    EXPECT_EQ(ph.condition, a.phaseLabel(I625LCF, RUPTURE, q));
    // The first orientation after the expected ones must be empty. Phases 0 and 1 hold three
    // tested curves and the master curve at index 3, so index 4 is checked; phases 2 to 4 hold one
    // curve, so index 1 is.
    EXPECT_EQ(nullptr, a.find(I625LCF, RUPTURE, q, n + (q < 2 ? 1 : 0))) << q;
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I625LCF, RUPTURE, q, o);
      EXPECT_EQ(ph.condition, str(d.note));
      EXPECT_EQ("tested at $$" + std::to_string(ph.fahrenheit[o]) + "F$$", a.orientationLabel(I625LCF, RUPTURE, q, o));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(ph.fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      if (q < 2) {
        // each tested curve lies on its phase's master curve within its 10 % spread
        const BlockOfData& m = a.at(I625LCF, RUPTURE, q, 3);
        for (int i = 0; i <= 1; ++i) {
          // For a rupture curve getTemperature gives a bound in hours, not a temperature. The
          // Larson-Miller parameter is T (C + log10 t) / 1000 with T in kelvin: at 1100F, C = 24.5
          // and 100 h it is 866.483 * 26.5 / 1000 = 22.96.
          const double t = d.getTemperature(i), P = d.getRefTemperatureK() * (lmp[q].c + std::log10(t)) / 1000;
          EXPECT_NEAR(1, valueAt(m, RUPTURE, P) / valueAt(d, RUPTURE, t), 0.1) << t;
        }
      }
    }
  }
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& m = a.at(I625LCF, RUPTURE, q, 3);
    expectMasterCurve(&m, a.orientation(I625LCF, RUPTURE, q, 3), lmp[q], range[q][0], range[q][1]);
    // A master curve joins several test temperatures, so it carries 0 where the tested curves
    // carry their own.
    EXPECT_EQ(0, m.getRefTemperatureK());
    EXPECT_EQ(phases[q].condition, str(m.note));
    EXPECT_EQ("calculated from the stress-rupture data", str(m.getReference()));
  }
  // A literal number checks the conversion independently of convertFtoK, which the loop above uses
  // on its expected side: (1100 + 459.67) * 5 / 9 = 866.4833.
  EXPECT_NEAR(866.4833, a.at(I625LCF, RUPTURE, 0, 0).getRefTemperatureK(), 1e-4);
}

TEST(NiAlloysP15, FatigueAndStressStrain) {
  const Alloys& a = three();
  // 625LCF: bending fatigue of sheet ending at a constant stress, version 950
  const BlockOfData& sheet = a.at(I625LCF, 6, 0, 0);
  expectExtras(sheet, -1, 1e10, 1);
  EXPECT_EQ("950", str(sheet.getAddEditHistoryVersionStr()));
  EXPECT_EQ("tested at $$20C$$, R = -1, annealed, maximum stress", a.orientationLabel(I625LCF, 6, 0, 0));
  EXPECT_NEAR(269, valueAt(sheet, 6, 9582282), 0.5);
  EXPECT_NEAR(269, valueAt(sheet, 6, 1e8), 0.5);
  // The constant stress starts at 9582282 cycles. Reading about 0.01 cycle before and after it
  // shows that the falling part meets the constant one without a step.
  EXPECT_NEAR(valueAt(sheet, 6, 9582282 * (1 - 1e-9)), valueAt(sheet, 6, 9582282 * (1 + 1e-9)), 0.1);
  int others = 0;
  for (long id : {I625LCF, I686, I690})
    DataTest::forEachDataSet(three().byId(id), [&](int p, int q, int r, const BlockOfData& d) {
      if (!(id == I625LCF && p == 6)) {
        EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << id << " " << p << " " << q << " " << r;
        ++others;
      }
    });
  // The three records hold 28 + 19 + 26 = 73 sets, and the one fatigue set of 625LCF is left out,
  // which leaves 72. The count also keeps the version check from passing on an empty walk.
  EXPECT_EQ(72, others);
  // 686: one S-N curve in air, one in sea water, each its own phase
  const char* const environments[] = {"air", "sea water"};
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = a.at(I686, 6, q, 0);
    EXPECT_EQ(environments[q], a.phaseLabel(I686, 6, q));
    EXPECT_EQ(std::string("in ") + environments[q] + ", maximum stress", str(d.note));
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(1e7, d.getTemperature(1));
  }
  // At 1e6 cycles both curves are still below their bound of 1e7, so the comparison reads them at
  // the same life: sea water must give the lower stress.
  EXPECT_LT(valueAt(a.at(I686, 6, 1, 0), 6, 1e6), valueAt(a.at(I686, 6, 0, 0), 6, 1e6));
  const BlockOfData& ss = a.at(I686, 4, 0, 0);
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", a.orientationLabel(I686, 4, 0, 0));
  // The strain rate is unknown, and the field then holds 1e10 rather than 0.
  EXPECT_EQ(1e10, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The curve starts at 420 at zero strain, not at the origin, in line with the yield strength of
  // 419 MPa in the note.
  EXPECT_NEAR(420, valueAt(ss, 4, 0), 1e-6);
  EXPECT_NEAR(valueAt(ss, 4, 0.05), valueAt(ss, 4, 0.05 + 1e-7), 0.01);
  EXPECT_NE(std::string::npos, str(ss.note).find("UTS = SS(878.00 MPa)SS, YS = SS(419.00 MPa)SS, 56% elongation"));
  // 690: strain-life and rupture at nine temperatures without a master curve
  const BlockOfData& en = a.at(I690, 14, 0, 0);
  expectExtras(en, -1, 1e10, 1);
  // 18 is the length of the expected text, so the two have to change together.
  EXPECT_EQ("total strain range", endOf(a.orientationLabel(I690, 14, 0, 0), 18));
  const int fahrenheit[] = {900, 1000, 1100, 1200, 1300, 1400, 1600, 1800, 2000};
  EXPECT_EQ(nullptr, a.find(I690, RUPTURE, 0, 9));
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = a.at(I690, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(3, (int)d.getEquationType());
    // With two equations, bound 1 is the join between them and the values on both sides must agree
    // within 1 %. With a single equation bound 1 would be the end of the curve, so there is no
    // join to test.
    if (d.getNumOfEqu() == 2) {
      const double t = d.getTemperature(1);
      EXPECT_NEAR(1, valueAt(d, RUPTURE, t * (1 + 1e-9)) / valueAt(d, RUPTURE, t), 0.01) << fahrenheit[o];
    }
  }
}
