// zDefinePolymerCompositesP00: the glass-cloth/epoxy laminates G-10CR and
// G-11CR from 4 K to room temperature, in the warp and fill directions.
#include <gtest/gtest.h>

#include <cmath>

#include "data/PolymerCompositesP00_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pc00;
// Checks the stored property curves of two glass-cloth laminates by reading them back through one
// shared run and comparing them with tables of expected values and with each other. Each test
// takes its data from run(), addressing a set by record ID, property, phase and orientation, and
// changes nothing, so the tests do not depend on their order. Tables fix identifiers, ranges and
// values, while the later tests check relations: segments that join, curves shared between the two
// records, a reciprocal pair and the references cited.
constexpr long G10 = 2260, G11 = 2261;
// Orientation indexes, which also form the last field of a data set identifier: the fill expansion
// of 2260 is "2260|0|0|1". Sets that do not depend on direction are looked up with -1 instead.
constexpr int WARP = 0, FILL = 1;

// The 2 has to agree with the rows of ROWS and with the record count checked in the first test.
const Run& run() { return classRun(0, 2); }

const Record ROWS[] = {
    {G10, "G-10CR", 0, 0, 34, 20, 0},
    {G11, "G-11CR", 0, 0, 30, 20, 0},
};

}  // namespace

TEST(PolymerCompositesP00_G10CRAndG11CR, RecordsAndIdentity) {
  expectRecords(run(), ROWS, "C", "C");
  EXPECT_EQ(2, run().end() - run().start());
  EXPECT_EQ(0, run().separators());
  for (long uid : {G10, G11}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(12, (int)m.getGenericPolymerType());
    // The first pass compares G-10CR with itself, so it is the G-11CR pass that shows the two
    // records share these texts.
    EXPECT_EQ(str(run().byId(G10).getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(run().byId(G10).getMaterialNote()), str(m.getMaterialNote()));
  }
  EXPECT_NE(str(run().byId(G10).getComposition()), str(run().byId(G11).getComposition()));
}

TEST(PolymerCompositesP00_G10CRAndG11CR, DataSetIdentifiers) {
  // An identifier reads record, property number, phase, orientation, so "2260|24|0|-1" is the
  // density of 2260 in phase 0 without a direction. Renumbering a property constant changes these
  // strings even when the curves stay the same.
  struct Id {
    long uid;
    int p, q, o;
    const char* id;
  } const IDS[] = {
      {G10, P::DL_L, 0, WARP, "2260|0|0|0"},
      {G10, P::DL_L, 0, FILL, "2260|0|0|1"},
      {G10, P::DENSITY, 0, -1, "2260|24|0|-1"},
      {G10, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "2260|10|0|-1"},
      {G11, P::THERMAL_CONDUCTIVITY, 0, WARP, "2261|1|0|0"},
  };
  for (const Id& i : IDS) EXPECT_EQ(i.id, str(run().at(i.uid, i.p, i.q, i.o).getDatasetUniqueIdentifierStr()));
}

TEST(PolymerCompositesP00_G10CRAndG11CR, ExpansionCurvesHoldTogether) {
  for (long uid : {G10, G11})
    for (int o : {WARP, FILL}) expectExpansionRelations(run(), uid, o);
}

// The ranges: G-10CR's warp sets from 12 K, its fill expansion and
// conductivity from 10 K; G-11CR's density and expansion from 6 K; the
// specific heat, mechanical curves and resistivity from 4 K.  dL/L and the
// mean coefficient refer to 293 K, the other curves to no temperature.
TEST(PolymerCompositesP00_G10CRAndG11CR, CurveRanges) {
  struct Range {
    long uid;
    int p, o;
    double lo, hi;
    // Number of equations, one per temperature segment. A curve of n segments has n + 1 bounds:
    // G-10CR's warp conductivity has n = 2, with bound 0 at 12 K, bound 1 at the join and bound 2
    // at 300.16 K.
    int n;
  } const RANGES[] = {
      {G10, P::DENSITY, -1, 12, 300.16, 1},       {G10, P::DL_L, WARP, 12, 300.16, 1},
      {G10, P::DL_L, FILL, 10, 300.16, 1},        {G10, P::THERMAL_CONDUCTIVITY, WARP, 12, 300.16, 2},
      {G10, P::THERMAL_CONDUCTIVITY, FILL, 10, 300.16, 2},
      {G10, P::THERMAL_DIFFUSIVITY, FILL, 12, 300.16, 4},
      {G11, P::DENSITY, -1, 6, 300.16, 1},        {G11, P::CTE, FILL, 6, 300.16, 1},
      {G11, P::THERMAL_DIFFUSIVITY, WARP, 12, 300.16, 4},
      {G11, P::SPECIFIC_HEAT, -1, 4, 300.16, 3},  {G11, P::ELASTIC_MODULUS, FILL, 4, 295, 1},
      {G10, P::POISSONS_RATIO, WARP, 4, 295, 1},  {G11, P::ULTIMATE_TENSILE_STRENGTH, FILL, 4, 295, 1},
      {G10, P::ELECTRICAL_RESISTIVITY, -1, 4, 295.16, 1},
      {G11, P::ELECTRICAL_CONDUCTIVITY, -1, 4, 295.16, 1},
  };
  for (const Range& r : RANGES) {
    SCOPED_TRACE(testing::Message() << r.uid << ": " << r.p << "|" << r.o);
    const BlockOfData& d = run().at(r.uid, r.p, 0, r.o);
    // Stops the test on a wrong count, because r.n is the index of the upper bound read below.
    ASSERT_EQ(r.n, d.getNumOfEqu());
    EXPECT_EQ(r.lo, d.getTemperature(0));
    EXPECT_EQ(r.hi, d.getTemperature(r.n));
    EXPECT_EQ(r.p == P::DL_L || r.p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK());
  }
}

TEST(PolymerCompositesP00_G10CRAndG11CR, ValuesOfTheStoredCurves) {
  struct V {
    long uid;
    int p, o;
    double x, y, tol;
  } const VALUES[] = {
      {G10, P::DENSITY, -1, 293, 1.956, 1e-6},
      {G11, P::DENSITY, -1, 293, 1.904, 1e-6},
      {G10, P::ELASTIC_MODULUS, WARP, 4, 35.9, 1e-3},
      {G10, P::ELASTIC_MODULUS, WARP, 295, 28.0, 1e-3},
      {G10, P::ULTIMATE_TENSILE_STRENGTH, WARP, 4, 862, 1e-3},
      {G10, P::ULTIMATE_TENSILE_STRENGTH, WARP, 295, 415, 1e-3},
      {G10, P::POISSONS_RATIO, WARP, 4, 0.211, 1e-6},
      {G10, P::POISSONS_RATIO, WARP, 295, 0.150, 1e-6},
      {G10, P::ELECTRICAL_RESISTIVITY, -1, 77, 1.5e17, 1e-6},
      {G10, P::ELECTRICAL_CONDUCTIVITY, -1, 77, 1 / 1.5e17, 1e-6},
      {G11, P::ELECTRICAL_RESISTIVITY, -1, 4, 2.0e17, 1e-6},
      {G11, P::ELECTRICAL_CONDUCTIVITY, -1, 4, 1 / 2.0e17, 1e-6},
  };
  // The tolerance is relative, since the values run from about 5e-18 to 2e17: 35.9 may be off by
  // 0.0359, while a conductivity of 6.7e-18 may be off by 6.7e-24. A fixed tolerance would let any
  // tiny conductivity pass. Expected values must be positive, or the tolerance would turn
  // negative.
  for (const V& v : VALUES)
    EXPECT_NEAR(v.y, run().value(v.uid, v.p, 0, v.o, v.x), v.tol * v.y) << v.uid << ": " << v.p << " at " << v.x;
}

// The warp conductivity meets at 108 K: both segments give 4.680905E-03.
TEST(PolymerCompositesP00_G10CRAndG11CR, ConductivitySegmentsMeet) {
  for (int o : {WARP, FILL}) {
    const BlockOfData& d = run().at(G10, P::THERMAL_CONDUCTIVITY, 0, o);
    // The samples below lie 1e-9 K either side of 108 K, so they test the join only if the bound
    // is exactly there.
    ASSERT_EQ(108.0, d.getTemperature(1));
    const double left = run().value(G10, P::THERMAL_CONDUCTIVITY, 0, o, 108.0 - 1e-9),
                 right = run().value(G10, P::THERMAL_CONDUCTIVITY, 0, o, 108.0 + 1e-9);
    EXPECT_NEAR(left, right, 1e-9) << o;
  }
  EXPECT_NEAR(4.680905e-3, run().value(G10, P::THERMAL_CONDUCTIVITY, 0, WARP, 108.0), 1e-9);
}

// G-11CR's conductivity and specific heat are G-10CR's, the conductivity's
// phase keeping G-10CR's sheet while its other sets name its own.
TEST(PolymerCompositesP00_G10CRAndG11CR, G11CRSharesTheConductivityAndSpecificHeat) {
  for (int o : {WARP, FILL}) {
    expectSameCurve(run(), G10, G11, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(run().orientationLabel(G10, P::THERMAL_CONDUCTIVITY, 0, o),
              run().orientationLabel(G11, P::THERMAL_CONDUCTIVITY, 0, o));
  }
  expectSameCurve(run(), G10, G11, P::SPECIFIC_HEAT, 0, -1);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(G11, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(run().phaseLabel(G10, P::THERMAL_CONDUCTIVITY, 0), run().phaseLabel(G11, P::THERMAL_CONDUCTIVITY, 0));
  // G-10CR's expansion carries the same phase label as its conductivity, which ties the label on
  // G-11CR's conductivity to the other record's sheet.
  EXPECT_EQ(run().phaseLabel(G10, P::DL_L, 0), run().phaseLabel(G11, P::THERMAL_CONDUCTIVITY, 0));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::ULTIMATE_TENSILE_STRENGTH,
                P::THERMAL_DIFFUSIVITY})
    EXPECT_NE(run().phaseLabel(G11, P::THERMAL_CONDUCTIVITY, 0), run().phaseLabel(G11, p, 0)) << p;
}

// One resistivity text per record, stored twice; the conductivity's note
// is the resistivity's with the reciprocal appended, the reference one.
TEST(PolymerCompositesP00_G10CRAndG11CR, ResistivityAndConductivityPair) {
  for (long uid : {G10, G11}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(8, (int)r.getEquationType());
    EXPECT_EQ(8, (int)c.getEquationType());
    // Both sets hold the same equation text and type, yet their values multiply to 1, so the
    // reciprocal arises on evaluation and is not written into the conductivity's text. At 77 K
    // G-10CR gives 1.5e17 and 1 / 1.5e17.
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(str(r.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
    // The first and last temperatures are the ends of the stored range.
    for (double x : {4.0, 77.0, 200.0, 295.16})
      EXPECT_NEAR(1.0, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, x) *
                           run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-9);
  }
  EXPECT_EQ(str(run().at(G10, P::ELECTRICAL_RESISTIVITY, 0).note), str(run().at(G11, P::ELECTRICAL_RESISTIVITY, 0).note));
}

// The density cites both sources joined by the reference separator; the
// diffusivities the references of their three curves.
TEST(PolymerCompositesP00_G10CRAndG11CR, References) {
  const std::string w = str(run().at(G10, P::DL_L, 0, WARP).getReference()),
                    k = str(run().at(G10, P::ELASTIC_MODULUS, 0, WARP).getReference());
  // If the two references were equal, the checks below could not tell which source a set cites.
  EXPECT_NE(w, k);
  // The order counts: the expansion's reference comes first, then the modulus's. G-11CR's density
  // cites the second alone.
  EXPECT_EQ(w + str(NoteAndReference::getReferenceSeparator()) + k, str(run().at(G10, P::DENSITY, 0).getReference()));
  EXPECT_EQ(k, str(run().at(G11, P::DENSITY, 0).getReference()));
  EXPECT_EQ(w, str(run().at(G11, P::THERMAL_CONDUCTIVITY, 0, FILL).getReference()));
  for (long uid : {G10, G11})
    for (int o : {WARP, FILL})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
                str(run().at(uid, P::THERMAL_DIFFUSIVITY, 0, o).getReference()));
}
