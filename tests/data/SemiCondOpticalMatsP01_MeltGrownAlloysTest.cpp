// zDefineSemiCondOpticalMatsP01: the melt-grown InAsP and InGaAs alloys'
// transmission and index curves, ZnAs2's density and conductivities, the
// separator, the iron-arsenide superconductors' resistivity and
// conductivity twins, and undoped GaAs with three GaAlAs films.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThesis.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& alloys() {
  static const Mats run(1, 1, 40, 18);
  return run;
}

const long INASP19 = 18740, INGAAS25 = 18741, INGAAS18 = 18742, INGAAS7 = 18743, ZNAS2 = 2520, BAKFEAS = 14631,
           GAALAS = 2476;
// The LaFe2As2 compounds in append order.
const long LA_COMPOUNDS[] = {14628, 14629, 14630, 14626, 14627};
// The thesis's records, InAsP then InGaAs.
const long THESIS[] = {18740, 18744, 18745, 18746, 18747, 18748, 18741, 18742, 18743};

TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  const char* SC = "superconducting superconductor";
  // clang-format off
  expectRecords(alloys(), {
      {{18740, "CC(InAs0.81P0.19)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.19}, {14, 0.19}}}, 10, 0},
      {{18744, "CC(InAs0.66P0.34)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.34}, {14, 0.34}}}, 1, 0},
      {{18745, "CC(InAs0.56P0.44)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.44}, {14, 0.44}}}, 1, 0},
      {{18746, "CC(InAs0.46P0.54)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.54}, {14, 0.54}}}, 1, 0},
      {{18747, "CC(InAs0.41P0.59)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.59}, {14, 0.59}}}, 1, 0},
      {{18748, "CC(InAs0.34P0.66)CC", "", "InAsP", "In As P", C::AT, {{48, 1}, {32, 1 - 0.66}, {14, 0.66}}}, 1, 0},
      {{18741, "CC(In0.75Ga0.25As)CC", "", "InGaAs", "In Ga As", C::AT, {{48, 0.75}, {30, 1 - 0.75}, {32, 1}}}, 11, 0},
      {{18742, "CC(In0.82Ga0.18As)CC", "", "InGaAs", "In Ga As", C::AT, {{48, 0.821}, {30, 1 - 0.821}, {32, 1}}}, 10, 0},
      {{18743, "CC(In0.926Ga0.073As)CC", "", "InGaAs", "In Ga As", C::AT, {{48, 0.926}, {30, 1 - 0.926}, {32, 1}}}, 3, 0},
      {{2520, "CC(ZnAs2)CC", "", "", "Zn As", C::WITH_MW, {{29, 1}, {32, 2}}}, 4, 1},
      {{-1, "-----", "", "", "", C::LITERAL, {}}, 0, 0},
      {{14631, "CC(Ba0.68K0.32Fe2As2)CC", "", SC, "Ba K Fe As", C::AT, {{55, 0.68}, {18, 0.32}, {25, 2}, {32, 2}}}, 2, 0},
      {{2476, "CC(Ga1-xAlxAs)CC", "", "", "Ga Al As", C::WITH_MW, {{30, 1}, {32, 1}}}, 23, 0},
      {{14628, "CC(La0.95Ba0.05Fe1.9Pt0.1As2)CC", "", SC, "La Pt Fe As", C::AT, {{56, 0.95}, {55, 0.05}, {25, 1.9}, {77, 0.1}, {32, 2}}}, 2, 0},
      {{14629, "CC(La0.8Ba0.2Fe2As2)CC", "", SC, "La Ba Fe As", C::AT, {{56, 0.8}, {55, 0.2}, {25, 2}, {32, 2}}}, 2, 0},
      {{14630, "CC(La0.6Ba0.4Pt0.1Fe1.9As2)CC", "", SC, "La Ba Pt Fe As", C::AT, {{56, 0.6}, {55, 0.4}, {77, 0.1}, {25, 1.9}, {32, 2}}}, 2, 0},
      {{14626, "CC(LaFe2As2)CC", "", SC, "La Fe As", C::WITH_MW, {{56, 1}, {25, 2}, {32, 2}}}, 2, 0},
      {{14627, "CC(LaPt0.1Fe1.9As2)CC", "", SC, "La Pt Fe As", C::AT, {{56, 1}, {77, 0.1}, {25, 1.9}, {32, 2}}}, 2, 0},
  }, 78, 1);
  // clang-format on
}

// The thesis's alloys carry no molecular weight; ZnAs2, GaAs and LaFe2As2
// carry their formulas'.  The superconductors' notes name their transition,
// the LaFe2As2 compounds' their lattice; Ba0.68K0.32Fe2As2's also its Neel
// temperature.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, WeightsAndMaterialNotes) {
  const double* w = ElementTest::atomicWeights();
  for (long uid : THESIS) EXPECT_EQ(0.0, alloys().byId(uid).getMolecularWeight()) << uid;
  EXPECT_NEAR(w[29] + 2 * w[32], alloys().byId(ZNAS2).getMolecularWeight(), 0.01);
  EXPECT_NEAR(w[30] + w[32], alloys().byId(GAALAS).getMolecularWeight(), 0.01);
  EXPECT_NEAR(w[56] + 2 * w[25] + 2 * w[32], alloys().byId(14626).getMolecularWeight(), 0.01);
  EXPECT_NE(std::string::npos, str(alloys().byId(BAKFEAS).getMaterialNote()).find("Neel temperature"));
  const std::string lattice = "body-centered tetragonal, space group I4/mmm, superconducting transition near $$";
  for (long uid : LA_COMPOUNDS) EXPECT_EQ(0u, str(alloys().byId(uid).getMaterialNote()).find(lattice)) << uid;
  EXPECT_EQ(std::string::npos, str(alloys().byId(14628).getElementFamily()).find("Ba"));
  EXPECT_NE(std::string::npos, str(alloys().byId(14628).getComposition()).find("Ba"));
}

// Every set of the thesis's records cites the thesis with its version; the
// sets of the other records keep the default version.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, ThesisSetsCarryTheirVersion) {
  const std::string thesis = str(ReferencesThesis::MELT_GROWN_INGAAS_INASP_THESIS_2011);
  for (int i = 0; i < alloys().records(); ++i) {
    const Material& m = alloys().record(i);
    const bool fromThesis = i < 9;
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << " " << q << " " << r);
      if (fromThesis) {
        EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(thesis, str(d.getReference()));
      } else {
        EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      }
    });
  }
}

// One transmission sample of a record: its phase and label, its test
// temperatures by orientation (20 C written as TREF_20C_TRANSMISSION), and
// the note each carries: the scatter remark, the ripple remark or neither.
enum Remark { PLAIN, SCATTER, RIPPLES };
struct Sample {
  long uid;
  int phase;
  const char* label;
  std::vector<double> kelvin;
  std::vector<Remark> remarks;  // one per temperature
};

TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, TransmissionCurvesFollowTheirSamples) {
  const double rt = ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION;
  const std::string external = str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION);
  const std::string scatter = str(ReferencesThesis::MELT_GROWN_INGAAS_INASP_THESIS_2011_TRANSMISSION_SCATTER_NOTE);
  const Remark S = SCATTER;
  // clang-format off
  const std::vector<Sample> samples = {
      {18740, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}}, {18744, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}},
      {18745, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}}, {18746, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}},
      {18747, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}}, {18748, 0, "LL(1 mm)LL thick", {rt}, {PLAIN}},
      {INGAAS25, 0, "LL(1.653 mm)LL thick", {83, 100, 125, 150, 201, 250, 295, 300, 350, 400, 445},
       {S, S, S, S, S, S, RIPPLES, S, S, S, S}},
      {INGAAS18, 0, "LL(1.653 mm)LL thick", {83, 100, 125, 155, 200, 250, 300}, {S, S, S, S, S, S, PLAIN}},
      {INGAAS18, 1, "LL(1 mm)LL thick", {295}, {PLAIN}},
      {INGAAS7, 0, "LL(1.3 mm)LL thick", {295}, {PLAIN}},
  };
  // clang-format on
  int curves = 0;
  for (const Sample& s : samples) {
    EXPECT_EQ(s.label, alloys().phaseLabel(s.uid, P::TRANSMISSION_VS_WL, s.phase));
    for (size_t o = 0; o < s.kelvin.size(); ++o, ++curves) {
      SCOPED_TRACE(testing::Message() << s.uid << " " << s.phase << " " << o);
      const BlockOfData& d = alloys().at(s.uid, P::TRANSMISSION_VS_WL, s.phase, (int)o);
      const std::string label = s.kelvin[o] == rt
                                    ? str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) + external
                                    : "tested at $$" + std::to_string((int)s.kelvin[o]) + "K$$, " + external;
      EXPECT_EQ(label, alloys().orientationLabel(s.uid, P::TRANSMISSION_VS_WL, s.phase, (int)o));
      EXPECT_EQ(s.kelvin[o], d.getRefTemperatureK());
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, note.find(external));
      EXPECT_NE(std::string::npos, note.find("carrier concentration = "));
      EXPECT_EQ(s.remarks[o] == SCATTER, note.find(scatter) != std::string::npos);
      EXPECT_EQ(s.remarks[o] == RIPPLES, note.find("many small ripples") != std::string::npos);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    }
    EXPECT_EQ(nullptr, alloys().find(s.uid, P::TRANSMISSION_VS_WL, s.phase, (int)s.kelvin.size()));
  }
  EXPECT_EQ(26, curves);
  // The 1 mm samples' notes name their thickness; the quoted curve of
  // InAs0.81P0.19 runs from its edge to its plateau.
  for (int i = 0; i < 6; ++i)
    EXPECT_NE(std::string::npos,
              str(alloys().at(THESIS[i], P::TRANSMISSION_VS_WL, 0, 0).getNote()).find("LL(1 mm)LL thick samples"));
  const BlockOfData& edge = alloys().at(INASP19, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.0054, valueAt(edge, P::TRANSMISSION_VS_WL, 2460), 0.0005);
  EXPECT_NEAR(0.49, valueAt(edge, P::TRANSMISSION_VS_WL, 3500), 0.005);
}

// The sets of one thesis record name one carrier concentration and
// mobility: the first set's carrier label ends every other set's note or
// stands before its scatter remark.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, ThesisRecordsNameOneCarrierLabel) {
  const std::string scatter =
      ", " + str(ReferencesThesis::MELT_GROWN_INGAAS_INASP_THESIS_2011_TRANSMISSION_SCATTER_NOTE);
  auto carrier = [&](const BlockOfData& d) {
    std::string note = str(d.getNote());
    const size_t s = note.find(scatter);
    if (s != std::string::npos) note.erase(s);
    const size_t c = note.find("carrier concentration = ");
    return c == std::string::npos ? std::string() : note.substr(c);
  };
  for (long uid : THESIS) {
    const std::string first = carrier(alloys().at(uid, P::TRANSMISSION_VS_WL, 0, 0));
    EXPECT_NE(std::string::npos, first.find(", mobility = ")) << uid;
    int carrying = 0;
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const std::string c = carrier(d);
      if (c.empty()) return;  // the InGaAs indices name their accuracy instead
      EXPECT_EQ(first, c) << uid << " " << p << " " << q << " " << r;
      ++carrying;
    });
    EXPECT_EQ(uid == INASP19 ? 10 : uid == INGAAS25 ? 11 : uid == INGAAS18 ? 8 : 1, carrying) << uid;
  }
}

// InAs0.81P0.19's indices against wavelength at six temperatures and
// against temperature at three wavelengths agree where they meet: each
// line against temperature, at a curve's test temperature, gives that
// curve's index at the line's wavelength.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, IndicesAgainstWavelengthAndTemperatureMeet) {
  const double kelvin[] = {95, 125, 150, 200, 250, 295};
  const double nm[] = {3390, 4640, 10600};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& n = alloys().at(INASP19, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(kelvin[o], n.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string((int)kelvin[o]) + "K$$",
              alloys().orientationLabel(INASP19, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(3385.0, n.getTemperature(0));
    EXPECT_EQ(10600.0, n.getTemperature(2));
    for (int w = 0; w < 3; ++w) {
      const BlockOfData& t = alloys().at(INASP19, P::REFRACTIVE_INDEX_VS_T, 0, w);
      const double T = kelvin[o] < 293.15 ? kelvin[o] : 293.15;
      EXPECT_NEAR(valueAt(t, P::REFRACTIVE_INDEX_VS_T, T), valueAt(n, P::REFRACTIVE_INDEX_VS_WL, nm[w]), 0.003)
          << nm[w];
    }
  }
  EXPECT_EQ(nullptr, alloys().find(INASP19, P::REFRACTIVE_INDEX_VS_WL, 0, 6));
}

// The lines against temperature carry their wavelength as the extra value
// and in their label, at no reference temperature; InAs0.81P0.19's run
// from 95 K to 293.15 K, the InGaAs ones from 100 K to 295 K.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, IndicesAgainstTemperatureCarryTheirWavelength) {
  struct Case {
    long uid;
    std::vector<double> nm;
    double lo, hi;
  };
  const Case CASES[] = {{INASP19, {3390, 4640, 10600}, 95, 293.15},
                        {INGAAS18, {4600, 10600}, 100, 295},
                        {INGAAS7, {4600, 10600}, 100, 295}};
  for (const Case& c : CASES) {
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
              alloys().phaseLabel(c.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    for (size_t o = 0; o < c.nm.size(); ++o) {
      SCOPED_TRACE(testing::Message() << c.uid << " " << o);
      const BlockOfData& d = alloys().at(c.uid, P::REFRACTIVE_INDEX_VS_T, 0, (int)o);
      EXPECT_EQ(c.nm[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(c.nm[o])),
                alloys().orientationLabel(c.uid, P::REFRACTIVE_INDEX_VS_T, 0, (int)o));
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      EXPECT_EQ(c.lo, d.getTemperature(0));
      EXPECT_EQ(c.hi, d.getTemperature(1));
    }
    EXPECT_EQ(nullptr, alloys().find(c.uid, P::REFRACTIVE_INDEX_VS_T, 0, (int)c.nm.size()));
  }
  // The InGaAs lines share one note, the interpolation between their two
  // temperatures.
  EXPECT_EQ(str(alloys().at(INGAAS18, P::REFRACTIVE_INDEX_VS_T, 0, 0).getNote()),
            str(alloys().at(INGAAS7, P::REFRACTIVE_INDEX_VS_T, 0, 1).getNote()));
}

// ZnAs2: the monoclinic density is a single value; the polycrystal's
// conductivity is the average of the three axes'.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, ZincArsenidePolycrystalIsTheAverageOfTheAxes) {
  const BlockOfData& rho = alloys().at(ZNAS2, P::DENSITY, 0, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("monoclinic", alloys().orientationLabel(ZNAS2, P::DENSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(ZNAS2, P::THERMAL_CONDUCTIVITY, 0));
  const char* axes[] = {"[100]", "[001]", "[010]"};
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), alloys().orientationLabel(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, 0));
  const BlockOfData& poly = alloys().at(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, 0);
  for (int o = 1; o <= 3; ++o) {
    EXPECT_EQ(axes[o - 1], alloys().orientationLabel(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, o));
    const std::string note = str(alloys().at(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, o).getNote());
    EXPECT_EQ(0u, note.find(std::string("in the ") + axes[o - 1] + " direction, "));
    EXPECT_EQ(str(poly.getReference()), str(alloys().at(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, o).getReference()));
  }
  for (double T : {70.0, 100.0, 127.0, 200.0, 300.0}) {
    double sum = 0;
    for (int o = 1; o <= 3; ++o)
      sum += valueAt(alloys().at(ZNAS2, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T);
    EXPECT_NEAR(valueAt(poly, P::THERMAL_CONDUCTIVITY, T), sum / 3, 0.01 * sum / 3) << T;
  }
}

// The superconductors store each resistivity curve a second time as the
// conductivity; Ba0.68K0.32Fe2As2's resistivity note is empty.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, SuperconductorConductivitiesAreTheResistivities) {
  expectConductivityTwins(alloys(), BAKFEAS, 0, {-1});
  EXPECT_EQ("", str(alloys().at(BAKFEAS, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  const std::string note = str(alloys().at(LA_COMPOUNDS[0], P::ELECTRICAL_RESISTIVITY, 0).getNote());
  for (long uid : LA_COMPOUNDS) {
    expectConductivityTwins(alloys(), uid, 0, {-1});
    EXPECT_EQ(note, str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
    EXPECT_EQ(str(alloys().at(BAKFEAS, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()))
        << uid;
  }
}

// GaAs of the family's first class and the undoped GaAs of the GaAlAs
// record, loaded together.
const Mats& withGaAs() {
  static const Mats run(0, 1, 30, 23);
  return run;
}

// The undoped GaAs of the GaAlAs record holds the GaAs record's expansion,
// heat, melt and moduli sets, every phase-0 set labelled "undoped".
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, GalliumAluminiumArsenideHoldsTheGalliumArsenideSets) {
  const long GAAS = 2475;
  struct Set {
    int property, phase, orientation;
  };
  const Set SHARED[] = {{P::DL_L, 0, -1},
                        {P::CTE, 0, -1},
                        {P::MTE, 0, -1},
                        {P::HEAT_CAPACITY, 0, -1},
                        {P::SPECIFIC_HEAT, 0, -1},
                        {P::SURFACE_TENSION, 1, -1},
                        {P::ELASTIC_MODULUS, 0, 0},
                        {P::ELASTIC_MODULUS, 0, 1},
                        {P::ELASTIC_MODULUS, 0, 2},
                        {P::SHEAR_MODULUS, 0, 0}};
  for (const Set& x : SHARED) {
    SCOPED_TRACE(testing::Message() << x.property << " " << x.phase << " " << x.orientation);
    const BlockOfData& a = withGaAs().at(GAAS, x.property, x.phase, x.orientation);
    const BlockOfData& b = withGaAs().at(GAALAS, x.property, x.phase, x.orientation);
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.getNote()), str(b.getNote()));
    EXPECT_EQ(str(a.getReference()), str(b.getReference()));
    EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), withGaAs().phaseLabel(GAALAS, P::SURFACE_TENSION, 1));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT,
                P::THERMAL_DIFFUSIVITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::HEMI_TOTAL_EMISSIVITY})
    EXPECT_EQ("undoped", withGaAs().phaseLabel(GAALAS, p, 0)) << p;
  EXPECT_EQ(0.0, withGaAs().byId(GAALAS).getTmp());
  // The density and conductivity are the GaAlAs record's own.
  EXPECT_NE(str(withGaAs().at(GAAS, P::DENSITY, 0).getEquation(1)),
            str(withGaAs().at(GAALAS, P::DENSITY, 0).getEquation(1)));
  EXPECT_EQ(str(withGaAs().at(GAAS, P::DENSITY, 0).getEquation(0)),
            str(withGaAs().at(GAALAS, P::DENSITY, 0).getEquation(0)));
}

// The three films: their phase labels, compositions (gallium listed first
// in the x = 0.17 film only), the growth note and the 2004 article, and
// their expansion from 0 K to 300 K, the coefficient zero below 5 K.
TEST(SemiCondOpticalMatsP01_MeltGrownAlloys, GalliumAluminiumArsenideFilms) {
  struct Film {
    const char* label;
    std::vector<HighEntropyAlloysTest::Amount> amounts;
    double knee;  // the coefficient's third breakpoint
  };
  const Film FILMS[] = {{"x = 0.17, CC(Ga0.83Al0.17As)CC", {{30, 0.83}, {12, 0.17}, {32, 1}}, 64},
                        {"x = 0.3, CC(Ga0.7Al0.3As)CC", {{12, 0.3}, {30, 0.7}, {32, 1}}, 55},
                        {"x = 0.4, CC(Ga0.6Al0.4As)CC", {{12, 0.4}, {30, 0.6}, {32, 1}}, 54}};
  const BlockOfData& first = alloys().at(GAALAS, P::CTE, 1);
  EXPECT_NE(std::string::npos, str(first.getNote()).find("MBE"));
  for (int phase = 1; phase <= 3; ++phase) {
    const Film& f = FILMS[phase - 1];
    SCOPED_TRACE(phase);
    const std::string compo = HighEntropyAlloysTest::compositionOf(f.amounts);
    for (int p : {P::CTE, P::DL_L, P::MTE}) {
      const BlockOfData& d = alloys().at(GAALAS, p, phase);
      EXPECT_EQ(f.label, alloys().phaseLabel(GAALAS, p, phase)) << p;
      EXPECT_EQ(compo, str(d.getComposition())) << p;
      EXPECT_EQ(str(first.getNote()), str(d.getNote())) << p;
      EXPECT_EQ(str(first.getReference()), str(d.getReference())) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(0.0, d.getTemperature(0)) << p;
      EXPECT_EQ(300.0, d.getTemperature(d.getNumOfEqu())) << p;
    }
    const BlockOfData& cte = alloys().at(GAALAS, P::CTE, phase);
    ASSERT_EQ(4, cte.getNumOfEqu());
    EXPECT_EQ(f.knee, cte.getTemperature(3));
    EXPECT_EQ(0.0, valueAt(cte, P::CTE, 3));
    EXPECT_NEAR(0.0, valueAt(alloys().at(GAALAS, P::DL_L, phase), P::DL_L, 293), 1e-7);
  }
  EXPECT_EQ(nullptr, alloys().find(GAALAS, P::CTE, 4));
}

}  // namespace
