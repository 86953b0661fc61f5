// The chromium, hafnium and copper-infiltrated molybdenum alloys
// (zDefineRefractoryAlloysP00): the eighteen records and their data sets by
// number, the melts' expansion from their first breakpoint, the expansion
// groups of the solid-alloy handbook from one block, the Hf-3Zr loop pairs
// from one curve, and the Mo-30Cu notes joined from one prefix.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return chromiumHafniumAlloys(); }

constexpr int Cr = 23, Fe = 25, Ni = 27, Cu = 28, Zr = 39, Mo = 41, Hf = 71, Ta = 72, W = 73;
constexpr long CR40FE = 16351, CR20MO = 9034, CR10NI = 9032, CR43NI = 16347, CR35W = 9038, CR40FE36NI24 = 17526,
               CR40FE24NI36 = 17527, CR15FE25MO = 9033, CR25FE15MO = 9035, CR30FE10MO = 9036, CR35FE5MO = 9037,
               HF3ZR = 2298, HF20TA2MO = 2299, MO30CU = 2302;

// Append order; a separator is the unique ID -1 with no family.
const std::vector<Row> ROWS = {
    {CR40FE, "Cr - 40 Fe (wt %)", "Ni", Per::AT, {{Cr, 60}, {Fe, 40}}, 1863.15, 1893.15, 4, 0},
    {CR20MO, "Cr - 20 Mo (wt %)", "Cr", Per::WT, {{Cr, 80}, {Mo, 20}}, 2093.15, 2093.15, 4, 0},
    {CR10NI, "Cr - 10 Ni (wt %)", "Cr", Per::WT, {{Cr, 90}, {Ni, 10}}, 1928, 2068, 4, 0},
    {CR43NI, "Cr - 43 Ni (wt %)", "Ni", Per::AT, {{Cr, 60}, {Ni, 40}}, 1615, 1650, 4, 0},
    {CR35W, "Cr - 35 W (wt %)", "Cr", Per::WT, {{Cr, 65}, {W, 35}}, 2213.15, 2278.15, 4, 0},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {CR40FE36NI24, "CC(Cr40Fe36Ni24)CC", "Cr Fe", Per::AT, {{Cr, 0}, {Fe, 36}, {Ni, 24}}, 0, 0, 4, 0},
    {CR40FE24NI36, "CC(Cr40Fe24Ni36)CC", "Ni Cr Fe", Per::AT, {{Cr, 0}, {Fe, 24}, {Ni, 36}}, 0, 0, 4, 0},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {CR15FE25MO, "Cr - 15 Fe - 25 Mo (wt %)", "Cr", Per::WT, {{Cr, 60}, {Fe, 15}, {Mo, 25}}, 0, 0, 4, 0},
    {CR25FE15MO, "Cr - 25 Fe - 15 Mo (wt %)", "Cr", Per::WT, {{Cr, 60}, {Fe, 25}, {Mo, 15}}, 0, 0, 4, 0},
    {CR30FE10MO, "Cr - 30 Fe - 10 Mo (wt %)", "Cr", Per::WT, {{Cr, 60}, {Fe, 30}, {Mo, 10}}, 0, 0, 4, 0},
    {CR35FE5MO, "Cr - 35 Fe - 5 Mo (wt %)", "Cr", Per::WT, {{Cr, 60}, {Fe, 35}, {Mo, 5}}, 0, 0, 4, 0},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {HF3ZR, "Hf - 3 Zr (wt %)", "Hf", Per::WT, {{Hf, 96.83}, {Zr, 3.17}}, 2466.15, 2473.15, 21, 0},
    {HF20TA2MO, "Hf - 20 Ta - 2 Mo (wt %)", "Hf", Per::WT, {{Hf, 78}, {Ta, 20}, {Mo, 2}}, 0, 0, 2, 0},
    {-1, "", "", Per::AT, {}, 0, 0, 0, 0},
    {MO30CU, "Mo - 30 Cu (wt %)", "Mo", Per::WT, {{Mo, 70}, {Cu, 30}}, 2788.15, 2858.15, 5, 0},
};

double at(long uid, int p, int phase, double T, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, T);
}

TEST(RefractoryAlloysP00_ChromiumHafnium, AppendsEighteenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  // The ternary melts take chromium as the balance, 40 at %.
  for (long uid : {CR40FE36NI24, CR40FE24NI36})
    EXPECT_NE(std::string::npos, str(a().byId(uid).getComposition()).find("40 Cr")) << uid;
}

// A melt's expansion is calculated from its density and is zero at its
// first breakpoint, which the linear and mean expansion take as their
// reference; Hf-3Zr's supercooled melt takes 2504 K inside its range.
TEST(RefractoryAlloysP00_ChromiumHafnium, MeltsExpandFromTheirReferenceTemperature) {
  struct Melt {
    long uid;
    double x0, x1, refT;
    const char* version;
  };
  const Melt MELTS[] = {{CR40FE, 2006, 2150.16, 2006, "978"},      {CR43NI, 1710, 1910.16, 1710, "978"},
                        {CR40FE36NI24, 1723, 1923.16, 1723, "988"}, {CR40FE24NI36, 1635, 1835.16, 1635, "988"},
                        {HF3ZR, 2220, 2875, 2504, nullptr}};
  for (const Melt& m : MELTS) {
    SCOPED_TRACE(m.uid);
    const std::string ref = str(a().at(m.uid, P::DENSITY, 1).getReference());
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = a().at(m.uid, p, 1);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(m.x0, d.getTemperature(0));
      EXPECT_EQ(m.x1, d.getTemperature(1));
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? m.refT : 0.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(ref, str(d.getReference()));
      if (m.version) {
        EXPECT_EQ(m.version, str(d.getAddEditHistoryVersionStr()));
      }
      if (m.uid != HF3ZR) {
        EXPECT_EQ(p == P::DENSITY ? "" : str(CEF::CALCULATED_FROM_DENSITY), str(d.getNote()));
      }
    }
    EXPECT_NEAR(0.0, at(m.uid, P::DL_L, 1, m.refT), 1e-7);
    // Denser at the lower breakpoint: the expansion rises.
    EXPECT_GT(at(m.uid, P::DENSITY, 1, m.x0), at(m.uid, P::DENSITY, 1, m.x1));
    EXPECT_GT(at(m.uid, P::DL_L, 1, m.x1), 0.0);
  }
}

// The solid alloys of the solid-alloy handbook carry one expansion group
// each: the same range and reference on all four sets, the default
// version, zero expansion at 293 K, the mean coefficient its quotient.
TEST(RefractoryAlloysP00_ChromiumHafnium, HandbookSolidsShareOneExpansionGroup) {
  const long SOLIDS[] = {CR20MO, CR10NI, CR35W, CR15FE25MO, CR25FE15MO, CR30FE10MO, CR35FE5MO};
  const std::string ref = str(a().at(CR20MO, P::DL_L, 0).getReference());
  for (long uid : SOLIDS) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = a().at(uid, P::DL_L, 0);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      const BlockOfData& d = a().at(uid, p, 0);
      EXPECT_EQ(dll.getTemperature(0), d.getTemperature(0));
      EXPECT_EQ(dll.getTemperature(1), d.getTemperature(1));
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ("", str(dll.getNote()));
    EXPECT_EQ(str(CEF::CALCULATED_FROM_DL_L), str(a().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(str(CEF::CALCULATED_FROM_WEIGHTED_AVERAGE_DENSITY_AND_DL_L), str(a().at(uid, P::DENSITY, 0).getNote()));
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 293), 1e-8);
    const double hi = dll.getTemperature(1);
    EXPECT_NEAR(at(uid, P::DL_L, 0, hi) / (hi - 293), at(uid, P::MTE, 0, hi), 1e-9);
  }
}

// Hf-3Zr's resistivity and conductivity come from one loop: the beta and
// alpha solid and the melt hold the same texts under both properties, and
// only the conductivity notes add the reciprocal's note.
TEST(RefractoryAlloysP00_ChromiumHafnium, HafniumZirconiumLoopPairsShareOneCurve) {
  const Material& m = a().byId(HF3ZR);
  const std::string reciprocal = str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  struct Place {
    int phase, orientation;
  };
  for (Place q : {Place{0, 1}, Place{0, 0}, Place{1, -1}}) {
    SCOPED_TRACE(testing::Message() << q.phase << " " << q.orientation);
    expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation, "");
    const std::string note = str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, q.phase, q.orientation).getNote());
    EXPECT_EQ(note.empty() ? reciprocal : note + ", " + reciprocal,
              str(a().at(HF3ZR, P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation).getNote()));
    EXPECT_NEAR(1.0, at(HF3ZR, P::ELECTRICAL_RESISTIVITY, q.phase, 2000 + 500 * q.phase, q.orientation) *
                         at(HF3ZR, P::ELECTRICAL_CONDUCTIVITY, q.phase, 2000 + 500 * q.phase, q.orientation),
                1e-12);
  }
  EXPECT_EQ("", str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 1).getNote()));
  // The beta solid cites the pulse-heating study and the melt study,
  // joined by the separator.
  EXPECT_EQ(str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 0, 0).getReference()) +
                str(NoteAndReference::getReferenceSeparator()) +
                str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 1).getReference()),
            str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 0, 1).getReference()));
  // The quoted beta line at its ends; the alpha-beta change lies between
  // the alpha curve's end and the beta curve's start.
  EXPECT_NEAR(2.032182e-10 * 2471 + 1.126998e-06, at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 0, 2471, 1), 1e-15);
  // The specific heat's orientations are named by their notes, and the
  // pulse-heating study is cited by the specific heat, the alpha
  // resistivity and the emittance alike.
  for (int o : {0, 1})
    EXPECT_EQ(str(a().at(HF3ZR, P::SPECIFIC_HEAT, 0, o).getNote()),
              a().orientationLabel(HF3ZR, P::SPECIFIC_HEAT, 0, o));
  const std::string pulse = str(a().at(HF3ZR, P::ELECTRICAL_RESISTIVITY, 0, 0).getReference());
  EXPECT_EQ(pulse, str(a().at(HF3ZR, P::SPECIFIC_HEAT, 0, 1).getReference()));
  EXPECT_EQ(pulse, str(a().at(HF3ZR, P::HEMI_TOTAL_EMISSIVITY, 0).getReference()));
  EXPECT_NE(std::string::npos, pulse.find("(1975)"));
}

// The Hf-3Zr solid's expansion group is the maker's estimate from the
// elements; the liquid one shares one joined note on all four sets.
TEST(RefractoryAlloysP00_ChromiumHafnium, HafniumZirconiumExpansionNotes) {
  const std::string liquid = str(CEF::SOME_DATA_FOR_SUPERCOLLED_STATE) + ", " + str(CEF::CALCULATED_FROM_VOLUME);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(liquid, str(a().at(HF3ZR, p, 1).getNote())) << p;
    EXPECT_EQ(str(CEF::ESTIMATED_BY_WEXO_SOFTWARE), str(a().at(HF3ZR, p, 0).getReference())) << p;
    EXPECT_EQ(p == P::DENSITY ? str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L)
                              : str(CEF::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS),
              str(a().at(HF3ZR, p, 0).getNote()))
        << p;
  }
  // The conductivity and diffusivity of solid and melt meet the melting
  // point at 2471 K from both sides.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(2471.0, a().at(HF3ZR, p, 0).getTemperature(1));
    EXPECT_EQ(2471.0, a().at(HF3ZR, p, 1).getTemperature(0));
    EXPECT_EQ(str(a().at(HF3ZR, p, 0).getNote()), str(a().at(HF3ZR, p, 1).getNote()));
  }
}

// Mo-30Cu's expansion and density notes are one prefix followed by the
// note constant of what they were calculated from.
TEST(RefractoryAlloysP00_ChromiumHafnium, MolybdenumCopperNotesShareOnePrefix) {
  const std::string dll = str(a().at(MO30CU, P::DL_L, 0).getNote());
  const std::string from = str(CEF::CALCULATED_FROM_CTE);
  ASSERT_GT(dll.size(), from.size());
  ASSERT_EQ(from, dll.substr(dll.size() - from.size()));
  const std::string prefix = dll.substr(0, dll.size() - from.size());
  EXPECT_EQ(", ", prefix.substr(prefix.size() - 2));
  EXPECT_EQ(dll, str(a().at(MO30CU, P::MTE, 0).getNote()));
  EXPECT_EQ(prefix + str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(a().at(MO30CU, P::DENSITY, 0).getNote()));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(str(a().at(MO30CU, P::DL_L, 0).getReference()), str(a().at(MO30CU, p, 0).getReference())) << p;
  EXPECT_EQ(873.16, a().at(MO30CU, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

}  // namespace
