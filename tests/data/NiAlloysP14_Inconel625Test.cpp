// Inconel 625 (zDefineNiAlloysP14): its one record and its sets per property,
// the orientation-only thermal sets and the resistivity pair, the tensile
// orientations and the cold-work single values, the stress-strain curves with
// their rates, lots and version codes, the hot compression grid, the creep
// strength and the isochronous creep grid read from its two master curves,
// the rupture curves on their master curves and the fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Id of the alloy's record, passed to every lookup here. The shared handbook table uses the same
// 1860, so both must change together.
constexpr long I625 = 1860;
// Property numbers used as lookup keys. They must stay equal to the numbers the data is stored
// under, since a wrong one would look up another property's sets. Properties without a constant
// here are written as bare numbers in the tests.
constexpr int UTS = 5, YS = 13, ELONGATION = 29, TRUE_SS = 4, COMP_SS = 12, RUPTURE = 22, CREEP_STRENGTH = 30,
              ISOCHRONOUS = 39;

// The function-local static is built on the first call and then shared, so the tests can run in
// any order or singly and the data is loaded once per process. It is const because the tests share
// it.
const Alloys& inconel625() {
  static const Alloys a(14, 14);
  return a;
}

// Last n characters of s. The min keeps a string shorter than n whole: for 5 characters and n =
// 13, a plain 5 - 13 would wrap around in size_t and substr would throw instead of letting the
// comparison fail.
std::string endOf(const std::string& s, size_t n) { return s.substr(s.size() - std::min(s.size(), n)); }
// Plain substring search, case-sensitive. An empty part is found in any string, so pass a real
// fragment.
bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Larson-Miller parameter in thousands.
double lmp(double kelvin, double C, double hours) { return kelvin * (C + std::log10(hours)) / 1000; }

}  // namespace

// Checks the descriptive fields of the record: names, identifiers, composition and the numbers
// beside them. The identifier list is sparse and keyed by number, going from 3 straight to 7.
TEST(NiAlloysP14, AppendsOneRecord) {
  expectRows(inconel625(), 14,
             {{I625, "Inconel 625",
               {{0, "N06625"}, {1, "2.4856"}, {2, "NiCr22Mo9Nb / NW6625"}, {3, "NCF 625"}, {7, "5599 / 5666 / 5837"}},
               "Haynes 625", "Ni",
               "bal. Ni, (20-23) Cr, 5 Fe max, (8-10) Mo, (3.15-4.15) Nb+Ta, 0.1 C max, 1 Co max (wt %)", 229, 78,
               1623.15, 1638.15}});
  // The note is compared with its markup, so the $$ signs around the temperature are part of the
  // expected text.
  EXPECT_EQ("Curie temperature < $$-320F$$", str(inconel625().byId(I625).getMaterialNote()));
  expectOwnIdentifiers(inconel625().byId(I625));
}

// Each row pairs a property number with its count of data sets over all phases and orientations.
// Adding or removing a set means changing its row here and the total below.
TEST(NiAlloysP14, SetsPerProperty) {
  // The larger counts follow from the grids checked further down. Tensile strength has 4 forms, 6
  // cold-work values and 4 x 5 annealed ones, 30 in all; stress-strain has 1 + 4 + 4 + 13 + 2 + 4
  // + 8 = 36; rupture has 7 + 6 + 7 temperatures and 3 master curves, 23.
  const int counts[][2] = {{0, 1},  {1, 1},   {2, 1},   {3, 1},   {4, 36}, {5, 30},  {6, 10},  {8, 1},
                           {9, 1},  {10, 1},  {11, 1},  {12, 15}, {13, 30}, {14, 1}, {16, 1},  {19, 1},
                           {21, 2}, {22, 23}, {24, 1},  {25, 1},  {27, 1},  {29, 30}, {30, 14}, {39, 103}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(inconel625().byId(I625), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  // The sum is taken over the table, not over the record, so it catches a row that was dropped or
  // mistyped above.
  EXPECT_EQ(307, all);
}

TEST(NiAlloysP14, PhysicalSetsAndTheResistivityPair) {
  const Alloys& a = inconel625();
  // These three properties keep their set under an orientation, so the lookup by phase alone must
  // give null. The next loop checks the reverse for properties whose set hangs directly on the
  // phase. Code that reads them has to use the matching form of lookup.
  for (int p : {1, 9, 25}) {
    EXPECT_EQ(nullptr, a.find(I625, p, 0)) << p;
    EXPECT_EQ("annealed", a.orientationLabel(I625, p, 0, 0)) << p;
    EXPECT_EQ("948 982", str(a.at(I625, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  }
  for (int p : {0, 16, 24, 8, 3, 11, 19, 27, 2, 10}) {
    EXPECT_EQ(nullptr, a.find(I625, p, 0, 0)) << p;
    EXPECT_EQ("solid", a.phaseLabel(I625, p, 0)) << p;
  }
  // Together with the two loops below, this splits the thirteen sets into those with an empty note
  // and those that must carry one.
  for (int p : {0, 16, 8}) EXPECT_EQ("", str(a.at(I625, p, 0).note)) << p;
  for (int p : {24, 3, 11, 19, 27, 2, 10}) EXPECT_NE("", str(a.at(I625, p, 0).note)) << p;
  for (int p : {1, 9, 25}) EXPECT_NE("", str(a.at(I625, p, 0, 0).note)) << p;
  // where each set ends
  const struct {
    // Property number and the upper end of its range in kelvin. The values are compared exactly,
    // so endings such as 1273.16 must match the stored number digit for digit.
    int property;
    double last;
  } ends[] = {{0, 1200}, {16, 1200}, {24, 1200}, {8, 1200}, {3, 1273.16}, {11, 1144}, {19, 1144}, {27, 1144},
              {2, 1563.16}};
  for (const auto& e : ends) {
    const BlockOfData& d = a.at(I625, e.property, 0);
    // A set of n equations has n + 1 breakpoints, numbered from 0, so the index n gives the end of
    // the last segment.
    EXPECT_EQ(e.last, d.getTemperature(d.getNumOfEqu())) << e.property;
  }
  EXPECT_EQ(1563.16, a.at(I625, 1, 0, 0).getTemperature(1));
  EXPECT_EQ(1366.5, a.at(I625, 9, 0, 0).getTemperature(2));
  EXPECT_EQ(1200.16, a.at(I625, 25, 0, 0).getTemperature(3));
  // the expansion: zero at its reference temperature, far below it at 19 K, continuous where it bends
  const BlockOfData& dll = a.at(I625, 0, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, 0, 293), 1e-12);
  EXPECT_NEAR(-2.3324e-3, valueAt(dll, 0, 19), 1e-7);
  // 63 and 63.0001 lie on either side of a breakpoint. The same value from both, within 1e-8,
  // shows that the two segments join without a step.
  EXPECT_NEAR(-2.26463e-3, valueAt(dll, 0, 63), 1e-8);
  EXPECT_NEAR(-2.26463e-3, valueAt(dll, 0, 63.0001), 1e-8);
  EXPECT_NEAR(-7.86307e-4, valueAt(dll, 0, 230.0001), 1e-9);
  EXPECT_EQ(293, a.at(I625, 8, 0).getRefTemperatureK());
  for (int p : {16, 24, 3}) EXPECT_EQ(0, a.at(I625, p, 0).getRefTemperatureK()) << p;
  // the density starts at 19 K, from the room-temperature density of the alloy
  EXPECT_EQ(19, a.at(I625, 24, 0).getTemperature(0));
  // The expansion is zero at 293 K, so the density there has to come out as the room-temperature
  // 8.44 g/cm3.
  EXPECT_NEAR(8.44, valueAt(a.at(I625, 24, 0), 24, 293), 0.001);
  // one resistivity stored twice down to 4 K, the conductivity its reciprocal
  expectTwin(a.at(I625, 2, 0), a.at(I625, 10, 0), "annealed, 3% error");
  EXPECT_EQ("948 982", str(a.at(I625, 2, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(4, a.at(I625, 10, 0).getTemperature(0));
  EXPECT_NEAR(1.2852e-6, valueAt(a.at(I625, 2, 0), 2, 293), 1e-10);
  // The reciprocal in numbers: 1 / 1.2852e-6 is about 7.781e5. The tolerance of 100 covers the
  // rounding of both figures.
  EXPECT_NEAR(7.781e5, valueAt(a.at(I625, 10, 0), 10, 293), 0.001e5);
  // Two more breakpoints of the resistivity, each sampled at the break and 1e-4 K above it to
  // catch a jump between segments.
  for (double T : {1023.0, 1123.0})
    EXPECT_NEAR(valueAt(a.at(I625, 2, 0), 2, T), valueAt(a.at(I625, 2, 0), 2, T + 1e-4), 1e-11) << T;
}

// Phase 0 holds curves over temperature, one orientation per product form. Phases 1 to 5 hold
// single room-temperature values, one orientation per degree of cold work.
TEST(NiAlloysP14, TensileOrientationsAndColdWork) {
  const Alloys& a = inconel625();
  const char* const forms[] = {"hot-rolled solution treated rod", "annealed bar", "cold-rolled annealed sheet",
                               "as-cast, solution treated at $$1200C$$ for 10 h, water quenched"};
  for (int p : {UTS, YS, ELONGATION}) {
    EXPECT_EQ("effect of temperature", a.phaseLabel(I625, p, 0)) << p;
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(forms[o], a.orientationLabel(I625, p, 0, o)) << p << " " << o;
      // Only the as-cast form has a known strain rate, 0.003. The other three carry 1e10, the
      // value that marks an unknown rate.
      EXPECT_EQ(o == 3 ? 0.003 : 1e10, a.at(I625, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    // the yield notes are the tensile notes with the offset
    for (int o = 0; o < 3; ++o)
      if (p == YS) {
        // Ties the two properties together: an edit to a tensile note must be repeated in the
        // yield note, followed by the offset text. The as-cast form is left out of this rule.
        EXPECT_EQ(str(a.at(I625, UTS, 0, o).note) + ", 0.2% offset", str(a.at(I625, YS, 0, o).note));
      }
  }
  EXPECT_EQ(forms[3], a.phaseLabel(I625, TRUE_SS, 5));
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(4.17e-5, a.at(I625, 21, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& bar = a.at(I625, UTS, 0, 1);
  EXPECT_EQ(1366.51, bar.getTemperature(3));
  // Continuity at the two inner breakpoints of the annealed bar, within 0.01 MPa.
  for (double T : {866.0, 977.0}) EXPECT_NEAR(valueAt(bar, UTS, T), valueAt(bar, UTS, T + 1e-4), 0.01) << T;
  EXPECT_EQ(2, a.at(I625, ELONGATION, 0, 0).getNumOfEqu());
  EXPECT_EQ(1, a.at(I625, ELONGATION, 0, 3).getNumOfEqu());
  // the single values: 0 to 50 % cold work, then 10 to 50 % and 5 minutes at 1850F to 2150F
  const int anneal[] = {0, 1850, 1950, 2050, 2150};
  // Phase q takes its annealing temperature from anneal[q - 1], so phase 3 is 1950F. Phase 1 was
  // not annealed after cold work; its entry 0 is a filler that never reaches a label.
  for (int q = 1; q <= 5; ++q) {
    const std::string t = q == 1 ? "" : std::to_string(anneal[q - 1]);
    EXPECT_EQ(q == 1 ? "annealed, effect of cold work on room temperature value"
                     : "$$" + t + "F$$ for 5 minutes, effect of cold work on room temperature value",
              a.phaseLabel(I625, UTS, q));
    // Phase 1 has the extra orientation for 0 % cold work. Looking up the index one past the last
    // must give null, which pins the number of orientations.
    const int orientations = q == 1 ? 6 : 5;
    for (int p : {UTS, YS, ELONGATION}) EXPECT_EQ(nullptr, a.find(I625, p, q, orientations)) << q;
    // Starts far above any real elongation so that the first comparison in phase 1 passes.
    double lastElongation = 1e9;
    for (int o = 0; o < orientations; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      // Phase 1 counts from 0 %, the others from 10 %: orientation 3 is 30 % in phase 1 but 40 %
      // in phase 2.
      const int cold = (q == 1 ? o : o + 1) * 10;
      const std::string c = std::to_string(cold) + "% cold worked";
      EXPECT_EQ(q == 1 ? "annealed, " + c : c + ", $$" + t + "F$$ for 5 minutes", a.orientationLabel(I625, UTS, q, o));
      const std::string base = "annealed at $$1925F$$, " + c + (q == 1 ? "" : ", $$" + t + "F$$ for 5 minutes");
      for (int p : {UTS, YS, ELONGATION}) {
        const BlockOfData& d = a.at(I625, p, q, o);
        EXPECT_TRUE(d.isSinglePointData());
        // A find result of 0 means the note begins with this text; what follows it differs by
        // property and is checked below.
        EXPECT_EQ(0u, str(d.note).find(base)) << p;
        // Strength, yield and elongation of one specimen state must cite the same source.
        EXPECT_EQ(str(a.at(I625, UTS, q, o).getReference()), str(d.getReference()));
      }
      EXPECT_EQ(", 0.2% offset", endOf(str(a.at(I625, YS, q, o).note), 13));
      EXPECT_EQ(", in LL(2 inch)LL", endOf(str(a.at(I625, ELONGATION, q, o).note), 17));
      // hardness: every note of phase 1; at 1850F, 10 % (tensile only) and 40 % (tensile and yield)
      const bool h5 = q == 1 || (q == 2 && (cold == 10 || cold == 40)), h13 = q == 1 || (q == 2 && cold == 40);
      EXPECT_EQ(h5, has(str(a.at(I625, UTS, q, o).note), "hardness"));
      EXPECT_EQ(h13, has(str(a.at(I625, YS, q, o).note), "hardness"));
      EXPECT_EQ(q == 1, has(str(a.at(I625, ELONGATION, q, o).note), "hardness"));
      const double el = valueAt(a.at(I625, ELONGATION, q, o), ELONGATION, 293.15);
      if (q == 1) {
        // Without a later anneal, each further 10 % of cold work must lower the elongation.
        EXPECT_LT(el, lastElongation);
      }
      if (q > 1) {
        // After the five-minute anneal no trend is asked for, only that the elongation lies
        // between 42 and 58 %, whatever the cold work was.
        EXPECT_TRUE(el >= 42 && el <= 58) << el;
      }
      lastElongation = el;
      EXPECT_LT(valueAt(a.at(I625, YS, q, o), YS, 293.15), valueAt(a.at(I625, UTS, q, o), UTS, 293.15));
    }
  }
  EXPECT_EQ("annealed at $$1925F$$, 0% cold worked, hardness HRB 97, 0.2% offset", str(a.at(I625, YS, 1, 0).note));
}

// Walks all seven stress-strain phases and checks that the stored numbers agree with what the
// labels tell the user, so a label and its data cannot drift apart unnoticed.
TEST(NiAlloysP14, StressStrainRatesLotsAndVersions) {
  const Alloys& a = inconel625();
  // (phase, orientations, lot, version)
  const int orientations[] = {1, 4, 4, 13, 2, 4, 8};
  const char* const LOT =
      "bal. Ni, 0.08 C, 20.9 Cr, 9 Mo, 4 Nb, 0.93 Fe, 0.2 Ti, 0.18 Al, 0.08 Si, 0.01 Co, 0.02 Mn, 0.01 S, 0.01 P (wt %)";
  for (int q = 0; q < 7; ++q) {
    EXPECT_EQ(nullptr, a.find(I625, TRUE_SS, q, orientations[q])) << q;
    for (int o = 0; o < orientations[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I625, TRUE_SS, q, o);
      const std::string label = a.orientationLabel(I625, TRUE_SS, q, o);
      const double rate = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      // For these curves the temperature accessor returns breakpoints of plastic strain, the
      // curve's own variable. The test temperature is held as the reference temperature instead.
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(q == 6 ? "978" : "948", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(q == 3 ? LOT : "", str(d.getComposition()));
      // the rate the label names is the extra value; an unknown rate is 1e10
      if (has(label, "unknown strain rate")) {
        EXPECT_EQ(1e10, rate);
      } else if (has(label, "EE(8.8^-5)EE/s")) {
        // This rate is written in exponent markup, which stod cannot read as a number, so it needs
        // a case of its own ahead of the general one.
        EXPECT_EQ(8.8e-5, rate);
      } else {
        // The rate follows the first comma and space of the label. stod reads the number and stops
        // at the first character that does not belong to it.
        const size_t comma = label.find(", ") + 2;
        EXPECT_EQ(std::stod(label.substr(comma)), rate) << label;
      }
      // the test temperature of the label, converted at load
      const size_t t = label.find("$$") + 2;
      const double deg = std::stod(label.substr(t));
      // The first character after the digits is the unit letter, F or C, which picks the
      // conversion below.
      const char unit = label[label.find_first_not_of("0123456789", t)];
      EXPECT_DOUBLE_EQ(unit == 'F' ? TempConversion::convertFtoK(deg) : TempConversion::convertCtoK(deg),
                       d.getRefTemperatureK());
    }
  }
  // A fixed number that does not go through TempConversion: 75F is 43 x 5/9 + 273.15 = 297.0389 K.
  EXPECT_NEAR(297.0389, a.at(I625, TRUE_SS, 1, 0).getRefTemperatureK(), 1e-4);
  // the lot's notes: room temperature without, the hot tests with the temperature of the tensile values
  EXPECT_FALSE(has(str(a.at(I625, TRUE_SS, 3, 0).note), "at $$20C$$: "));
  for (int o = 1; o < 13; ++o) EXPECT_TRUE(has(str(a.at(I625, TRUE_SS, 3, o).note), "air cooled, at $$20C$$: 100 to 200")) << o;
  EXPECT_EQ(1, a.at(I625, TRUE_SS, 3, 1).getNumOfEqu());
  EXPECT_EQ(1, a.at(I625, TRUE_SS, 3, 5).getNumOfEqu());
  EXPECT_EQ(3, a.at(I625, TRUE_SS, 3, 11).getNumOfEqu());
  // curves of the Part's values, continuous at their breakpoints
  const struct {
    int phase, orientation;
    double strain, stress;
  } points[] = {{0, 0, 0, 496.364},   {0, 0, 0.0247, 606.645}, {0, 0, 0.215, 1148.74}, {3, 11, 0, 251.903},
                {3, 11, 0.003, 257.346}, {3, 11, 0.11, 283.45}, {3, 11, 0.31, 285.59}};
  for (const auto& p : points) {
    const BlockOfData& d = a.at(I625, TRUE_SS, p.phase, p.orientation);
    EXPECT_NEAR(p.stress, valueAt(d, TRUE_SS, p.strain), 0.01) << p.phase << " " << p.strain;
    // The second sample, just above the strain, falls in the next segment when the point is a
    // breakpoint, so one expected stress covers both sides.
    EXPECT_NEAR(p.stress, valueAt(d, TRUE_SS, p.strain + 1e-7), 0.01) << p.phase << " " << p.strain;
  }
  // laser powder bed fusion: pairs of loading directions per remelting power
  for (int o = 0; o < 8; ++o) {
    const std::string label = a.orientationLabel(I625, TRUE_SS, 6, o), note = str(a.at(I625, TRUE_SS, 6, o).note);
    // Even orientations are loaded parallel to the build direction and odd ones perpendicular,
    // which makes four pairs. The last pair, 6 and 7, is the one with SED 2.22.
    const std::string dir = o % 2 == 0 ? "parallel" : "perpendicular";
    EXPECT_TRUE(has(label, "loaded " + dir + " to the build direction")) << o;
    EXPECT_EQ(0u, note.find("loaded " + dir + " to the build direction, AYAS 120 ML machine")) << o;
    EXPECT_TRUE(has(note, ", remelting scan: ")) << o;
    EXPECT_EQ(o >= 6, has(note, "SED = 2.22 J/mm^2")) << o;
  }
  EXPECT_TRUE(has(str(a.at(I625, TRUE_SS, 6, 0).note), ", remelting scan: 180 degree rotation between layers, substrate preheated to $$40C$$, at room temperature"));
  EXPECT_TRUE(has(str(a.at(I625, TRUE_SS, 6, 5).note), "YS = SS(600.00 MPa)SS, 25% elongation, 22% uniform elongation"));
  EXPECT_TRUE(has(str(a.at(I625, TRUE_SS, 6, 0).note), "32% elongation, 30% uniform elongation"));
  // each laser curve starts at its yield strength
  for (int o = 0; o < 8; ++o) {
    const std::string note = str(a.at(I625, TRUE_SS, 6, o).note);
    // Reads the yield strength out of the note's own text; 8 is the length of "YS = SS(". For
    // 600.00 MPa the curve must start between 576 and 624 MPa.
    const double ys = std::stod(note.substr(note.find("YS = SS(") + 8));
    EXPECT_NEAR(1, valueAt(a.at(I625, TRUE_SS, 6, o), TRUE_SS, 0) / ys, 0.04) << o;
  }
}

// Hot compression: phases are strain rates, orientations test temperatures;
// the flow stress rises with the rate and falls with the temperature.
TEST(NiAlloysP14, HotCompressionGrid) {
  const Alloys& a = inconel625();
  const double rates[] = {0.002, 0.02, 0.2};
  const int fahrenheit[] = {1700, 1800, 1900, 2000, 2100};
  // The first set's note serves as the reference for all fifteen, which must be identical.
  const std::string note = str(a.at(I625, COMP_SS, 0, 0).note);
  EXPECT_EQ("the value at 0 plastic strain was difficult to determine and is an approximate value", endOf(note, 84));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, a.find(I625, COMP_SS, q)) << q;
    EXPECT_EQ(nullptr, a.find(I625, COMP_SS, q, 5)) << q;
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I625, COMP_SS, q, o);
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[o]) + "F$$", a.orientationLabel(I625, COMP_SS, q, o));
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_NEAR(valueAt(d, COMP_SS, d.getTemperature(1)), valueAt(d, COMP_SS, d.getTemperature(1) + 1e-7), 0.05);
      for (double e : {0.0, 0.3, 0.55}) {
        // Each curve is compared with its neighbour at the next lower rate and the same
        // temperature, and below with the next lower temperature at the same rate. The guards skip
        // the first row and column, which have no such neighbour.
        if (q > 0) {
          EXPECT_GT(valueAt(d, COMP_SS, e), valueAt(a.at(I625, COMP_SS, q - 1, o), COMP_SS, e)) << e;
        }
        if (o > 0) {
          EXPECT_LT(valueAt(d, COMP_SS, e), valueAt(a.at(I625, COMP_SS, q, o - 1), COMP_SS, e)) << e;
        }
      }
    }
  }
  EXPECT_EQ("0.2/s, annealed at $$1700F$$ & water quenched", a.phaseLabel(I625, COMP_SS, 2));
  EXPECT_NEAR(188.25, valueAt(a.at(I625, COMP_SS, 0, 0), COMP_SS, 0), 0.01);
}

// Creep strength: the curves at the test temperatures lie on the two master
// curves (C = 20, 5 % spread) they were read from or fitted to.
TEST(NiAlloysP14, CreepStrengthOnItsMasterCurves) {
  const Alloys& a = inconel625();
  const double strain[] = {0.5, 1};
  for (int q = 0; q < 2; ++q) {
    // The master curve is stored after the six test temperatures, as orientation 6, and index 7
    // must be empty.
    const BlockOfData& master = a.at(I625, CREEP_STRENGTH, q, 6);
    // 922 and 1200 are the lowest and highest test temperatures, 1200F and 1700F, in rounded
    // kelvin. The last two numbers bound the Larson-Miller parameter: 1200F for 10 h gives 922.04
    // x 21 / 1000 = 19.36, just inside the lower end.
    expectMasterCurve(&master, a.orientation(I625, CREEP_STRENGTH, q, 6), {20, 922, 1200, 5}, 19.35, 26.41);
    // A master curve spans many temperatures, so its reference temperature is 0. Its variable is
    // the Larson-Miller parameter, not time.
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ(strain[q], master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("calculated from the creep strength data", str(master.getReference()));
    EXPECT_EQ(nullptr, a.find(I625, CREEP_STRENGTH, q, 7));
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I625, CREEP_STRENGTH, q, o);
      const int f = 1200 + 100 * o;
      EXPECT_EQ("tested at $$" + std::to_string(f) + "F$$", a.orientationLabel(I625, CREEP_STRENGTH, q, o));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f), d.getRefTemperatureK());
      EXPECT_EQ(strain[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(7, (int)d.getEquationType());
      // The 1700F curve stops at 100 h because the master curve does: 1199.8 x 22 / 1000 = 26.40
      // is still below 26.41, while 1000 h would give 27.60.
      EXPECT_EQ(o == 5 ? 100 : 1000, d.getTemperature(1));
      // the source's own 1700F curve for 0.5 % is a straight line in ln t that
      // runs up to 7 % above its master curve between 10 and 100 h
      const double spread = q == 0 && o == 5 ? 0.08 : 0.05;
      // Each time is turned into the parameter at the curve's own temperature, and the two
      // stresses must agree as a ratio. For 1700F the last sample repeats 100 h.
      for (double t : {10.0, 30.0, 100.0, d.getTemperature(1)})
        EXPECT_NEAR(1, valueAt(master, CREEP_STRENGTH, lmp(d.getRefTemperatureK(), 20, t)) /
                           valueAt(d, CREEP_STRENGTH, t), spread) << t;
    }
  }
  EXPECT_NEAR(350, valueAt(a.at(I625, CREEP_STRENGTH, 0, 0), CREEP_STRENGTH, 10), 0.5);
  EXPECT_NEAR(10, valueAt(a.at(I625, CREEP_STRENGTH, 0, 5), CREEP_STRENGTH, 100), 0.1);
}

// Isochronous creep: one phase per 50F from 1200F, one orientation per time
// of a shared grid, held where the time's parameter lies on the master
// curves; every curve starts at 0 and meets the 0.5 % and 1 % master curves
// at 0.005 and 0.01.
TEST(NiAlloysP14, IsochronousCreepGridReadsTheMasterCurves) {
  const Alloys& a = inconel625();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  const char* const shown[] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000", "30,000",
                               "100,000", "300,000", "1,000,000"};
  const BlockOfData& half = a.at(I625, CREEP_STRENGTH, 0, 6);
  const BlockOfData& one = a.at(I625, CREEP_STRENGTH, 1, 6);
  // Orientation 2, 10 h, is the first one held at 1200F: 1 h gives a parameter of 18.44, below the
  // 19.35 where the master curves begin.
  const std::string citation = str(a.at(I625, ISOCHRONOUS, 0, 2).getReference());
  int sets = 0;
  for (int q = 0; q < 11; ++q) {
    const int f = 1200 + 50 * q;
    const double T = TempConversion::convertFtoK(f);
    EXPECT_EQ(nullptr, a.find(I625, ISOCHRONOUS, q));
    EXPECT_EQ("tested at $$" + std::to_string(f) + "F$$, plastic strain, mill annealed", a.phaseLabel(I625, ISOCHRONOUS, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << f << "F, " << hours[o] << " h");
      const double P = lmp(T, 20, hours[o]);
      const BlockOfData* d = a.find(I625, ISOCHRONOUS, q, o);
      // Checks both ways: a set must exist inside the parameter range and must not exist outside
      // it. At 1700F, 100 h gives 26.40 and is held, 300 h gives 26.97 and is not. ASSERT ends the
      // test on a mismatch, and cells that are rightly empty are skipped next.
      ASSERT_EQ(P >= 19.35 && P <= 26.41, d != nullptr);
      if (!d) continue;
      ++sets;
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The 1650F phase stores a rounded 1172 K where the conversion gives 1172.04, and the
      // comparison is exact.
      EXPECT_EQ(q == 9 ? 1172 : T, d->getRefTemperatureK());
      EXPECT_EQ(std::string(shown[o]) + " h", a.orientationLabel(I625, ISOCHRONOUS, q, o));
      EXPECT_EQ(0u, str(d->note).find("cold-rolled and $$1050C$$ mill annealed sheet, calculated from the creep strength"));
      EXPECT_TRUE(has(str(d->note), "between 0 and EE(5^-3)EE strain"));
      EXPECT_TRUE(has(str(d->note), std::string(", data for ") + shown[o] + " h, plastic strain"));
      EXPECT_EQ(citation, str(d->getReference()));
      EXPECT_EQ(0.005, d->getTemperature(1));
      EXPECT_EQ(0.01, d->getTemperature(2));
      EXPECT_EQ(0, valueAt(*d, ISOCHRONOUS, 0));
      const double s1 = valueAt(*d, ISOCHRONOUS, 0.005);
      EXPECT_NEAR(s1, valueAt(*d, ISOCHRONOUS, 0.005 + 1e-9), 1e-4 * s1);
      // The stress at 0.005 strain must match the 0.5 % master curve within 0.1 %, and the next
      // line does the same for 0.01 and the 1 % curve. A change to either master curve therefore
      // means recalculating these sets.
      EXPECT_NEAR(1, valueAt(half, CREEP_STRENGTH, P) / s1, 1e-3);
      EXPECT_NEAR(1, valueAt(one, CREEP_STRENGTH, P) / valueAt(*d, ISOCHRONOUS, 0.01), 1e-3);
      // equal times carry equal notes at every temperature
      if (q > 0 && a.find(I625, ISOCHRONOUS, q - 1, o)) {
        EXPECT_EQ(str(a.at(I625, ISOCHRONOUS, q - 1, o).note), str(d->note));
      }
    }
  }
  // 103 of the 11 x 13 = 143 cells are filled, the same number as the row for property 39 in the
  // table of counts.
  EXPECT_EQ(103, sets);
  EXPECT_NEAR(355.5, valueAt(a.at(I625, ISOCHRONOUS, 0, 2), ISOCHRONOUS, 0.005), 0.05);
  EXPECT_NEAR(321.739, valueAt(a.at(I625, ISOCHRONOUS, 4, 0), ISOCHRONOUS, 0.005), 0.005);
  EXPECT_NEAR(105.46, valueAt(a.at(I625, ISOCHRONOUS, 9, 0), ISOCHRONOUS, 0.01), 0.01);
}

TEST(NiAlloysP14, RuptureOnItsMasterCurves) {
  const Alloys& a = inconel625();
  // One entry per phase: its label, the test temperatures in orientation order, the master curve's
  // data and the parameter range it covers. The number of temperatures also gives the master
  // curve's orientation, so the list must be complete and in order.
  const struct {
    const char* label;
    std::vector<int> fahrenheit;
    ElementTest::Lmp info;
    double first, last;
  } phases[] = {{"cold-rolled & annealed", {1200, 1300, 1400, 1500, 1600, 1700, 1800}, {21, 922, 1256, 10}, 21.2, 30.14},
                {"annealed", {1100, 1150, 1200, 1300, 1400, 1500}, {20, 866, 1089, 20}, 19.05, 25.05},
                {"solution treated", {1200, 1300, 1400, 1500, 1600, 1800, 2000}, {21, 922, 1367, 10}, 20.27, 32.09}};
  for (int q = 0; q < 3; ++q) {
    const auto& ph = phases[q];
    const int m = (int)ph.fahrenheit.size();
    EXPECT_EQ(ph.label, a.phaseLabel(I625, RUPTURE, q));
    const BlockOfData& master = a.at(I625, RUPTURE, q, m);
    expectMasterCurve(&master, a.orientation(I625, RUPTURE, q, m), ph.info, ph.first, ph.last);
    EXPECT_EQ("Master curve (LMP)", a.orientationLabel(I625, RUPTURE, q, m));
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ("calculated from the stress-rupture data", str(master.getReference()));
    EXPECT_EQ(nullptr, a.find(I625, RUPTURE, q, m + 1));
    for (int o = 0; o < m; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", " << ph.fahrenheit[o] << "F");
      const BlockOfData& d = a.at(I625, RUPTURE, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(ph.fahrenheit[o]) + "F$$", a.orientationLabel(I625, RUPTURE, q, o));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(ph.fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_EQ(3, (int)d.getEquationType());
      // Runs over every breakpoint, both ends included, so the curve is compared with its master
      // curve wherever a segment starts or stops.
      for (int i = 0; i <= d.getNumOfEqu(); ++i) {
        const double t = d.getTemperature(i), P = lmp(d.getRefTemperatureK(), ph.info.c, t);
        // The parameter at 2000F and 1000 h is 1366.5 x 24 / 1000 = 32.80 against an end of 32.09.
        // The slack of 0.01 keeps end points that pass the limit only by rounding.
        if (P > ph.last + 0.01) continue;  // 2000F for 1000 h lies just past the solution-treated master curve
        // the source's own 1150F curve of annealed material falls away at its
        // longest times: 190 MPa at 100,000 h, 23 % under the master curve
        const double spread = q == 1 && o == 1 && t == 100000 ? 0.25 : ph.info.spread / 100.0;
        EXPECT_NEAR(1, valueAt(master, RUPTURE, P) / valueAt(d, RUPTURE, t), spread) << t;
        // Only inner breakpoints have a segment on both sides. The step is relative because the
        // times span several powers of ten.
        if (i > 0 && i < d.getNumOfEqu()) {
          EXPECT_NEAR(1, valueAt(d, RUPTURE, t * (1 + 1e-9)) / valueAt(d, RUPTURE, t), 1e-4);
        }
      }
    }
  }
  // the annealed phase's three notes
  EXPECT_EQ("annealed between $$1700F$$ and $$1900F$$", str(a.at(I625, RUPTURE, 1, 0).note));
  for (int o = 1; o < 6; ++o) EXPECT_EQ("annealed, annealed between $$1700F$$ and $$1900F$$", str(a.at(I625, RUPTURE, 1, o).note));
  EXPECT_EQ("annealed material, annealed between $$1700F$$ and $$1900F$$", str(a.at(I625, RUPTURE, 1, 6).note));
  EXPECT_EQ(1, a.at(I625, RUPTURE, 2, 2).getNumOfEqu());
  EXPECT_EQ(100000, a.at(I625, RUPTURE, 2, 2).getTemperature(1));
  EXPECT_NEAR(530, valueAt(a.at(I625, RUPTURE, 0, 0), RUPTURE, 100), 0.5);
  EXPECT_NEAR(380, valueAt(a.at(I625, RUPTURE, 0, 0), RUPTURE, 1000), 0.5);
}

TEST(NiAlloysP14, FatigueMetadataAndEndurance) {
  const Alloys& a = inconel625();
  const int orientations[] = {7, 3};
  for (int q = 0; q < 2; ++q) {
    // Seven and three orientations make up the ten fatigue sets of the table of counts.
    EXPECT_EQ(nullptr, a.find(I625, 6, q, orientations[q])) << q;
    for (int o = 0; o < orientations[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(I625, 6, q, o);
      expectExtras(d, -1, 1e10, 1);
      EXPECT_EQ(q == 0 ? 7 : 3, (int)d.getEquationType());
      // Here the breakpoints are numbers of cycles, and every curve has to reach 1e8.
      EXPECT_EQ(1e8, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(", maximum stress", endOf(a.orientationLabel(I625, 6, q, o), 16));
      EXPECT_EQ(", maximum stress", endOf(str(d.note), 16));
      HandbookCheck::Family::expectMonotone(inconel625().byId(I625), 6, q, o, d, true, 1e-6, NAN, true);
    }
  }
  for (int o = 0; o < 7; ++o) EXPECT_LE(a.at(I625, 6, 0, o).getTemperature(0), 1e6) << o;
  // the same data at 20C and 800F, with one note saying so
  ElementTest::expectSameSegments(a.at(I625, 6, 0, 1), a.at(I625, 6, 0, 2));
  EXPECT_EQ(str(a.at(I625, 6, 0, 1).note), str(a.at(I625, 6, 0, 2).note));
  EXPECT_EQ(str(a.at(I625, 6, 0, 1).getReference()), str(a.at(I625, 6, 0, 2).getReference()));
  // The twin set differs in its test temperature: 800F, about 699.8 K.
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(800), a.at(I625, 6, 0, 2).getRefTemperatureK());
  // curves that end at a constant endurance stress, reached where the first segment meets it
  const struct {
    int phase, orientation;
    double stress;
  } ends[] = {{0, 0, 693}, {1, 0, 347}, {1, 1, 408}, {1, 2, 264}};
  for (const auto& e : ends) {
    const BlockOfData& d = a.at(I625, 6, e.phase, e.orientation);
    EXPECT_EQ(2, d.getNumOfEqu());
    // The first sample lies at the end of the sloping segment and must already give the endurance
    // stress; the other three lie on the constant part up to 1e8 cycles.
    for (double n : {d.getTemperature(1) * (1 - 1e-9), d.getTemperature(1) * (1 + 1e-9), 5e7, 1e8})
      EXPECT_NEAR(e.stress, valueAt(d, 6, n), 0.5) << e.phase << " " << e.orientation << " " << n;
  }
  EXPECT_NE(std::string::npos, str(a.at(I625, 6, 1, 1).note).find("UTS = SS(1576.00 MPa)SS, YS = SS(1400.00 MPa)SS, 4% elongation, hardness Rc 44.5"));
  // the one strain-life curve
  const BlockOfData& en = a.at(I625, 14, 0, 0);
  expectExtras(en, -1, 1e10, 1);
  EXPECT_EQ("tested at $$1000F$$, R = -1, total strain range", a.orientationLabel(I625, 14, 0, 0));
  EXPECT_NEAR(0.0172, valueAt(en, 14, 500), 1e-4);
  EXPECT_NEAR(0.0073, valueAt(en, 14, 11600), 1e-4);
  // 11600 and 11600.01 lie on either side of a breakpoint, so equal values show that the
  // strain-life curve is continuous there.
  EXPECT_NEAR(0.0073, valueAt(en, 14, 11600.01), 1e-4);
  EXPECT_NEAR(0.0052, valueAt(en, 14, 500000), 1e-4);
}
