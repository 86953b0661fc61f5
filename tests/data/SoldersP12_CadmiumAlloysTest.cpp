// The cadmium alloys and the tin-bismuth alloys with silver or copper
// (zDefineSoldersEtcP12): six groups with the sets each holds, the melt
// expansion that goes with each melt density, the two-segment viscosities of
// the antimony-rich melts and the solid conductivities.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // The run is built on the first call and then shared by every test here, so the tests must only
  // read it. Its 31 records are 26 alloys and 5 separators, the count the first test checks
  // against start() and end().
  static const Solders run(12, 12, 400, 31);
  return run;
}

// Each index is the element's atomic number less one: cadmium, 48 in the periodic table, is 47
// here.
constexpr int CU = 28, AG = 46, CD = 47, SB = 50, TL = 80, BI = 82;
// These fourteen melts carry five curves each; the other twelve alloys carry a single one. An
// alloy that gains a density has to be added here as well, or its expansion goes unchecked.
constexpr long WITH_DENSITY[] = {16453, 16454, 16455, 16456, 16457, 16441, 16442,
                                 16443, 16444, 16445, 16448, 16449, 9504,  9505};

TEST(SoldersP12_CadmiumAlloys, AppendsTwentySixAlloysInSixGroups) {
  EXPECT_EQ(s().start() + 31, s().end());
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  // The element given 0 takes the balance: Cd - 5 Sb lists only 5.17 Sb and comes out as 94.83 Cd.
  // Names round the percentages, so the composition holds the exact figure. The two temperatures
  // are solidus and liquidus in K.
  const std::vector<RecordRow> rows = {
      {16453, "Cd - 50 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 50}}), nullptr, 521.15, 543.15, 5, 0},
      {16454, "Cd - 64.5 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 64.5}}), nullptr, 521.15, 530.15, 5, 0},
      {16455, "Cd - 71.9 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 71.9}}), nullptr, 521.15, 521.15, 5, 0},
      {16456, "Cd - 75 Pb (at %)", "Cd Pb", byAtoms({{CD, 0}, {PB, 75}}), nullptr, 521.15, 527.15, 5, 0},
      {16457, "Cd - 90 Pb (at %)", "Pb", byAtoms({{CD, 0}, {PB, 90}}), nullptr, 521.15, 571.15, 5, 0},
      SEPARATOR,
      {15386, "Cd - 5 Sb (wt %)", "Cd", byWeight({{CD, 0}, {SB, 5.17}}), nullptr, 563.15, 578.15, 1, 0},
      {15387, "Cd - 7.7 Sb (wt %)", "Cd", byWeight({{CD, 0}, {SB, 7.66}}), nullptr, 563.15, 563.15, 1, 0},
      {15388, "Cd - 10.4 Sb (wt %)", "Cd", byWeight({{CD, 0}, {SB, 10.36}}), nullptr, 563.15, 593.15, 1, 0},
      {15385, "Cd - 24 Sb (wt %)", "Cd", byWeight({{CD, 0}, {SB, 24.45}}), nullptr, 563.15, 636.15, 1, 0},
      {15390, "Cd - 48.6 Sb (wt %)", "Cd Sb", byWeight({{CD, 0}, {SB, 48.58}}), nullptr, 563.15, 726.15, 1, 0},
      // Antimony is the balance from the compound CdSb on.
      {15392, "Cd - 52 Sb (wt %)", "Cd Sb", byWeight({{SB, 0}, {CD, 47.92}}), nullptr, 819.15, 819.15, 1, 0},
      {15393, "Cd - 55 Sb (wt %)", "Cd Sb", byWeight({{SB, 0}, {CD, 44.54}}), nullptr, 718.15, 727.15, 1, 0},
      {15391, "Cd - 58.5 Sb (wt %)", "Cd Sb", byWeight({{SB, 0}, {CD, 41.52}}), nullptr, 718.15, 718.15, 1, 0},
      {15394, "Cd - 65 Sb (wt %)", "Sb", byWeight({{SB, 0}, {CD, 35}}), nullptr, 718.15, 751.15, 1, 0},
      {15389, "Cd - 88 Sb (wt %)", "Sb", byWeight({{SB, 0}, {CD, 11.99}}), nullptr, 718.15, 859.15, 1, 0},
      SEPARATOR,
      {16441, "Cd - 11 Sn (at %)", "Cd Sn", byAtoms({{CD, 0}, {SN, 11.18}}), nullptr, 449, 550, 5, 0},
      {16442, "Cd - 25 Sn (at %)", "Cd Sn", byAtoms({{CD, 0}, {SN, 25}}), nullptr, 449, 518, 5, 0},
      {16443, "Cd - 50 Sn (at %)", "Cd Sn", byAtoms({{CD, 0}, {SN, 50}}), nullptr, 449, 478, 5, 0},
      {16444, "Cd - 66.5 Sn (at %)", "Cd Sn", byAtoms({{CD, 0}, {SN, 66.5}}), nullptr, 449, 449, 5, 0},
      {16445, "Cd - 85 Sn (at %)", "Cd Sn", byAtoms({{CD, 0}, {SN, 85}}), nullptr, 449, 473, 5, 0},
      SEPARATOR,
      {16448, "Cd - 3.3 Tl (at %)", "Cd", byAtoms({{CD, 0}, {TL, 3.28}}), nullptr, 476.65, 578.15, 5, 0},
      {16449, "Cd - 6.6 Tl (at %)", "Cd", byAtoms({{CD, 0}, {TL, 6.56}}), nullptr, 476.15, 567.15, 5, 0},
      SEPARATOR,
      // The solders carry no solidus or liquidus.
      {3130, "Sn - 56 Bi - 1 Ag (wt %)", "Sn Bi", byWeight({{SN, 0}, {BI, 56.24}, {AG, 1.03}}), nullptr, 0, 0, 1, 0},
      {3126, "Sn - 42.8 Bi - 0.04 Cu (wt %)", "Sn Bi", byWeight({{SN, 0}, {BI, 42.8}, {CU, 0.04}}), nullptr, 0, 0, 1, 0},
      SEPARATOR,
      {9504, "Sn - 73 Bi - 6 Ag (wt %)", "Sn Bi", byWeight({{SN, 0}, {BI, 72.99}, {AG, 6.28}}), nullptr, 0, 0, 5, 0},
      {9505, "Sn - 62 Bi - 21 Ag (wt %)", "Sn Bi Ag", byWeight({{SN, 0}, {BI, 61.89}, {AG, 20.54}}), nullptr, 0, 0, 5,
       0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  // Fourteen alloys with five curves and twelve with one: 70 + 12 = 82.
  EXPECT_EQ(82, t.curves);
  EXPECT_EQ(0, t.singles);
  EXPECT_EQ(5, t.separators);
  for (const RecordRow& r : rows) {
    // Separators have uid -1 and no material of their own to look up, so they are passed over
    // before byId.
    if (r.uid < 0) continue;
    const Material& m = s().byId(r.uid);
    // The three are listed by uid because equal solidus and liquidus do not decide it: Cd - 71.9
    // Pb (521.15 K twice) and the compound CdSb (819.15 K twice) are expected to carry no such
    // note.
    const bool eutectic = r.uid == 15387 || r.uid == 15391 || r.uid == 16444;
    EXPECT_EQ(eutectic ? "eutectic composition" : "", str(m.getMaterialNote())) << r.name;
    EXPECT_EQ(r.uid == 15392 ? "CdSb SbCd" : "", str(m.getOtherNames())) << r.name;
    EXPECT_EQ(0, m.getMolecularWeight()) << r.name;
  }
  // The balance comes out of the builder in full.
  EXPECT_EQ("94.83 Cd, 5.17 Sb (wt %) or 95.21 Cd, 4.79 Sb (at %)", str(s().byId(15386).getComposition()));
  // A find result of 0 means the text starts this way; what follows the weight percentages is left
  // open. By atoms these weights are close to one to one, as CdSb needs.
  EXPECT_EQ(0u, str(s().byId(15392).getComposition()).find("52.08 Sb, 47.92 Cd (wt %)"));
}

TEST(SoldersP12_CadmiumAlloys, MeltExpansionGoesWithTheDensity) {
  for (long uid : WITH_DENSITY) {
    // The density's lower end also serves as the temperature handed to the expansion check, so
    // moving that end moves both.
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    expectMeltExpansionFromDensity(s(), uid, rho.getTemperature(0));
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ("calculated from the density", str(s().at(uid, p, 1).getNote())) << uid;
    // The cadmium melts' viscosity spans the density's range; the
    // tin-bismuth-silver melts' tension does.
    const int last = uid < 10000 ? P::SURFACE_TENSION : P::VISCOSITY;
    // Of the uids in WITH_DENSITY only 9504 and 9505 lie below 10000, which is how the tension is
    // picked for them. Both ends are compared exactly, so the two curves must store the same
    // numbers.
    EXPECT_EQ(rho.getTemperature(0), s().at(uid, last, 1).getTemperature(0)) << uid;
    EXPECT_EQ(rho.getTemperature(1), s().at(uid, last, 1).getTemperature(1)) << uid;
  }
  // The cadmium-lead melts start 0.15 K below their liquidus, Cd - 6.6 Tl 1.15 K.
  for (long uid : {16453L, 16454L, 16455L, 16456L, 16457L, 16448L})
    EXPECT_NEAR(0.15, s().byId(uid).getTliq() - s().at(uid, P::DENSITY, 1).getTemperature(0), 1e-9) << uid;
  // The liquidus of 567.15 K less 1.15 puts the start at 566 K. The 1e-9 only absorbs the rounding
  // of the subtraction.
  EXPECT_NEAR(1.15, s().byId(16449).getTliq() - s().at(16449, P::DENSITY, 1).getTemperature(0), 1e-9);
  EXPECT_EQ("sessile drop method on a graphite plate", str(s().at(9505, P::SURFACE_TENSION, 1).getNote()));
}

TEST(SoldersP12_CadmiumAlloys, AntimonyRichMeltsViscositiesInTwoSegments) {
  const struct {
    long uid;
    // Temperature in K at which the two segments meet.
    double inner;
  } two[] = {{15392, 712}, {15393, 725}};
  for (const auto& t : two) {
    const BlockOfData& eta = s().at(t.uid, P::VISCOSITY, 1);
    // Must come before the joint is read: with a single segment, temperature 1 would be the upper
    // end of the range instead.
    ASSERT_EQ(2, eta.getNumOfEqu()) << t.uid;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, eta.getEquationType()) << t.uid;
    EXPECT_EQ(t.inner, eta.getTemperature(1)) << t.uid;
    // Sampling 1e-9 K to either side of the joint makes each segment give its own value there.
    const double left = DataTest::curveValue(eta, t.inner - 1e-9), right = DataTest::curveValue(eta, t.inner + 1e-9);
    // The fits need not meet exactly; a step of 0.5 % is allowed, or 1e-5 on a viscosity of 2e-3.
    EXPECT_NEAR(left, right, 5e-3 * right) << t.uid;
  }
  // The remaining eight antimony alloys, all held to the reference of Cd - 5 Sb (15386).
  for (long uid : {15386L, 15387L, 15388L, 15385L, 15390L, 15391L, 15394L, 15389L}) {
    const BlockOfData& eta = s().at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, eta.getEquationType()) << uid;
    EXPECT_EQ("960", str(eta.getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(str(s().at(15386, P::VISCOSITY, 1).getReference()), str(eta.getReference())) << uid;
  }
}

TEST(SoldersP12_CadmiumAlloys, SolidConductivityOfTheDirectionallySolidifiedSolders) {
  for (long uid : {3130L, 3126L}) {
    // Phase 0 is the solid, unlike the melt curves above, which are read from phase 1.
    const BlockOfData& k = s().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ("solid", s().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ(293, k.getTemperature(0));
    EXPECT_EQ(393.16, k.getTemperature(1));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(k.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(k.getNote()).find("alloy was cast into a graphite mold"));
  }
}

}  // namespace
