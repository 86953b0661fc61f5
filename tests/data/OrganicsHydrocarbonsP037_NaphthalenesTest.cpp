// The records of zDefineOrganicsHydrocarbonsP037 after the xylenes: two
// separators, styrene, indene, indan, tetralin and squalane, naphthalene
// and thirteen alkylnaphthalenes; their identity, single values, liquid
// density with the expansion calculated from it, viscosities, naphthalene's
// states and the vapour pressures with their phase labels and ranges.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

// Per material after the xylenes: its position in the class, identity,
// the critical values its note gives (0: no note), its curves and single
// values, and the vapour pressure's phase, label and breakpoints.
struct Row : RecordPlace, HydrocarbonIdentity {
  // The temperatures are in kelvin and Pc is in MPa, as the critical-point text for tetralin
  // shows. A Tc of 0 makes TheRecords expect an empty material note, so Tc and Pc have to be
  // filled in together.
  double Tmp, Tbp, Tc, Pc;
  int curves, singles;
  // Phase index handed to run37().at. Here -1 means that the record has no vapour pressure, as for
  // squalane, while 0 is a real phase that naphthalene uses, so the skip has to test for below
  // zero and not for zero.
  int vpPhase;
  FXString vpLabel;
  // Two values are a curve in one piece; three are two pieces that join at the middle value. The
  // first and last also decide whether the boiling point can be checked against the curve.
  std::vector<double> vpX;
};

// The table is a local static, built at the first call from inside a test, so it does not depend
// on the order in which static objects of other source files are initialised. The returned
// reference stays valid for the whole run.
const std::vector<Row>& rows() {
  // Phase index 1 carries different labels from record to record: saturated liquid for most,
  // condensed phase for 18031 to 18034, liquid for the two propylnaphthalenes. That is why each
  // row lists both the index and the label.
  const FXString SAT = PhaseOrientationNames::SATURATED_LIQUID_PHASE, COND = PhaseOrientationNames::CONDENSED_PHASE,
                 LIQ = PhaseOrientationNames::LIQUID_PHASE;
  // Each entry gives the values of the two base structs first and Row's own members after them, so
  // a new field in a base shifts every entry. Positions count from zero and run from 3 to 22
  // without 8, a separator. These 19 records, two xylenes and two separators make up the 23 of the
  // class.
  static const std::vector<Row> ROWS = {
      {3, 17765, "CC(C8H8)CC (styrene)", "100-42-5", "202-851-5", "", 8, 8, 242, 418.15, 0, 0, 2, 1, 1, SAT, {281.35, 417.92}},
      {4, 18073, "CC(C9H8)CC (indene)", "95-13-6", "202-393-6", "Indonaphthene Inden", 9, 8, 271.15, 455.15, 0, 0, 1, 1,
       1, SAT, {289, 457}},
      {5, 17700, "CC(C9H10)CC (indan)", "496-11-7", "207-814-7", "indane Hydrindene", 9, 10, 222, 450, 0, 0, 1, 2, 1, SAT,
       {355, 452}},
      {6, 17034, "CC(C10H12)CC (tetralin)", "119-64-2", "204-340-2",
       "coal liquefaction 1,2,3,4-Tetrahydronaphthalene TETRAMP TETRANAP BENZOCYCLOHEXANE", 10, 12, 237.3, 480.7, 719.2,
       3.515, 7, 0, 1, SAT, {311, 447, 711}},
      {7, 3487, "CC(C30H62)CC (squalane)", "111-01-3", "203-825-6", "", 30, 62, 235, 449, 0, 0, 5, 0, -1, "", {}},
      {9, 18024, "CC(C10H8)CC (naphthalene)", "91-20-3", "202-049-5", "camphor naphthalene moth balls moth flakes", 10, 8,
       353.4, 491, 748.4, 4.05, 7, 0, 0, PhaseOrientationNames::ENTIRE_RANGE_VP, {340, 505, 752}},
      {10, 17032, "CC(C11H10)CC (1-methylnaphthalene)", "90-12-0", "201-966-8", "coal liquefaction", 11, 10, 251, 517.8,
       772, 3.25, 6, 0, 1, SAT, {279, 404, 593.4}},
      {11, 18025, "CC(C11H10)CC (2-methylnaphthalene)", "91-57-6", "202-078-3", "", 11, 10, 307.8, 515, 0, 0, 1, 1, 1, SAT,
       {378, 629.3}},
      {12, 18026, "CC(C12H12)CC (1-ethylnaphthalene)", "1127-76-0", "214-432-4", "", 12, 12, 258.65, 532.15, 0, 0, 1, 1, 1,
       SAT, {393, 565.5}},
      {13, 18027, "CC(C12H12)CC (2-ethylnaphthalene)", "939-27-5", "213-360-0", "", 12, 12, 266, 531, 0, 0, 1, 1, 1, SAT,
       {286, 565}},
      {14, 18028, "CC(C12H12)CC (1,2-dimethylnaphthalene)", "573-98-8", "209-364-7", "", 12, 12, 271.15, 539.15, 0, 0, 1,
       1, 1, SAT, {402, 541}},
      {15, 18029, "CC(C12H12)CC (1,3-dimethylnaphthalene)", "575-41-7", "209-384-6", "", 12, 12, 268.15, 536.15, 0, 0, 1,
       1, 1, SAT, {400, 541}},
      {16, 18030, "CC(C12H12)CC (1,4-dimethylnaphthalene)", "571-58-4", "209-335-9", "", 12, 12, 280.75, 541.15, 0, 0, 1,
       1, 1, SAT, {397, 544}},
      {17, 18031, "CC(C12H12)CC (1,8-dimethylnaphthalene)", "569-41-5", "209-314-4", "", 12, 12, 333.15, 543.15, 0, 0, 1,
       1, 1, COND, {328, 413.15}},
      {18, 18032, "CC(C12H12)CC (2,3-dimethylnaphthalene)", "581-40-8", "209-463-5", "Guajen", 12, 12, 376.15, 542.15, 0,
       0, 1, 1, 1, COND, {333, 408.15}},
      {19, 18033, "CC(C12H12)CC (2,6-dimethylnaphthalene)", "581-42-0", "209-464-0", "", 12, 12, 384.65, 535.15, 0, 0, 1,
       1, 1, COND, {328, 418.15}},
      {20, 18034, "CC(C12H12)CC (2,7-dimethylnaphthalene)", "582-16-1", "209-477-1", "", 12, 12, 368.65, 536.15, 0, 0, 1,
       0, 1, COND, {333, 398.15}},
      {21, 18035, "CC(C13H14)CC (1-n-propylnaphthalene)", "2765-18-6", "220-436-7", "", 13, 14, 264.55, 546.15, 0, 0, 1, 1,
       1, LIQ, {403, 546}},
      {22, 18036, "CC(C13H14)CC (2-n-propylnaphthalene)", "2027-19-2", "", "", 13, 14, 270.15, 548.15, 0, 0, 1, 1, 1, LIQ,
       {404, 546}},
  };
  return ROWS;
}

// The separators at positions 3 and 9 of the class (entries 2 and 8).
TEST(OrganicsHydrocarbonsP037_Naphthalenes, TwoSeparators) {
  for (int k : {2, 8}) {
    const Material& s = run37().record(k);
    // Both separators have the same id, so a lookup by id could not tell them apart; they are
    // reached by position instead.
    EXPECT_EQ(-1, s.getUniqueID()) << k;
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName())) << k;
    EXPECT_EQ("C H", str(s.getElementFamily())) << k;
    EXPECT_EQ(0, countSets(s).curves + countSets(s).singles) << k;
  }
}

// Identity of each record, the Celsius points converted at load, the
// critical values of three, and the number of sets.
TEST(OrganicsHydrocarbonsP037_Naphthalenes, TheRecords) {
  int curves = 0, singles = 0;
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    const Material& m = run37().record(r.position);
    expectHydrocarbonIdentity(m, r);
    // This expected text comes from a label helper, so it shows that the right Tc and Pc were used
    // but not that the helper formats them properly. The literal text at the end of the test
    // covers that.
    EXPECT_EQ(r.Tc > 0 ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(r.Tc, r.Pc)) : "",
              str(m.getMaterialNote()));
    // The small margin takes up the rounding of the conversion, for example 145 + 273.15 for
    // styrene's boiling point.
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // The 70 are the curves of the two xylenes, 44 and 26, so 111 is the total for the class. The
  // rows add up as 2 + 1 + 1 + 7 + 5 + 7 + 6 for the first seven and 1 for each of the other
  // twelve, which is 41. A new curve needs its row and this total changed together.
  EXPECT_EQ(111 - 70, curves);
  // Fourteen densities and indan's conductivity, the same sets that SingleValues reads one by one.
  EXPECT_EQ(15, singles);
  // Pins the wording and the rounding of the label: tetralin's 3.515 MPa is shown as 3.52.
  EXPECT_EQ("critical point: $$719.2K$$ and SS(3.52 MPa)SS", str(run37().record(6).getMaterialNote()));
}

// Styrene boils at 145 C, where its own curve gives 749 mm Hg (the
// 313 K once given is some 105 K low).
TEST(OrganicsHydrocarbonsP037_Naphthalenes, StyreneBoilsAtOneAtmosphere) {
  EXPECT_NEAR(418.15, run37().record(3).getTbp(), 1e-9);
  // The curve ends at 417.92 K, so this reads it 0.23 K past its end. VapourPressures leaves
  // styrene's boiling point out for the same reason, which makes this the check that ties the two
  // together. The 749 mm Hg is 11 below 760, inside the margin of 15.
  EXPECT_NEAR(760, valueAt(run37().at(17765, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 418.15), 15);
}

// Each vapour pressure under its phase and label, the 1983 review, ln of
// mm Hg in T, version 990, no note but for the saturated liquid of indene,
// indan and tetralin; one atmosphere near each boiling point in range.
TEST(OrganicsHydrocarbonsP037_Naphthalenes, VapourPressures) {
  for (const Row& r : rows()) {
    if (r.vpPhase < 0) continue;
    SCOPED_TRACE(r.name);
    const BlockOfData& d = run37().at(r.uid, P::VAPOR_PRESSURE, r.vpPhase);
    EXPECT_EQ(str(r.vpLabel), run37().phaseLabel(r.uid, P::VAPOR_PRESSURE, r.vpPhase));
    // For these three the note repeats the phase label; for the others it has to be empty.
    const bool noted = r.uid == 18073 || r.uid == 17700 || r.uid == 17034;
    EXPECT_EQ(noted ? str(r.vpLabel) : "", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, r.vpX);
    if (r.vpX.size() == 3) {
      // A step of 1e-9 K to either side of the join makes each piece give its own value. The ratio
      // is compared, not the difference, so that one tolerance suits joins at quite different
      // pressures: tetralin at 447 K, naphthalene at 505 K and 1-methylnaphthalene at 404 K.
      EXPECT_NEAR(1, valueAt(d, P::VAPOR_PRESSURE, r.vpX[1] - 1e-9) / valueAt(d, P::VAPOR_PRESSURE, r.vpX[1] + 1e-9),
                  1e-3);
    }
    // Leaves out records that boil beyond their fitted range: styrene, the four condensed-phase
    // dimethylnaphthalenes and the two propylnaphthalenes. 1-n-propylnaphthalene misses by only
    // 0.15 K, 546.15 against 546. Widening a range in the table therefore switches this check on
    // for that record.
    if (r.Tbp <= r.vpX.back() && r.Tbp >= r.vpX.front()) {
      EXPECT_NEAR(760, valueAt(d, P::VAPOR_PRESSURE, r.Tbp), 40) << r.Tbp;
    }
  }
  // The identifier reads record, property, phase and orientation, with -1 for a set that has no
  // orientation. It holds the property's number, so renumbering the properties breaks this text.
  EXPECT_EQ("18024|18|0|-1", str(run37().at(18024, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
}

// The single values: densities under the liquid or (two dimethyl-
// naphthalenes) the solid, indan's conductivity; all version 990.
TEST(OrganicsHydrocarbonsP037_Naphthalenes, SingleValues) {
  // Keyed by record id, in g/cm^3. 18034 has no entry because it has no single density, which is
  // checked after the loop.
  const std::map<long, double> DENSITY = {{17765, 0.906}, {18073, 1.0},  {17700, 0.965}, {18025, 1.006},
                                          {18026, 1.008}, {18027, 0.992}, {18028, 1.01}, {18029, 0.98},
                                          {18030, 1.02},  {18031, 1.0},  {18032, 1.0},   {18033, 1.01},
                                          {18035, 0.99},  {18036, 0.97}};
  for (const auto& e : DENSITY) {
    SCOPED_TRACE(e.first);
    const BlockOfData& d = run37().at(e.first, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(e.second, valueAt(d, P::DENSITY, 298.15));
    EXPECT_EQ("", std::string(d.note.text()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    // LIQUID_PHASE is used here just as the phase index: these two solids sit at the same index as
    // the liquids and differ by label alone.
    const bool solid = e.first == 18032 || e.first == 18033;
    EXPECT_EQ(str(solid ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run37().phaseLabel(e.first, P::DENSITY, LIQUID_PHASE));
  }
  // find gives a null pointer for a set that does not exist, which is what lets absence be tested.
  EXPECT_EQ(nullptr, run37().find(18034, P::DENSITY, LIQUID_PHASE));
  EXPECT_EQ("17765|24|1|-1", str(run37().at(17765, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  EXPECT_NE(std::string::npos,
            str(run37().at(17765, P::DENSITY, LIQUID_PHASE).getReference()).find("https://cameochemicals.noaa.gov/chemical/4553"));
  const BlockOfData& k = run37().at(17700, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_TRUE(k.isSinglePointData());
  // Conductivity is held in W/(cm-K), so this is 0.135 W/(m-K).
  EXPECT_DOUBLE_EQ(0.00135, valueAt(k, P::THERMAL_CONDUCTIVITY, 298.15));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
}

// Tetralin, squalane and 1-methylnaphthalene: the liquid's density of the
// source and the expansion of that density (from 273 K for squalane), the
// viscosity falling with temperature; tetralin's two references joined.
TEST(OrganicsHydrocarbonsP037_Naphthalenes, LiquidDensityExpansionAndViscosity) {
  // T0 is both the start of the density and expansion curves and the temperature from which dL/L
  // is counted. An empty reference means that the record's own density supplies the text to
  // compare with.
  const struct {
    long uid;
    double T0, hi, viscosityLow, viscosityHigh;
    std::string reference, version;
  } LIQUIDS[] = {{17034, 293, 358.16, 293, 358.16,
                  str(IJTP::IJTP_VISCOSITY_DENSITY_1986) + str(NoteAndReference::getReferenceSeparator()) +
                      str(IJTP::IJTP_TETRALIN_DECALIN_1989),
                  "980 990"},
                 {3487, 273, 473.16, 333, 473.16, "", "948"},
                 {17032, 293, 358.16, 293, 358.16, str(IJTP::IJTP_VISCOSITY_DENSITY_1986), "980"}};
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (const auto& l : LIQUIDS) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& rho = run37().at(l.uid, P::DENSITY, LIQUID_PHASE);
    const BlockOfData& dll = run37().at(l.uid, P::DL_L, LIQUID_PHASE);
    const BlockOfData& cte = run37().at(l.uid, P::CTE, LIQUID_PHASE);
    const BlockOfData& mte = run37().at(l.uid, P::MTE, LIQUID_PHASE);
    const BlockOfData& vis = run37().at(l.uid, P::VISCOSITY, LIQUID_PHASE);
    // For squalane this turns the reference check into one of agreement: the expansion and
    // viscosity sets must cite what the density cites. The check that follows keeps five empty
    // references from passing as agreement.
    const std::string reference = l.reference.empty() ? str(rho.getReference()) : l.reference;
    EXPECT_NE("", reference);
    for (const BlockOfData* d : {&rho, &dll, &cte, &mte, &vis}) {
      EXPECT_EQ(reference, str(d->getReference()));
      // The condition is the whole of "the viscosity and squalane", since && binds tighter than
      // the question mark. Only that one set has versions of its own; the other sets share the
      // version of their liquid.
      EXPECT_EQ(d == &vis && l.uid == 3487 ? "908 952" : l.version, str(d->getAddEditHistoryVersionStr()));
      // The sets worked out from the density say so in their note; density and viscosity come from
      // the source and have none.
      EXPECT_EQ(d == &rho || d == &vis ? "" : fromDensity, str(d->getNote()));
    }
    EXPECT_DOUBLE_EQ(l.T0, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
    for (const BlockOfData* d : {&rho, &dll, &cte, &mte}) expectBreakpoints(*d, {l.T0, l.hi});
    expectBreakpoints(vis, {l.viscosityLow, l.viscosityHigh});
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
    std::vector<double> temperatures;
    // Starts 30 K above T0 because a mean expansion divides by the distance from T0, which is zero
    // there. Tetralin and 1-methylnaphthalene get 323 and 353 K, squalane six temperatures from
    // 303 to 453 K.
    for (double T = l.T0 + 30; T <= l.hi; T += 30) temperatures.push_back(T);
    expectExpansionOfDensity(rho, dll, cte, mte, temperatures, 0.01);
    // Both ends of each 10 K step stay inside the fitted range: the last pair is 343 and 353 K for
    // a limit of 358.16, and 463 and 473 K for squalane.
    for (double T = l.viscosityLow; T + 10 <= l.viscosityHigh; T += 10)
      EXPECT_LT(valueAt(vis, P::VISCOSITY, T + 10), valueAt(vis, P::VISCOSITY, T)) << T;
  }
  EXPECT_NE(std::string::npos, str(run37().at(3487, P::DENSITY, LIQUID_PHASE).getReference()).find("squalane"));
}

// Naphthalene: the saturated vapour in two pieces meeting at 456 K, the
// liquid's and the ideal gas's specific heat and heat capacity (their ratio
// the molar mass), the liquid's viscosity, all of the government chemical
// database; styrene's and tetralin's conductivity of the 2021 handbook.
TEST(OrganicsHydrocarbonsP037_Naphthalenes, NaphthaleneStatesAndHandbookConductivity) {
  // Together with its vapour pressure, the sets read here are the seven curves that rows() counts
  // for naphthalene: vapour density, two specific heats, two heat capacities and the liquid's
  // viscosity.
  constexpr long N = 18024;
  const BlockOfData& vapour = run37().at(N, P::DENSITY, 3);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run37().phaseLabel(N, P::DENSITY, 3));
  EXPECT_EQ("18024|24|3|-1", str(vapour.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.00144, valueAt(vapour, P::DENSITY, 456 - 1e-9), 1e-5);
  EXPECT_NEAR(0.00144, valueAt(vapour, P::DENSITY, 456 + 1e-9), 1e-5);
  // Checked once for its source, then used as the expected reference of the sets that follow, so a
  // change here shows up in all of them.
  const std::string cameo = str(vapour.getReference());
  EXPECT_NE(std::string::npos, cameo.find("https://cameochemicals.noaa.gov/chemical/4005"));
  // Position 9 is naphthalene's place in the class, the same as in rows(). Dividing a heat
  // capacity per mole by this mass gives the specific heat per gram.
  const double mw = run37().record(9).getMolecularWeight();
  for (int phase : {1, 2}) {
    SCOPED_TRACE(phase);
    const BlockOfData& cp = run37().at(N, P::SPECIFIC_HEAT, phase);
    const BlockOfData& hc = run37().at(N, P::HEAT_CAPACITY, phase);
    for (const BlockOfData* d : {&cp, &hc}) {
      EXPECT_EQ(cameo, str(d->getReference()));
      EXPECT_EQ("", str(d->getNote()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    }
    // The first two breakpoints are the whole range of a curve in one piece. If a specific heat
    // were split in two, this loop would stop at the join and leave the upper piece unchecked.
    for (double T = cp.getTemperature(0); T <= cp.getTemperature(1); T += 40)
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(cp, P::SPECIFIC_HEAT, T), 0.002 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << T;
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run37().phaseLabel(N, P::HEAT_CAPACITY, 2));
  const BlockOfData& vis = run37().at(N, P::VISCOSITY, LIQUID_PHASE);
  // The range begins 1.6 K above the melting point of 353.4 K that rows() gives.
  expectBreakpoints(vis, {355, 425});
  EXPECT_EQ(cameo, str(vis.getReference()));
  const BlockOfData& styrene = run37().at(17765, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(styrene.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(styrene.getReference()));
  const BlockOfData& tetralin = run37().at(17034, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(tetralin.getNote()));
  // 293 K is 20 C, so the range includes the 5 K stretch below 25 C that the note speaks of.
  expectBreakpoints(tetralin, {293, 373.16});
}

}  // namespace
