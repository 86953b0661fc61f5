// m-Xylene and p-xylene (zDefineOrganicsHydrocarbonsP037): identity, the
// liquid's density and the expansion calculated from it (m-xylene at one
// atmosphere, 20 and 40 MPa; p-xylene's saturated liquid from the
// catalogue's texts), the conductivity isobars, saturated liquid and
// dilute gas of the 2014 correlation, the viscosities, vapour pressures,
// surface tensions and refractive-index blocks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Aromatics::expectIsobar;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long M_XYLENE = 2119;
constexpr long P_XYLENE = 2121;
// Phase indices of the conductivity sets, next to LIQUID_PHASE, which holds the isobars. They do
// not carry over to p-xylene's other properties: its saturated-liquid density and viscosity are
// orientations 0 and 1 of the liquid phase.
constexpr int SATURATED = 2, DILUTE_GAS = 3;

// Turns a pressure such as "20 MPa" into the text that an isobar carries as its orientation label
// and at the start of its note.
std::string label(const std::string& p) { return str(UserLabels::getPressureMeasuredAtLabel(p.c_str())); }
// Takes a whole number on purpose of format: to_string of a double would give "20.000000" and no
// label would match.
std::string mpa(int p) { return std::to_string(p) + " MPa"; }
const std::string ATM = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
const std::string EXTRAPOLATED = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
// Ends or extends the note of dL/L, MTE and CTE, but not that of a density, which is itself the
// source of the calculation.
const std::string FROM_DENSITY = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);

// The class's first two records, points converted from Celsius, and their
// sets by property.
TEST(OrganicsHydrocarbonsP037_Xylenes, TheRecordsAndTheirSets) {
  // The later checks address records by position, so a wrong count ends this test at once. Loaded
  // at index 40, the 23 records end at 63, one past the last.
  ASSERT_EQ(run37().start() + 23, run37().end());
  struct Row {
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    const char* otherNames;
    double Tmp, Tbp;
    // Number of curves by property index. A property that is not listed must have none.
    std::map<int, int> curves;
  };
  const Row ROWS[] = {
      {M_XYLENE, "CC(C8H10)CC (m-xylene)", "108-38-3", "203-576-3", "C6H4(CH3)2 3-methyltoluene 1,3-dimethylbenzene",
       225.15, 412.25,
       {{P::DENSITY, 3}, {P::DL_L, 3}, {P::MTE, 3}, {P::CTE, 3}, {P::THERMAL_CONDUCTIVITY, 9}, {P::VISCOSITY, 11},
        {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}, {P::REFRACTIVE_INDEX_VS_WL, 3}, {P::REFRACTIVE_INDEX_VS_T, 7}}},
      {P_XYLENE, "CC(C8H10)CC (p-xylene)", "106-42-3", "203-396-5",
       "para-xylene C6H4(CH3)2 4-methyltoluene 1,4-dimethylbenzene", 286.35, 411.45,
       {{P::DENSITY, 1}, {P::DL_L, 1}, {P::MTE, 1}, {P::CTE, 1}, {P::THERMAL_CONDUCTIVITY, 8}, {P::VISCOSITY, 2},
        {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}, {P::REFRACTIVE_INDEX_VS_WL, 3}, {P::REFRACTIVE_INDEX_VS_T, 7}}},
  };
  int all = 0;
  for (int k = 0; k < 2; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run37().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    // The enumerators are reached by number, 11 for the CAS number and 12 for the EC number, so
    // reordering that enum breaks these two lines.
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    // Each pair is an element and its number of atoms. The element index is one less than the
    // atomic number, so {5, 8} and {0, 10} spell C8H10.
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 10}}),
              str(m.getComposition()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    // Runs through every property and not just the listed ones, so a set filed under the wrong
    // property fails twice: where it is missing and where it turns up.
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto it = r.curves.find(p);
      EXPECT_EQ(it == r.curves.end() ? 0 : it->second, countSets(m, p).curves) << p;
    }
    EXPECT_EQ(0, countSets(m).singles);
    all += countSets(m).curves;
  }
  // m-Xylene has 4 x 3 for density and expansion, 9 + 11 for conductivity and viscosity, 1 + 1 for
  // vapour pressure and surface tension and 3 + 7 for the index, which is 44. The test of the
  // naphthalenes subtracts this 70 from the class total, so the two files change together.
  EXPECT_EQ(44 + 26, all);
}

// m-Xylene's density and expansion: one atmosphere of the 1986
// measurements (to 358.16 K, version 980), 20 and 40 MPa of the 1991 ones
// extrapolated from 25 C (to 373.16 K, version 982); the supplied
// expansion is that of its own density.
TEST(OrganicsHydrocarbonsP037_Xylenes, MXyleneDensityAndExpansion) {
  const std::string r86 = str(IJTP::IJTP_VISCOSITY_DENSITY_1986), r91 = str(IJTP::IJTP_P449_1991);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    // dL/L and MTE are counted from a reference temperature, here 293 K; density and CTE hold at a
    // single temperature and keep 0.
    const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
    // Orientations 0 to 2 are in use, so a set at 3 would be a pressure that the table does not
    // know.
    EXPECT_EQ(nullptr, run37().find(M_XYLENE, p, LIQUID_PHASE, 3));
    // The values in braces are the orientation label, the note, the reference, the version, the
    // reference temperature and the breakpoints.
    expectIsobar(run37(), M_XYLENE, p, 0,
                 {ATM, p == P::DENSITY ? ATM : ATM + ", " + FROM_DENSITY, r86, "980", refT, {293, 358.16}});
    for (int o = 1; o < 3; ++o) {
      // The orientation gives the pressure: 1 is 20 MPa and 2 is 40 MPa.
      const std::string l = label(mpa(20 * o));
      expectIsobar(run37(), M_XYLENE, p, o,
                   {l, l + ", " + EXTRAPOLATED + (p == P::DENSITY ? ", transient hot-wire method" : ", " + FROM_DENSITY),
                    r91, "982", refT, {293, 373.16}});
    }
  }
  // The return type is written out because a lambda would otherwise return a copy of the block
  // instead of a reference to the loaded one.
  auto at = [](int p, int o) -> const BlockOfData& { return run37().at(M_XYLENE, p, LIQUID_PHASE, o); };
  EXPECT_NEAR(0.8640, valueAt(at(P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  for (int o = 1; o < 3; ++o) {
    // The temperatures start above 293 K, where a mean expansion would divide by zero, and end
    // just inside the limit of 373.16 K.
    expectExpansionOfDensity(at(P::DENSITY, o), at(P::DL_L, o), at(P::CTE, o), at(P::MTE, o), {300, 330, 373}, 0.01);
    // Each isobar must be denser than the one before it at 293, 313, 333, 353 and 373 K. For 20
    // MPa the lower one is the one-atmosphere curve, which ends at 358.16 K, so its last value is
    // read beyond its range.
    for (double T = 293; T <= 373; T += 20) EXPECT_GT(valueAt(at(P::DENSITY, o), P::DENSITY, T),
                                                     valueAt(at(P::DENSITY, o - 1), P::DENSITY, T)) << o << " " << T;
  }
}

// The conductivity isobars of both xylenes, noted by their labels, the
// 2014 correlation, version 990: m-xylene's two pieces that meet at the
// middle breakpoint, p-xylene's one piece to 658.16 K; each rises with
// pressure.
TEST(OrganicsHydrocarbonsP037_Xylenes, ConductivityIsobars) {
  const std::string tc = str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014);
  struct Isobar {
    long uid;
    int mpa;
    std::vector<double> x;
  };
  // The order matters: rows of one record stay together with rising pressure, because the loop
  // takes the orientation from a row's place within its record.
  const Isobar ISOBARS[] = {{M_XYLENE, 25, {240, 510, 653.16}},  {M_XYLENE, 50, {256, 517, 653.16}},
                            {M_XYLENE, 75, {270, 523, 653.16}},  {M_XYLENE, 100, {290, 526, 653.16}},
                            {M_XYLENE, 125, {300, 498, 653.16}}, {M_XYLENE, 150, {320, 535, 653.16}},
                            {M_XYLENE, 175, {340, 595, 628.16}}, {P_XYLENE, 30, {313, 658.16}},
                            {P_XYLENE, 60, {338, 658.16}},       {P_XYLENE, 90, {365, 658.16}},
                            {P_XYLENE, 120, {393, 658.16}},      {P_XYLENE, 150, {420, 658.16}},
                            {P_XYLENE, 180, {450, 658.16}}};
  int o = 0;
  for (size_t k = 0; k < sizeof ISOBARS / sizeof ISOBARS[0]; ++k, ++o) {
    const Isobar& i = ISOBARS[k];
    // Starts the orientations again at the next record. The seven rows of m-xylene use 0 to 6; the
    // eighth row is p-xylene's first and would be 7 without this.
    if (k > 0 && i.uid != ISOBARS[k - 1].uid) o = 0;
    SCOPED_TRACE(testing::Message() << i.uid << " at " << i.mpa << " MPa");
    const std::string l = label(mpa(i.mpa));
    expectIsobar(run37(), i.uid, P::THERMAL_CONDUCTIVITY, o, {l, l, tc, "990", 0, i.x});
    const BlockOfData& d = run37().at(i.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o);
    if (i.x.size() == 3) {
      // Values are near 1e-3 W/(cm-K), so 1e-10 asks the two pieces to agree to about one part in
      // ten million.
      EXPECT_NEAR(valueAt(d, P::THERMAL_CONDUCTIVITY, i.x[1] - 1e-9), valueAt(d, P::THERMAL_CONDUCTIVITY, i.x[1] + 1e-9),
                  1e-10);
    }
    // The first isobar of a record has nothing below it. Without this condition p-xylene would ask
    // for orientation -1.
    if (o > 0) {
      const BlockOfData& lower = run37().at(i.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o - 1);
      // Begins at this isobar's own start. Each isobar in the table starts warmer than the one
      // below it and ends no later, so both curves are read within their ranges.
      for (double T = i.x[0]; T <= i.x.back(); T += 25)
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(lower, P::THERMAL_CONDUCTIVITY, T)) << T;
    }
  }
  // The first unused orientation of each record, which shows that no isobar exists beyond those in
  // the table.
  EXPECT_EQ(nullptr, run37().find(M_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 7));
  EXPECT_EQ(nullptr, run37().find(P_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 6));
  EXPECT_EQ("2119|1|1|6",
            str(run37().at(M_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 6).getDatasetUniqueIdentifierStr()));
  // The 25 MPa isobar at 300 K, 0.1367 W/(m-K), and below it the value at its join of 510 K. Fixed
  // numbers are needed as well, because the checks in the loop would also pass if all isobars were
  // scaled alike.
  EXPECT_NEAR(1.367e-3, valueAt(run37().at(M_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0), P::THERMAL_CONDUCTIVITY, 300),
              1e-6);
  EXPECT_NEAR(9.62e-4, valueAt(run37().at(M_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0), P::THERMAL_CONDUCTIVITY, 510),
              1e-6);
}

// The saturated liquid (two versions) and the dilute gas of both xylenes.
TEST(OrganicsHydrocarbonsP037_Xylenes, SaturatedLiquidAndDiluteGasConductivity) {
  struct State {
    long uid;
    int phase;
    std::vector<double> x;
    const char* version;
  };
  // These phases hold one curve each and are read without an orientation. m-Xylene's saturated
  // liquid is the one in two pieces, joined at 473 K.
  const State STATES[] = {{M_XYLENE, SATURATED, {230, 473, 613.16}, "948 990"},
                          {M_XYLENE, DILUTE_GAS, {233, 700}, "990"},
                          {P_XYLENE, SATURATED, {290, 603.16}, "948 990"},
                          {P_XYLENE, DILUTE_GAS, {290, 700}, "990"}};
  for (const State& s : STATES) {
    SCOPED_TRACE(testing::Message() << s.uid << " phase " << s.phase);
    const BlockOfData& d = run37().at(s.uid, P::THERMAL_CONDUCTIVITY, s.phase);
    // The state is named by the phase label here, whereas the isobars are told apart by their
    // orientation labels.
    EXPECT_EQ(str(s.phase == SATURATED ? PhaseOrientationNames::SATURATED_LIQUID_PHASE : PhaseOrientationNames::DILUTE_GAS),
              run37().phaseLabel(s.uid, P::THERMAL_CONDUCTIVITY, s.phase));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014), str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ("2119|1|2|-1", str(run37().at(M_XYLENE, P::THERMAL_CONDUCTIVITY, SATURATED).getDatasetUniqueIdentifierStr()));
}

// m-Xylene's viscosity: one atmosphere of the 1982 and 1986 measurements
// joined, then ten isobars of 5 MPa to 50 MPa of the 1991 ones, each more
// viscous than the one below; p-xylene's at one atmosphere and of the
// saturated liquid from the catalogue's text.
TEST(OrganicsHydrocarbonsP037_Xylenes, Viscosities) {
  const BlockOfData& atm = run37().at(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, 0);
  EXPECT_EQ(ATM, run37().orientationLabel(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, 0));
  EXPECT_EQ(ATM, str(atm.getNote()));
  // The joined text depends on order: the 1982 reference comes first, then the separator, then the
  // 1986 one.
  EXPECT_EQ(str(IJTP::IJTP_VISCOSITY_110MPA_1982) + str(NoteAndReference::getReferenceSeparator()) +
                str(IJTP::IJTP_VISCOSITY_DENSITY_1986),
            str(atm.getReference()));
  // In Pa-s, so 0.590 mPa-s.
  EXPECT_NEAR(5.90e-4, valueAt(atm, P::VISCOSITY, 293), 5e-6);
  for (int o = 1; o <= 10; ++o) {
    const std::string l = label(mpa(5 * o));
    expectIsobar(run37(), M_XYLENE, P::VISCOSITY, o,
                 {l, l + ", transient hot-wire method", str(IJTP::IJTP_P449_1991), "982", 0, {293, 323.16}});
    const BlockOfData& d = run37().at(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    // At orientation 1 the lower curve is the one-atmosphere one, so this also checks that the
    // 1991 isobars fit on top of the earlier measurements.
    const BlockOfData& lower = run37().at(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, o - 1);
    for (double T : {293.0, 308.0, 323.0}) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(lower, P::VISCOSITY, T)) << o << " at " << T;
      // The step of 0.16 K takes the last temperature from 323 to 323.16 K, exactly the end of the
      // range, and so tests the fall with temperature without leaving it.
      EXPECT_LT(valueAt(d, P::VISCOSITY, T + 0.16), valueAt(d, P::VISCOSITY, T)) << o;
    }
  }
  EXPECT_EQ(nullptr, run37().find(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, 11));
  EXPECT_EQ("2119|26|1|10", str(run37().at(M_XYLENE, P::VISCOSITY, LIQUID_PHASE, 10).getDatasetUniqueIdentifierStr()));
  expectIsobar(run37(), P_XYLENE, P::VISCOSITY, 0,
               {ATM, ATM + ", " + EXTRAPOLATED, str(IJTP::IJTP_VISCOSITY_110MPA_1982), "980", 0, {293, 348.16}});
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  // The saturated liquid is kept as a second orientation of the liquid phase, next to one
  // atmosphere, and not as a phase of its own.
  expectIsobar(run37(), P_XYLENE, P::VISCOSITY, 1, {sat, sat, str(IJTP::IJTP_VI_1985), "988", 0, {293, 393.16}});
  EXPECT_EQ("2121|26|1|1", str(run37().at(P_XYLENE, P::VISCOSITY, LIQUID_PHASE, 1).getDatasetUniqueIdentifierStr()));
}

// p-Xylene's saturated liquid at orientation 0 of the liquid: each of the
// five sets holds its catalogue text, the expansion its derivation note.
TEST(OrganicsHydrocarbonsP037_Xylenes, PXyleneSaturatedLiquidFromTheCatalogue) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const struct {
    int property;
    FXString text;
  } SETS[] = {{P::DENSITY, IJTP::P_XYLENE_SATURATED_LIQUID_EQN_DENSITY},
              {P::DL_L, IJTP::P_XYLENE_SATURATED_LIQUID_EQN_DL_L},
              {P::CTE, IJTP::P_XYLENE_SATURATED_LIQUID_EQN_CTE},
              {P::MTE, IJTP::P_XYLENE_SATURATED_LIQUID_EQN_MTE},
              {P::VISCOSITY, IJTP::P_XYLENE_SATURATED_LIQUID_EQN_VISCO}};
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    // Orientation 0 of the viscosity is the one-atmosphere curve, so the saturated liquid moves to
    // 1; the other four properties have it at 0.
    const int o = s.property == P::VISCOSITY ? 1 : 0;
    const BlockOfData& d = run37().at(P_XYLENE, s.property, LIQUID_PHASE, o);
    // Compares the stored equation text itself, so even a change that left the computed values
    // alone would fail here.
    EXPECT_EQ(str(s.text), str(d.getEquation(0)));
    // The label, note and range of this viscosity are checked in Viscosities, and its note has no
    // addition.
    if (s.property == P::VISCOSITY) continue;
    // The derivation comes before the extrapolation in these notes, the reverse of m-xylene's
    // order. The texts are compared whole, so the order counts.
    expectIsobar(run37(), P_XYLENE, s.property, 0,
                 {sat, s.property == P::DENSITY ? sat + ", " + EXTRAPOLATED : sat + ", " + FROM_DENSITY + ", " + EXTRAPOLATED,
                  str(IJTP::IJTP_VI_1985), "988", s.property == P::DL_L || s.property == P::MTE ? 293.0 : 0.0,
                  {293, 393.16}});
  }
}

// The vapour pressures in two pieces that meet, the surface tensions in
// air, and the index blocks.
TEST(OrganicsHydrocarbonsP037_Xylenes, VapourPressureSurfaceTensionAndIndex) {
  const BlockOfData& vm = run37().at(M_XYLENE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  const BlockOfData& vp = run37().at(P_XYLENE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  expectBreakpoints(vm, {243.2, 393, 619.2});
  expectBreakpoints(vp, {290, 422, 618.2});
  for (long uid : {M_XYLENE, P_XYLENE}) {
    SCOPED_TRACE(uid);
    const BlockOfData& v = run37().at(uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run37().phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(v.getReference()));
    EXPECT_EQ("990", str(v.getAddEditHistoryVersionStr()));
    // The middle one of three breakpoints, 393 K for m-xylene and 422 K for p-xylene.
    const double join = v.getTemperature(1);
    EXPECT_NEAR(1, valueAt(v, P::VAPOR_PRESSURE, join - 1e-9) / valueAt(v, P::VAPOR_PRESSURE, join + 1e-9), 1e-3);
    const BlockOfData& st = run37().at(uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ("in air atmosphere", str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), str(st.getReference()));
    EXPECT_EQ("948", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {273, 373.16});
    // The tolerance applies where the two families of index curves cross: seven lines at three
    // temperatures, 21 comparisons for each record.
    expectIndexBlock(run37(), uid, 2e-5);
  }
  // 412.25 K is the boiling point that TheRecordsAndTheirSets expects, so the curve comes within 2
  // mm Hg of one atmosphere there.
  EXPECT_NEAR(762, valueAt(vm, P::VAPOR_PRESSURE, 412.25), 1);
  // In N/m, so 29.1 mN/m at 293 K.
  EXPECT_NEAR(0.02910, valueAt(run37().at(M_XYLENE, P::SURFACE_TENSION, LIQUID_PHASE), P::SURFACE_TENSION, 293), 1e-5);
  // Orientation 6 is the last of the seven lines, and the 0 before it is the phase measured in
  // air.
  EXPECT_EQ("2119|46|0|6", str(run37().at(M_XYLENE, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
