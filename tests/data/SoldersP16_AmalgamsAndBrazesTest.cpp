// The tin-zinc-gallium solders, tin-zirconium alloys, mercury-indium
// amalgams, indium-lead and zinc-lead alloys and the brazing alloys
// (zDefineSoldersEtcP16): seven groups with the sets each holds, transition
// temperatures given in Celsius, the resistivity and conductivity twins, the
// expansion that goes with each density and the multi-segment curves.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // The 37 slots are 31 materials and 6 separators. The start at 530 lies clear of the runs that
  // the P14 and P15 tests load from 470 and 500, 24 and 19 slots long.
  static const Solders run(16, 16, 530, 37);
  return run;
}

// Atomic numbers less one, as mercury, element 80, is 79. SN and PB are used below without being
// declared here; they come with SoldersTest.
constexpr int NI = 27, CU = 28, ZN = 29, GA = 30, ZR = 39, IN = 48, AU = 78, HG = 79;
constexpr long HGIN = 9561, BRAZE_FOIL = 2766;
constexpr double K = 273.15;  // the Celsius temperatures are stored as C + 273.15

// Seven groups need only six separators because the first two solders open the run without one.
// The rows must stand in the order of the run.
TEST(SoldersP16_AmalgamsAndBrazes, AppendsThirtyOneMaterialsInSevenGroups) {
  EXPECT_EQ(s().start() + 37, s().end());
  // This separator has no family. The one before the tin-zirconium alloys carries Sn and is
  // therefore written out in the list.
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  std::vector<RecordRow> rows = {
      {2764, "Sn - 9 Zn - 1 Ga (wt %)", "Sn Zn", byWeight({{SN, 0}, {ZN, 8.91}, {GA, 1}}), nullptr, 0, 0, 11, 0},
      {2765, "Sn - 9 Zn - 3 Ga (wt %)", "Sn Zn", byWeight({{SN, 0}, {ZN, 8.83}, {GA, 3}}), nullptr, 0, 0, 11, 0},
      {-1, "", "Sn", "", nullptr, 0, 0, 0, 0},
      {9525, "Sn - 2 Zr (wt %)", "Sn", byWeight({{SN, 0}, {ZR, 1.54}}), nullptr, 232 + K, 577 + K, 3, 1},
      {9526, "Sn - 4 Zr (wt %)", "Sn", byWeight({{SN, 0}, {ZR, 3.89}}), nullptr, 232 + K, 700 + K, 3, 1},
      {9527, "Sn - 12 Zr (wt %)", "Sn", byWeight({{SN, 0}, {ZR, 11.94}}), nullptr, 232 + K, 1003 + K, 3, 0},
      {9528, "Sn - 20 Zr (wt %)", "Sn", byWeight({{SN, 0}, {ZR, 20.39}}), nullptr, 1127 + K, 1285 + K, 3, 0},
      SEPARATOR,
  };
  // The amalgams, by atoms, most of them melting below 0 C.
  const struct {
    long uid;
    const char* name;
    const char* family;
    // Indium in atom per cent, then solidus and liquidus in Celsius; the offset is added when the
    // row is built, so -26.8 becomes 246.35 K.
    double in, tsol, tliq;
  } amalgams[] = {{9552, "Hg - 5 In (at %)", "Hg In", 5, -26.8, -22.8},     {9553, "Hg - 10 In (at %)", "Hg In", 10, -18.3, -16},
                  {9554, "Hg - 15 In (at %)", "Hg In", 15, -16.1, -14.9},   {9555, "Hg - 20 In (at %)", "Hg In", 20, -36.8, -15.5},
                  {9556, "Hg - 25 In (at %)", "Hg In", 25, -36.8, -19},     {9557, "Hg - 27.5 In (at %)", "Hg In", 27.5, -36.8, -21.7},
                  {9558, "Hg - 30 In (at %)", "Hg In", 30, -36.8, -25.6},   {9559, "Hg - 35 In (at %)", "Hg In", 35, -36.8, -34.2},
                  {9560, "Hg - 40.9 In (at %)", "Hg In", 40.9, -36.8, -26.2}, {HGIN, "Hg - 50 In (at %) (HgIn)", "Hg In", 50, -19.2, -19.2},
                  {9562, "Hg - 63.7 In (at %)", "In Hg", 63.7, -30.6, 4.3}, {9563, "Hg - 75.9 In (at %)", "In Hg", 75.9, -30.6, 69},
                  {9564, "Hg - 90.7 In (at %)", "In Hg", 90.7, 108, 128}};
  // Mercury is given as 0 and makes up the balance. The family turns from Hg In to In Hg only
  // above 50 at % indium, so the compound still leads with mercury.
  for (const auto& a : amalgams) {
    // The compound is built from its formula, with its weight.
    const std::string composition =
        a.uid == HGIN ? "63.6 Hg, 36.4 In (wt %) or 50 Hg, 50 In (at %), MW = 315.41 g/mol" : byAtoms({{HG, 0}, {IN, a.in}});
    // The two curves are the resistivity and conductivity of the melt. The compound's weight is
    // 200.59 + 114.82 = 315.41, and it has one melting point.
    rows.push_back({a.uid, a.name, a.family, composition, nullptr, a.tsol + K, a.tliq + K, 2, 0});
  }
  rows.push_back(SEPARATOR);
  // Lead in atom per cent and both temperatures in Celsius, converted as for the amalgams.
  const struct {
    long uid;
    const char* name;
    double pb, tsol, tliq;
  } indiumLead[] = {{9576, "In - 30 Pb (at %)", 30, 173, 195},     {16327, "In - 36 Pb (at %)", 35.66, 185, 207},
                    {9577, "In - 40 Pb (at %)", 40, 194, 216},     {9578, "In - 50 Pb (at %)", 50, 214, 237},
                    {9579, "In - 70 Pb (at %)", 70, 258, 275},     {9580, "In - 80 Pb (at %)", 80, 280, 293},
                    {9581, "In - 90 Pb (at %)", 90, 304, 311}};
  // The family stays In Pb even where lead prevails. In - 36 Pb has a single curve, its thermal
  // conductivity, where the others have the resistivity and conductivity pair.
  for (const auto& a : indiumLead)
    rows.push_back({a.uid, a.name, "In Pb", byAtoms({{IN, 0}, {PB, a.pb}}), nullptr, a.tsol + K, a.tliq + K,
                    a.uid == 16327 ? 1 : 2, 0});
  rows.push_back(SEPARATOR);
  rows.push_back({16446, "Zn - 0.16 Pb (at %)", "Zn", byAtoms({{ZN, 0}, {PB, 0.16}}), nullptr, 419 + K, 419.5 + K, 5, 0});
  rows.push_back({16447, "Zn - 0.52 Pb (at %)", "Zn", byAtoms({{ZN, 0}, {PB, 0.52}}), nullptr, 417.8 + K, 490 + K, 5, 0});
  rows.push_back(SEPARATOR);
  // The three curves are the foil's stress-strain sets, one for each condition, checked in the
  // last test; the single point is counted apart from them.
  rows.push_back({BRAZE_FOIL, "62 Cu - 35 Au - 3 Ni (wt %) (Nicoro brazing foil)", "Cu Au",
                  byWeight({{CU, 0}, {AU, 35}, {NI, 3}}), nullptr, 0, 0, 3, 1});
  rows.push_back(SEPARATOR);
  // Written out by hand: the three main elements already make 44.75 + 33 + 22.25 = 100 before the
  // traces of silicon and sulfur, so no element is left as the balance.
  rows.push_back({9028, "45 Ni - 33 Pd - 22 Cr (wt %)", "Ni Pd", "44.75 Ni, 33 Pd, 22.25 Cr, 0.04 Si, 0.01 S (wt %)", nullptr,
                  0, 0, 4, 0});
  rows.push_back({9029, "56 Ni - 22 Pd - 22 Cr (wt %)", "Ni Pd", "56.5 Ni, 22 Pd, 21.25 Cr, 0.025 Si, 0.007 S (wt %)",
                  nullptr, 0, 0, 4, 0});
  const RecordTotals t = expectRecordRows(s(), rows);
  // By group the curves are 22, 12, 26, 13, 10, 3 and 8. The three single points, on 9525, 9526
  // and the foil, are not among them.
  EXPECT_EQ(94, t.curves);
  EXPECT_EQ(3, t.singles);
  EXPECT_EQ(6, t.separators);
  for (const RecordRow& r : rows) {
    // Separators share the uid -1 and have no material to look up.
    if (r.uid < 0) continue;
    const Material& m = s().byId(r.uid);
    EXPECT_NEAR(r.uid == HGIN ? 315.41 : 0, m.getMolecularWeight(), 1e-9) << r.name;
    EXPECT_EQ(r.uid == HGIN ? "HgIn InHg" : "", str(m.getOtherNames())) << r.name;
    // Of the amalgams with the solidus at -36.8 C, this one has the liquidus closest to it, 2.6
    // degrees above.
    EXPECT_EQ(r.uid == 9559 ? "near the eutectic composition" : "", str(m.getMaterialNote())) << r.name;
  }
}

TEST(SoldersP16_AmalgamsAndBrazes, ResistivityTwinsShareOneCurve) {
  // The 0 picks the solid; the calls below leave the phase out and so check the melt.
  for (long uid : {2764L, 2765L}) expectResistivityTwins(s(), uid, "", 0);
  for (long uid : {9525L, 9526L, 9527L, 9528L}) expectResistivityTwins(s(), uid, "4-point technique");
  for (long uid = 9552; uid <= 9564; ++uid) expectResistivityTwins(s(), uid, "");
  // Listed one by one because 16327, which belongs to the same group, has no resistivity set.
  for (long uid : {9576L, 9577L, 9578L, 9579L, 9580L, 9581L}) expectResistivityTwins(s(), uid, "");
  // Two amalgams rich in indium are measured from above their liquidus.
  EXPECT_EQ(443, s().at(9563, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(0));
  // The upper end of the first segment, which the last test also uses as the point where two
  // segments must meet.
  EXPECT_EQ(936, s().at(9526, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(1));
  // Sn - 4 Zr and Sn - 12 Zr share one viscosity text on their own ranges.
  EXPECT_EQ(s().at(9526, P::VISCOSITY, 1).getEquation(0), s().at(9527, P::VISCOSITY, 1).getEquation(0));
  // The range belongs to the set and not to the equation text, so the shared text can start at
  // another temperature here, just above this alloy's liquidus of 1276.15 K.
  EXPECT_EQ(1283, s().at(9527, P::VISCOSITY, 1).getTemperature(0));
  EXPECT_EQ("958", str(s().at(9526, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// The same helper serves solids and melts: the number after the uid is the temperature of zero
// expansion, the next the orientation, then the phase.
TEST(SoldersP16_AmalgamsAndBrazes, ExpansionGoesWithTheDensity) {
  for (long uid : {2764L, 2765L}) {
    // The solid from 223 K with dL/L zero at 293 K and the density from
    // it; the melt's fits agree with its density within 0.5 %.
    expectMeltExpansionFromDensity(s(), uid, 293, -1, 0);
    // The wider tolerance is needed because the melt's expansion was fitted separately and not
    // computed from the density.
    expectMeltExpansionFromDensity(s(), uid, 523, -1, 1, 5e-3);
  }
  for (long uid : {16446L, 16447L}) {
    expectMeltExpansionFromDensity(s(), uid, 590);
    EXPECT_EQ("calculated from the density", str(s().at(uid, P::CTE, 1).getNote())) << uid;
  }
  // The brazes' expansion from 293 K, the density from it and their
  // weighted average density.
  for (long uid : {9028L, 9029L}) {
    expectMeltExpansionFromDensity(s(), uid, 293, -1, 0);
    // Searched for and not compared whole, so the note may say more than this.
    EXPECT_NE(std::string::npos, str(s().at(uid, P::DENSITY, 0).getNote()).find("weighted average room temperature density"));
  }
}

// A table of curves with their inner boundaries, so another multi-segment curve needs only a new
// row.
TEST(SoldersP16_AmalgamsAndBrazes, MultiSegmentCurvesMeetWhereTheyHandOver) {
  const struct {
    long uid;
    int property, phase, orientation;
    // Inner boundaries only, without the two ends of the range: {80, 155} describes three
    // segments.
    std::vector<double> inner;
  } curves[] = {{16327, P::THERMAL_CONDUCTIVITY, 0, 0, {80, 155}},
                {9526, P::ELECTRICAL_RESISTIVITY, 1, -1, {936}},
                {BRAZE_FOIL, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, {0.02}}};
  for (const auto& c : curves) {
    const BlockOfData& d = s().at(c.uid, c.property, c.phase, c.orientation);
    // Stops the test on a wrong count, since the loop would otherwise read boundaries that are not
    // there. The cast keeps both sides signed.
    ASSERT_EQ((int)c.inner.size() + 1, d.getNumOfEqu()) << c.uid;
    for (size_t k = 0; k < c.inner.size(); ++k) {
      const double x = c.inner[k];
      // Index 0 is the start of the range, so the inner boundaries begin at 1: for 16327, index 1
      // is 80 and index 2 is 155.
      EXPECT_EQ(x, d.getTemperature((int)k + 1)) << c.uid;
      // The boundary is a temperature in two rows and a strain in the foil's, and 1e-9 is small
      // against either while still landing in the neighboring segments.
      EXPECT_NEAR(DataTest::curveValue(d, x - 1e-9), DataTest::curveValue(d, x + 1e-9), 0.01 * DataTest::curveValue(d, x))
          << c.uid << " at " << x;
    }
  }
  // The foil's three conditions, tested at 20 C at one strain rate.
  const std::string reference = str(s().at(BRAZE_FOIL, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference());
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& d = s().at(BRAZE_FOIL, P::TRUE_STRESS_TRUE_STRAIN, phase, 0);
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    // The same rate as the label's EE(1.67^-4)EE/s, held as a number; the two must be changed
    // together.
    EXPECT_EQ(0.000167, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ("tested at $$20C$$, EE(1.67^-4)EE/s", s().orientationLabel(BRAZE_FOIL, P::TRUE_STRESS_TRUE_STRAIN, phase, 0));
  }
  // Pins the order of the conditions: the last of the three phases is the annealed and aged foil.
  EXPECT_EQ("annealed & aged", s().phaseLabel(BRAZE_FOIL, P::TRUE_STRESS_TRUE_STRAIN, 2));
}

}  // namespace
