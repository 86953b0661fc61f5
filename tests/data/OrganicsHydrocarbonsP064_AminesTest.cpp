// The amine class (zDefineOrganicsHydrocarbonsP064): the records in append
// order with each amine's identity and critical point; the sets by
// property, slot and orientation with their identifiers; the 1992
// one-atmosphere liquid sets and the expansion their densities give; the
// 1993 article's saturated liquid with its expansion, the vapour pressures,
// the heat capacities with their specific heats; the room-temperature
// values as they are stored; the references of the other sets.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/OrganicsHydrocarbonsP064_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p064;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long N_BUTYLAMINE = 17276, SEC_BUTYLAMINE = 17900, ISOBUTYLAMINE = 17901, TRIETHYLAMINE = 17272,
               N_HEXYLAMINE = 17278, N_OCTYLAMINE = 17280, NAPHTHYLAMINE_1 = 17914, NAPHTHYLAMINE_2 = 17915,
               DIPHENYLAMINE = 17961, TRIBUTYLAMINE = 17277, METHYLDIPHENYLAMINE = 18152, ETHYLCARBAZOL = 18153,
               ETHYLDIPHENYLAMINE = 18154, DIBENZYLAMINE = 18155, METHYLDIPHENYLANILINE = 18156;
constexpr double MW_BUTYLAMINE = 73.14, MW_NAPHTHYLAMINE = 143.19;
/// The phase slots of the amines; tert-butylamine keeps its ideal gas at
/// slot 2.
constexpr int SOLID = 0, LIQUID = 1, SATURATED = 2, IDEAL_GAS = 3, TERT_IDEAL_GAS = 2;

#define AMINE(formula, name) "CC(" formula ")CC (" name ")"
// N-Ethylcarbazol's melting and boiling points are the mended ones (see the
// data file): the source's 69 and 170 in degrees Celsius.
const Row ROWS[] = {
    {0, N_BUTYLAMINE, AMINE("C4H11N", "n-butylamine"), "109-73-9", "203-699-2", "Butan-1-amine n-C4H9NH2 n-C4H11N", 4, 11, 224, 351, MW_BUTYLAMINE, 13, 1, {531.9, 4.25}},
    {1, SEC_BUTYLAMINE, AMINE("C4H11N", "sec-butylamine"), "13952-84-6 / 513-49-5", "237-732-7", "2-butanamine", 4, 11, 168.7, 335.9, MW_BUTYLAMINE, 8, 0, {514.3, 4.2}},
    {2, ISOBUTYLAMINE, AMINE("C4H11N", "isobutylamine"), "78-81-9", "201-145-4", "2-methyl-1-propanamine methylpropanamine", 4, 11, 186.5, 340.9, MW_BUTYLAMINE, 8, 0, {519, 4.07}},
    {3, TERT_BUTYLAMINE, AMINE("C4H11N", "tert-butylamine"), "75-64-9", "200-888-1", "2-methyl-2-propanamine", 4, 11, 206.2, 317.2, MW_BUTYLAMINE, 12, 0, {483.9, 3.84}},
    {4, TRIETHYLAMINE, AMINE("C6H15N", "triethylamine"), "121-44-8", "204-469-4", "Et3N TEA N,N-Diethylethanamine (C6H15)N N(CH2CH3)3 (CH2CH3)3N (C2H5)3N", 6, 15, 158.5, 363, 101.19, 7, 0},
    {5, N_HEXYLAMINE, AMINE("C6H15N", "n-hexylamine"), "111-26-2", "203-851-8", "Hexan-1-amine C6H13NH2 n-C6H15N", 6, 15, 250, 405, 101.19, 6, 1},
    {6, N_OCTYLAMINE, AMINE("C8H19N", "n-octylamine"), "111-86-4", "203-916-0", "octan-1-amine n-C8H17NH2 n-C8H19N", 8, 19, 270.15, 449.15, 129.24, 5, 1},
    {7, NAPHTHYLAMINE_1, AMINE("C10H9N", "1-naphthylamine"), "134-32-7", "205-138-7", "naphthylamine naphthalidine naphthalidam", 10, 9, 322.4, 573.8, MW_NAPHTHYLAMINE, 7, 0, {850, 5}},
    {8, NAPHTHYLAMINE_2, AMINE("C10H9N", "2-naphthylamine"), "91-59-8", "202-080-4", "naphthylamine i-aminonaphthalene", 10, 9, 386, 579.3, MW_NAPHTHYLAMINE, 7, 0, {850, 4.9}},
    {9, DIPHENYLAMINE, AMINE("C12H11N", "diphenylamine"), "122-39-4", "204-539-4", "N-Phenylaniline Diphenylazane Anilinobenzene Phenylbenzenamine N,N-Diphenylamine", 12, 11, 326, 575, 169.23, 3, 1},
    {10, TRIBUTYLAMINE, AMINE("C12H27N", "tributylamine"), "102-82-9", "203-058-7", "TBA N,N-Dibutylbutan-1-amine (C4H9)3N", 12, 27, 203, 487, 185.352, 3, 2},
    {11, METHYLDIPHENYLAMINE, AMINE("C13H13N", "methyldiphenylamine"), "552-82-9", "209-023-2", "Diphenylmethylamine n-methyldiphenylamine", 13, 13, -7.5 + 273.15, 296 + 273.15, 183.25, 1, 1},
    {12, ETHYLCARBAZOL, AMINE("C14H13N", "N-ethylcarbazol"), "86-28-2", "201-660-4", "9-Ethylcarbazole 9-Ethyl-9H-carbazole", 14, 13, 69 + 273.15, 170 + 273.15, 195.26, 1, 1},
    {13, ETHYLDIPHENYLAMINE, AMINE("C14H15N", "N-ethyldiphenylamine"), "", "", "", 14, 15, 0, 0, 197.28, 1, 0},
    {14, DIBENZYLAMINE, AMINE("C14H15N", "dibenzylamine"), "103-49-1", "203-117-7", "N-Benzylbenzylamine Bibenzylamine", 14, 15, 247, 420, 197.28, 1, 1},
    {15, METHYLDIPHENYLANILINE, AMINE("C19H17N", "N-methyldiphenylaniline"), "", "", "", 19, 17, 0, 0, 259.35, 1, 0},
};
#undef AMINE

TEST(OrganicsHydrocarbonsP064_Amines, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(0, run().separators());
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    expectRecord(r);
    curves += r.curves;
    singles += r.singles;
  }
  EXPECT_EQ(84, curves);
  EXPECT_EQ(9, singles);
}

// Every set by property, slot and orientation (-1 at phase level), curves
// and single values apart, each identified by its record's unique ID and
// its place; no extra value but the refractive indices' wavelength, and
// the notch factor 1 on the orientation-level curves alone.
TEST(OrganicsHydrocarbonsP064_Amines, TheSetsByPropertyAndSlot) {
  using Place = std::tuple<int, int, int, bool>;  // property, phase, orientation, single
  std::map<Place, int> counted;
  for (int i = 0; i < RECORDS; ++i) {
    const Material& m = run().record(i);
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      ++counted[Place(p, phase, o, d.isSinglePointData())];
      EXPECT_DOUBLE_EQ(p == P::REFRACTIVE_INDEX_VS_T ? 589.26 : 1e10,
                       d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
      EXPECT_DOUBLE_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
      EXPECT_DOUBLE_EQ(o >= 0 && !d.isSinglePointData() ? 1 : 1e10, d.getKtForFatigue());
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(phase) + "|" +
                    std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
  const std::map<Place, int> EXPECTED = {
      {Place(P::DENSITY, SOLID, -1, true), 2},       {Place(P::DENSITY, LIQUID, -1, true), 3},
      {Place(P::DENSITY, LIQUID, 0, false), 4},      {Place(P::DENSITY, SATURATED, -1, false), 6},
      {Place(P::DL_L, LIQUID, 0, false), 4},         {Place(P::DL_L, SATURATED, -1, false), 6},
      {Place(P::MTE, LIQUID, 0, false), 4},          {Place(P::MTE, SATURATED, -1, false), 6},
      {Place(P::CTE, LIQUID, 0, false), 4},          {Place(P::CTE, SATURATED, -1, false), 6},
      {Place(P::VISCOSITY, LIQUID, 0, false), 5},    {Place(P::VISCOSITY, LIQUID, -1, false), 1},
      {Place(P::VAPOR_PRESSURE, LIQUID, -1, false), 11}, {Place(P::VAPOR_PRESSURE, SOLID, -1, false), 1},
      {Place(P::HEAT_CAPACITY, IDEAL_GAS, 0, false), 5}, {Place(P::HEAT_CAPACITY, TERT_IDEAL_GAS, 0, false), 1},
      {Place(P::HEAT_CAPACITY, SOLID, -1, false), 1},    {Place(P::HEAT_CAPACITY, LIQUID, -1, false), 1},
      {Place(P::SPECIFIC_HEAT, IDEAL_GAS, 0, false), 5}, {Place(P::SPECIFIC_HEAT, TERT_IDEAL_GAS, 0, false), 1},
      {Place(P::SPECIFIC_HEAT, SOLID, -1, false), 1},    {Place(P::SPECIFIC_HEAT, LIQUID, -1, false), 1},
      {Place(P::SURFACE_TENSION, LIQUID, -1, false), 8}, {Place(P::THERMAL_CONDUCTIVITY, LIQUID, -1, false), 2},
      {Place(P::REFRACTIVE_INDEX_VS_T, SOLID, 0, true), 4}};
  EXPECT_EQ(EXPECTED, counted);
}

// The 1992 liquid sets at one atmosphere: the density and the expansion
// calculated from it on 20 C to 40 C, the viscosity on 30 C to 40 C, at
// orientation 0 with their notes, the viscosity paper's citation and
// version 982; tributylamine has the viscosity alone.
TEST(OrganicsHydrocarbonsP064_Amines, TheOneAtmosphereSetsOfTheViscosityPaper) {
  for (long uid : {N_BUTYLAMINE, TRIETHYLAMINE, N_HEXYLAMINE, N_OCTYLAMINE, TRIBUTYLAMINE}) {
    SCOPED_TRACE(uid);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY}) {
      if (uid == TRIBUTYLAMINE && p != P::VISCOSITY) {
        EXPECT_EQ(nullptr, run().find(uid, p, LIQUID, 0));
        continue;
      }
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(uid, p, LIQUID, 0);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, p, LIQUID));
      EXPECT_EQ(atm(), run().orientationLabel(uid, p, LIQUID, 0));
      EXPECT_EQ(atmNote(p), str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992), str(d.getReference()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {p == P::VISCOSITY ? 303 : 293.0, 313.16});
      EXPECT_EQ(p == P::VISCOSITY ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType());
    }
    if (uid == TRIBUTYLAMINE) continue;
    Alcohols::expectExpansion(run().at(uid, P::DENSITY, LIQUID, 0), run().at(uid, P::DL_L, LIQUID, 0),
                              run().at(uid, P::CTE, LIQUID, 0), run().at(uid, P::MTE, LIQUID, 0), 1e-6, 1e-4, 1e-9);
  }
}

// The 1993 article's saturated liquid at slot 2 from the melting point (or
// below the boiling point): the density noted by its phase, the dL/L, CTE
// and MTE calculated from it, zero at 293 K or, for the naphthylamines, at
// the melting point where their range starts; the dL/L within 3 % of the
// density's (the fits' worst, near the critical point).
TEST(OrganicsHydrocarbonsP064_Amines, TheSaturatedLiquidExpansionIsTheDensitys) {
  struct Saturated {
    long uid;
    double lo, hi, refT;
  };
  const Saturated SATURATED_SETS[] = {{N_BUTYLAMINE, 224, 510, 293},        {SEC_BUTYLAMINE, 169, 490, 293},
                                      {ISOBUTYLAMINE, 186.5, 490, 293},     {TERT_BUTYLAMINE, 206.2, 460, 293},
                                      {NAPHTHYLAMINE_1, 322.4, 820, 322.4}, {NAPHTHYLAMINE_2, 386, 810, 386}};
  const std::string label = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (const Saturated& s : SATURATED_SETS) {
    SCOPED_TRACE(s.uid);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(s.uid, p, SATURATED);
      expectBreakpoints(d, {s.lo, s.hi});
      EXPECT_EQ(label, run().phaseLabel(s.uid, p, SATURATED));
      EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? s.refT : 0, d.getRefTemperatureK());
    }
    std::vector<double> temperatures;
    for (int k = 0; k <= 10; ++k) {
      const double T = s.lo + (s.hi - s.lo) * k / 10;
      if (std::fabs(T - s.refT) > 5) temperatures.push_back(T);
    }
    expectExpansionOfDensity(run().at(s.uid, P::DENSITY, SATURATED), run().at(s.uid, P::DL_L, SATURATED),
                             run().at(s.uid, P::CTE, SATURATED), run().at(s.uid, P::MTE, SATURATED), temperatures,
                             0.03);
  }
}

// The vapour pressures as ln p against T on the breakpoints of each
// record, labelled by the saturated liquid (2-naphthylamine's at slot 0
// by the entire range, its crystal included), noted by that label for the
// larger amines.
TEST(OrganicsHydrocarbonsP064_Amines, TheVapourPressureFits) {
  struct Fit {
    long uid;
    int phase;
    std::vector<double> x;
    bool noted;
  };
  const Fit FITS[] = {{N_BUTYLAMINE, LIQUID, {224, 340, 532}, false},
                      {SEC_BUTYLAMINE, LIQUID, {169, 298, 514}, false},
                      {ISOBUTYLAMINE, LIQUID, {186.5, 303, 519}, false},
                      {TERT_BUTYLAMINE, LIQUID, {206.2, 320, 484}, false},
                      {NAPHTHYLAMINE_1, LIQUID, {322.4, 530, 850}, false},
                      {NAPHTHYLAMINE_2, SOLID, {260, 386, 620, 850}, false},
                      {DIPHENYLAMINE, LIQUID, {335, 460, 670}, true},
                      {METHYLDIPHENYLAMINE, LIQUID, {377, 555}, true},
                      {ETHYLCARBAZOL, LIQUID, {348, 374}, true},
                      {ETHYLDIPHENYLAMINE, LIQUID, {320, 451, 670}, true},
                      {DIBENZYLAMINE, LIQUID, {350, 469, 670}, true},
                      {METHYLDIPHENYLANILINE, LIQUID, {325, 454, 670}, true}};
  for (const Fit& f : FITS) {
    SCOPED_TRACE(f.uid);
    const BlockOfData& d = run().at(f.uid, P::VAPOR_PRESSURE, f.phase);
    expectBreakpoints(d, f.x);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    const std::string label = str(f.phase == SOLID ? PhaseOrientationNames::ENTIRE_RANGE_VP
                                                   : PhaseOrientationNames::SATURATED_LIQUID_PHASE);
    EXPECT_EQ(label, run().phaseLabel(f.uid, P::VAPOR_PRESSURE, f.phase));
    EXPECT_EQ(f.noted ? label : "", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, run().find(NAPHTHYLAMINE_2, P::VAPOR_PRESSURE, LIQUID));
}

// The heat capacities and their specific heats (the heat capacity over the
// molecular weight) of the ideal gas at one atmosphere, slot 3 (slot 2 for
// tert-butylamine, whose crystal and liquid at vapour saturation have
// theirs too); the butylamines' and naphthylamines' alone.
TEST(OrganicsHydrocarbonsP064_Amines, TheHeatCapacitiesAndSpecificHeats) {
  struct Gas {
    long uid;
    int phase;
    double joint, hi, mw;
  };
  const Gas GASES[] = {{N_BUTYLAMINE, IDEAL_GAS, 292, 1500, MW_BUTYLAMINE},
                       {SEC_BUTYLAMINE, IDEAL_GAS, 273, 500, MW_BUTYLAMINE},
                       {ISOBUTYLAMINE, IDEAL_GAS, 292, 1500, MW_BUTYLAMINE},
                       {TERT_BUTYLAMINE, TERT_IDEAL_GAS, 293, 1500, MW_BUTYLAMINE},
                       {NAPHTHYLAMINE_1, IDEAL_GAS, 298, 1500, MW_NAPHTHYLAMINE},
                       {NAPHTHYLAMINE_2, IDEAL_GAS, 298, 1500, MW_NAPHTHYLAMINE}};
  const std::string gasNote = str(PhaseOrientationNames::IDEAL_GAS) + ", " + atm();
  for (const Gas& g : GASES) {
    SCOPED_TRACE(g.uid);
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = run().at(g.uid, p, g.phase, 0);
      expectBreakpoints(d, {50, g.joint, g.hi});
      EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(g.uid, p, g.phase));
      EXPECT_EQ(atm(), run().orientationLabel(g.uid, p, g.phase, 0));
      EXPECT_EQ(gasNote, str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
    }
    Alcohols::expectSpecificHeatOf(run().at(g.uid, P::HEAT_CAPACITY, g.phase, 0),
                                   run().at(g.uid, P::SPECIFIC_HEAT, g.phase, 0), g.mw, 1e-7);
    for (int phase = 0; phase < 3 && g.uid != TERT_BUTYLAMINE; ++phase)
      EXPECT_EQ(nullptr, run().find(g.uid, P::HEAT_CAPACITY, phase)) << phase;
  }
  // tert-Butylamine's crystal up to its melting point, with the steps of
  // its two phase changes, and its liquid.
  const std::string changes = "at vapor saturation, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) +
                              "s near $$91.3K$$ and $$202.27K$$";
  for (int phase : {SOLID, LIQUID}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run().at(TERT_BUTYLAMINE, P::HEAT_CAPACITY, phase);
    const BlockOfData& sh = run().at(TERT_BUTYLAMINE, P::SPECIFIC_HEAT, phase);
    const std::vector<double> x = phase == SOLID ? std::vector<double>{10, 91.3, 202.27, 206.2}
                                                 : std::vector<double>{206.2, 340};
    expectBreakpoints(hc, x);
    expectBreakpoints(sh, x);
    EXPECT_EQ(phase == SOLID ? changes : "at vapor saturation", str(hc.getNote()));
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    EXPECT_EQ(str(phase == SOLID ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(TERT_BUTYLAMINE, P::SPECIFIC_HEAT, phase));
    Alcohols::expectSpecificHeatOf(hc, sh, MW_BUTYLAMINE, 1e-7);
  }
}

// The refractive indices at the sodium line, measured in air, at slot 0
// orientation 0 with the wavelength as their extra value; the densities at
// room temperature, tributylamine's and diphenylamine's in the solid's
// slot, the others in the liquid's.
TEST(OrganicsHydrocarbonsP064_Amines, TheRoomTemperatureValuesAreStoredAsWritten) {
  struct Index {
    long uid;
    double n;
  };
  const Index INDICES[] = {{N_BUTYLAMINE, 1.3995}, {N_HEXYLAMINE, 1.416}, {N_OCTYLAMINE, 1.4275}, {TRIBUTYLAMINE, 1.4267}};
  const std::string wavelength = str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
      ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM));
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  for (const Index& i : INDICES) {
    SCOPED_TRACE(i.uid);
    const BlockOfData& d = run().at(i.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    expectBreakpoints(d, {293.15, 293.15});
    EXPECT_DOUBLE_EQ(i.n, valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15));
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
    EXPECT_DOUBLE_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(air, run().phaseLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_EQ(wavelength, run().orientationLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(air, str(d.note));  // as stored
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1992), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("1.399500E+00", str(run().at(N_BUTYLAMINE, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0)));

  struct Density {
    long uid;
    int phase;
    double value;
    std::string ref;
    const char* version;
  };
  const Density DENSITIES[] = {
      {DIPHENYLAMINE, SOLID, 1.2, "https://en.wikipedia.org/wiki/Diphenylamine", "990"},
      {TRIBUTYLAMINE, SOLID, 0.774, str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1992), "982"},
      {METHYLDIPHENYLAMINE, LIQUID, 1.05, "", "990"},
      {ETHYLCARBAZOL, LIQUID, 1.06, "", "990"},
      {DIBENZYLAMINE, LIQUID, 1.03, "https://en.wikipedia.org/wiki/Dibenzylamine", "990"}};
  for (const Density& s : DENSITIES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, s.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(str(s.phase == SOLID ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(s.uid, P::DENSITY, s.phase));
    EXPECT_EQ("", str(d.note));  // as stored
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(1e10, d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  }
  EXPECT_EQ("7.74000000E-01", str(run().at(TRIBUTYLAMINE, P::DENSITY, SOLID).getEquation(0)));
}

// The surface tensions of the 1972 review, by its method but for
// triethylamine's and diphenylamine's; the conductivities of the 2021
// handbook, tributylamine's carried from 25 C to 20 C; diphenylamine's melt
// viscosity of the compound's database page.
TEST(OrganicsHydrocarbonsP064_Amines, TheReferencesNameTheirSources) {
  struct Tension {
    long uid;
    double lo, hi;
    bool method;
  };
  const Tension TENSIONS[] = {{N_BUTYLAMINE, 288, 333.16, true},   {SEC_BUTYLAMINE, 293, 313.16, true},
                              {ISOBUTYLAMINE, 293, 333.16, true},  {TERT_BUTYLAMINE, 288, 313.16, true},
                              {TRIETHYLAMINE, 273, 333.16, false}, {N_HEXYLAMINE, 288, 363.16, true},
                              {DIPHENYLAMINE, 333, 473.16, false}, {TRIBUTYLAMINE, 293, 363.16, true}};
  for (const Tension& t : TENSIONS) {
    SCOPED_TRACE(t.uid);
    const BlockOfData& d = run().at(t.uid, P::SURFACE_TENSION, LIQUID);
    expectBreakpoints(d, {t.lo, t.hi});
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(t.uid, P::SURFACE_TENSION, LIQUID));
    EXPECT_EQ(t.method ? str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD) : "", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(d.getReference()));
  }
  const std::string handbook = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  const BlockOfData& k4 = run().at(TRIETHYLAMINE, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectBreakpoints(k4, {248, 323.16});
  EXPECT_EQ("", str(k4.getNote()));
  EXPECT_EQ(handbook, str(k4.getReference()));
  const BlockOfData& k10 = run().at(TRIBUTYLAMINE, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectBreakpoints(k10, {248, 373.16});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(k10.getNote()));
  EXPECT_EQ(handbook, str(k10.getReference()));
  const BlockOfData& melt = run().at(DIPHENYLAMINE, P::VISCOSITY, LIQUID);
  expectBreakpoints(melt, {327, 350});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
  EXPECT_EQ(p060::databasePage("8586"), str(melt.getReference()));
  EXPECT_EQ("", str(melt.getNote()));
  EXPECT_EQ(nullptr, run().find(DIPHENYLAMINE, P::VISCOSITY, LIQUID, 0));
  // Every set but the 1992 ones carries version 990.
  for (int i = 0; i < RECORDS; ++i) {
    const Material& m = run().record(i);
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      const std::string ref = str(d.getReference());
      const bool paper = ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992) ||
                         ref == str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1992);
      EXPECT_EQ(paper ? "982" : "990", str(d.getAddEditHistoryVersionStr()))
          << m.getUniqueID() << "|" << p << "|" << phase << "|" << o;
    });
  }
}

}  // namespace
