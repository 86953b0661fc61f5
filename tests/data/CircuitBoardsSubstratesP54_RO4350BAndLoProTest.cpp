// The RO4350B and RO4360G2 laminates and the RO4003C, RO4350B and RO4835
// LoPro laminates of zDefineCircuitBoardsSubstratesP57: the records, the
// first two going on with the RO4003C's group and the LoPro behind a
// separator, their notes, sources and versions, the room-temperature
// values by direction, the resistivity pairs, the expansion with the
// density along it and the permittivity curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb54;

// RO4835 is the LoPro laminate here, uid 10540; the P61 tests use the same name for uid 10565. The
// unnamed namespace keeps the two constants apart, so a row copied between the files compiles but
// points at another material.
constexpr long RO4350B = 10537, G2 = 10556, C_LOPRO = 10538, B_LOPRO = 10539, RO4835 = 10540;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, E = P::ELASTIC_MODULUS,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH;

// The second argument matches the six rows of RECORDS, separator included, so a row added to or
// taken from the table needs the same change here.
const Run& run() { return classRun(57, 6); }

// clang-format off
const Record RECORDS[] = {
    {RO4350B, "RO4350B laminate",       0, 0, 0, 11, 9},
    {G2,      "RO4360G2 laminate",      0, 0, 0, 10, 8},
    {-1,      "-----",                  0, 0, 0, 0,  0},
    {C_LOPRO, "RO4003C LoPro laminate", 0, 0, 0, 11, 7},
    {B_LOPRO, "RO4350B LoPro laminate", 0, 0, 0, 11, 7},
    {RO4835,  "RO4835 LoPro laminate",  0, 0, 0, 10, 7},
};
// clang-format on

TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, AppendsFiveLaminates) {
  expectRecords(run(), RECORDS);
  // The RO4360G2 is left out because its composition is checked below by a fragment, not in full.
  for (long uid : {RO4350B, C_LOPRO, B_LOPRO, RO4835})
    EXPECT_EQ("reinforced hydrocarbon/ceramic laminate", str(run().byId(uid).getComposition())) << uid;
  EXPECT_NE(std::string::npos, str(run().byId(G2).getComposition()).find("ceramic-filled thermoset"));
}

// The RO4360G2's and RO4835 LoPro's dielectric values stand in their
// notes only.
TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, MaterialNotes) {
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  // The RO4003C LoPro's note is the base for two others: the RO4350B's is the same text behind the
  // flammability rating, and the RO4350B LoPro's is identical. Rewording one of the three alone
  // breaks these lines.
  EXPECT_EQ(v0 + ", " + note(C_LOPRO), note(RO4350B));
  EXPECT_EQ(note(C_LOPRO), note(B_LOPRO));
  EXPECT_EQ(0u, note(C_LOPRO).find("breakdown strength"));
  EXPECT_NE(std::string::npos, note(G2).find(str(UserLabels::DC_single_value("10 GHz", "6.15 (process)"))));
  EXPECT_NE(std::string::npos, note(RO4835).find(str(UserLabels::DC_single_value("8 GHz to 40 GHz", "3.55 (design)"))));
  EXPECT_EQ(0u, note(RO4835).find(v0 + ", "));
  // Having no permittivity curve, these two carry ten curves in RECORDS where the other laminates
  // carry eleven: three expansion properties in three directions, which makes nine, and the
  // density.
  for (long uid : {G2, RO4835}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, SourcesAndVersions) {
  // Read by the same index as RECORDS. The 0 at index 2 only holds the separator's place, since
  // the loop skips uid -1; reordering one table means reordering the other.
  const double surface[] = {5.7e15, 9e12, 0, 4.2e15, 5.7e15, 1e15};
  for (int i = 0; i < 6; ++i)
    if (RECORDS[i].uid != -1) {
      // The helper's result has to equal the curves and single values together, for instance 11 +
      // 9 = 20 for the RO4350B, so a set missing from either kind shows up here.
      EXPECT_EQ(RECORDS[i].curves + RECORDS[i].singles, expectRogersSets(run(), RECORDS[i].uid, surface[i]));
    }
  EXPECT_EQ("after elevated temperature", run().phaseLabel(G2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// The RO4350B by X and Y; the LoPro across the panel alone, at
// orientation 0; the RO4360G2 without a modulus, its strengths after
// 40 h at 50 % relative humidity.
TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, MechanicalValues) {
  expectSingleValue(run(), RO4350B, E, 0, 16.767);
  expectSingleValue(run(), RO4350B, E, 1, 14.153);
  expectSingleValue(run(), RO4350B, UTS, 0, 203);
  expectSingleValue(run(), RO4350B, UTS, 1, 130);
  EXPECT_EQ("X-direction", run().orientationLabel(RO4350B, UTS, 0, 0));
  struct LoPro {
    long uid;
    double e, uts, fs;
  };
  const LoPro rows[] = {{C_LOPRO, 26.889, 141, 276}, {B_LOPRO, 11.473, 175, 255}, {RO4835, 17.781, 133, 186}};
  for (const LoPro& r : rows) {
    expectSingleValue(run(), r.uid, E, 0, r.e);
    expectSingleValue(run(), r.uid, UTS, 0, r.uts);
    // Orientation -1 asks for the value at phase level: the flexural strengths have no direction
    // of their own, unlike the modulus and tensile strength above.
    expectSingleValue(run(), r.uid, FS, -1, r.fs);
    for (int p : {E, UTS}) {
      EXPECT_EQ("Y-direction", run().orientationLabel(r.uid, p, 0, 0)) << r.uid;
      EXPECT_EQ("Y-direction, ASTM(D638)ASTM", str(run().at(r.uid, p, 0, 0).note)) << r.uid;
      // The Y value takes orientation 0 because it is the only one. The index therefore does not
      // name a direction: Y is orientation 1 for the RO4350B and 0 here, and the label has to be
      // read to tell.
      EXPECT_EQ(nullptr, run().find(r.uid, p, 0, 1)) << r.uid;
    }
  }
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(G2), E, 0));
  // The order of the rows matters, as i % 2 gives the orientation: 131 and 97 are the tensile
  // strengths in orientations 0 and 1, 213 and 145 the flexural strengths in the same two.
  const std::pair<int, double> g2[] = {{UTS, 131}, {UTS, 97}, {FS, 213}, {FS, 145}};
  for (int i = 0; i < 4; ++i) {
    expectSingleValue(run(), G2, g2[i].first, i % 2, g2[i].second);
    EXPECT_EQ("40 h at 50% RH", run().phaseLabel(G2, g2[i].first, 0));
    EXPECT_EQ(0u, str(run().at(G2, g2[i].first, 0, i % 2).note).find("40 h at 50% relative humidity, "));
  }
}

TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, ResistivityPairs) {
  const std::pair<long, double> volumes[] = {{RO4350B, 1.2e14}, {G2, 4e11}, {C_LOPRO, 1.7e14}, {B_LOPRO, 1.2e14},
                                             {RO4835, 1e14}};
  for (const auto& v : volumes) {
    PolymerGradesTest::expectResistivityPairOf(run(), v.first, v.second, 0);
    // The conditioning is the orientation's label for the volume resistivity, whereas for the
    // RO4360G2's surface resistivity it is the phase's.
    EXPECT_EQ(v.first == G2 ? "after elevated temperature" : "condition A",
              run().orientationLabel(v.first, P::ELECTRICAL_RESISTIVITY, 0, 0));
  }
}

// Only the RO4350B's expansion notes name the 50 % relative humidity.
TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, ExpansionAndDensity) {
  const std::string method = "IPC650(2.4.41)IPC650";
  expectExpansion(run(), RO4350B, 218, 591, "50% relative humidity, " + method, {1.0e-5, 1.2e-5, 3.2e-5});
  expectExpansion(run(), G2, 223, 561, method, {1.3e-5, 1.4e-5, 2.8e-5});
  expectExpansion(run(), C_LOPRO, 218, 591, method, {1.1e-5, 1.4e-5, 4.6e-5});
  expectExpansion(run(), B_LOPRO, 218, 591, method, {1.4e-5, 1.6e-5, 3.5e-5});
  expectExpansion(run(), RO4835, 218, 591, method, {1.1e-5, 1.4e-5, 2.4e-5});
  const std::pair<long, double> densities[] = {{RO4350B, 1.86}, {G2, 2.16}, {C_LOPRO, 1.79}, {B_LOPRO, 1.86},
                                               {RO4835, 1.95}};
  // The density falls as the laminate expands, so the temperature has to be exactly 293 K. For the
  // RO4350B the three coefficients add up to 5.4e-5 per kelvin, which at 1.86 is about 1e-4 for
  // each kelvin, far beyond the tolerance of 1e-6.
  for (const auto& d : densities) EXPECT_NEAR(d.second, run().value(d.first, P::DENSITY, 0, -1, 293), 1e-6);
}

// The LoPro notes end in their design permittivity, after the method and
// the thermal coefficient.
TEST(CircuitBoardsSubstratesP54_RO4350BAndLoPro, DielectricCurves) {
  const std::string method =
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  struct Curve {
    long uid;
    const char* thickness;
    double at10GHz;
    // Null for a curve whose note is not checked for a closing design permittivity.
    const char* design;
  };
  const Curve curves[] = {{RO4350B, "LL(0.02 inch)LL thick", 3.727, nullptr},
                          {C_LOPRO, "LL(0.0207 inch)LL thick", 3.526, "3.50 (design)"},
                          {B_LOPRO, "LL(0.0207 inch)LL thick", 3.639, "3.55 (design)"}};
  for (const Curve& c : curves) {
    const BlockOfData& d = expectDielectric(run(), c.uid, DK, 0, 7, 1e9, 5e10);
    EXPECT_EQ(c.thickness, run().phaseLabel(c.uid, DK, 0));
    // The last argument is a frequency in Hz: permittivity curves run over frequency in the slot
    // that other properties use for temperature, here from 1e9 to 5e10.
    EXPECT_NEAR(c.at10GHz, run().value(c.uid, DK, 0, 0, 1e10), 1e-3) << c.uid;
    const std::string note = str(d.note);
    EXPECT_EQ(0u, note.find(std::string(c.thickness) + ", at 2.5 GHz: ")) << note;
    EXPECT_LT(note.find(method), note.find("thermal coefficient")) << note;
    if (c.design) {
      const std::string tail = ", " + str(UserLabels::DC_single_value("8 GHz to 40 GHz", c.design));
      // A last match that starts exactly one tail length before the end means that the note ends
      // in the tail, with nothing after it.
      EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
    }
  }
}

}  // namespace
