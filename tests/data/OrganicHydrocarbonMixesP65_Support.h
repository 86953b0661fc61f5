// The refrigerant mixtures (zDefineOrganicHydrocarbonMixesP65 and P66): each
// class loaded alone, the records' unique IDs, the isobars of each record
// with their pressures, breakpoints and degrees, and the checks the isobar
// families share; the soybean-oil blends (P67 to P70): their records,
// compositions and the layout of their curves.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicHydrocarbonMixesTest {
namespace Refrigerants {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

constexpr int PART = 65;
constexpr int RECORDS = 5;

/// R-134a with R-227ea, R-410A and R-449A; R-507A and R-514A of the next
/// class.
constexpr long R134A_R227EA = 18578;
constexpr long R410A = 17991;
constexpr long R449A = 16285;
constexpr long R507A = 17990;
constexpr long R514A = 17988;

/// The class loaded alone at index 40; the next one likewise.
inline const Mixtures& run() { return classRun(PART, 40, RECORDS); }
inline const Mixtures& nextRun() { return classRun(PART + 1, 40, 2); }

/// The handbook run of one class of the line (room for 200 records),
/// records looked up by unique ID.
inline const HandbookCheck::Family& handbook(int part = PART) {
  return classHandbook(part);
}

/// The label of an isobar at the pressure text p.
inline std::string pressureLabel(const std::string& p) {
  return str(UserLabels::getPressureMeasuredAtLabel(p.c_str()));
}

/// The degree of an equation text: the power of its first term.
inline int degreeOf(const FXString& text) {
  const std::string s = str(text);
  const size_t x = s.find('x');
  if (x == std::string::npos || x > s.find(' ')) return 0;
  return x + 1 < s.size() && std::isdigit((unsigned char)s[x + 1]) ? std::stoi(s.substr(x + 1)) : 1;
}

/// One isobar: its pressure text, breakpoints (K) and degrees segment by
/// segment (none: the source's own texts, not counted).
struct Isobar {
  std::string pressure;
  std::vector<double> x;
  std::vector<int> degrees;
};

/// What every isobar of one family shares: the record, property, phase and
/// its label, the reference, version code and equation type, and the note
/// of orientation o.
struct IsobarFamily {
  long uid;
  int property;
  int phase;
  std::string phaseLabel;
  std::string reference;
  std::string version;
  EquationTypeEnums::EquationFitTypes type;
  std::function<std::string(int)> note;
};

/// Expects orientation o of a family of a class run to be the isobar at the
/// pressure text p: its label, identifier, note, reference, version code,
/// equation type and no reference temperature.
inline void expectIsobarIdentity(const Mixtures& run, const IsobarFamily& f, int o, const std::string& p) {
  const BlockOfData& d = run.at(f.uid, f.property, f.phase, o);
  EXPECT_EQ(pressureLabel(p), run.orientationLabel(f.uid, f.property, f.phase, o));
  EXPECT_EQ(std::to_string(f.uid) + "|" + std::to_string(f.property) + "|" + std::to_string(f.phase) + "|" +
                std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(f.note(o), str(d.getNote()));
  EXPECT_EQ(f.reference, str(d.getReference()));
  EXPECT_EQ(f.version, str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(f.type, d.getEquationType());
  EXPECT_EQ(0, d.getRefTemperatureK());
}

/// Expects the isobars of a family of a class run at orientations 0 on, in
/// the order of `isobars` and no more: each under its pressure label and
/// identifier, with its note, breakpoints, degrees (unless none are given),
/// reference, version code, equation type and no reference temperature.
inline void expectIsobars(const Mixtures& run, const IsobarFamily& f, const std::vector<Isobar>& isobars) {
  const Material& m = run.byId(f.uid);
  EXPECT_EQ(f.phaseLabel, run.phaseLabel(f.uid, f.property, f.phase));
  for (int o = 0; o < (int)isobars.size(); ++o) {
    SCOPED_TRACE(testing::Message() << f.uid << " property " << f.property << " orientation " << o);
    const Isobar& b = isobars[o];
    const BlockOfData& d = run.at(f.uid, f.property, f.phase, o);
    expectIsobarIdentity(run, f, o, b.pressure);
    ASSERT_EQ((int)b.x.size() - 1, d.getNumOfEqu());
    for (int i = 0; i <= d.getNumOfEqu(); ++i) EXPECT_DOUBLE_EQ(b.x[i], d.getTemperature(i)) << i;
    if (b.degrees.empty()) continue;
    for (int i = 0; i < d.getNumOfEqu(); ++i) EXPECT_EQ(b.degrees[i], degreeOf(d.getEquation(i))) << i;
  }
  EXPECT_EQ(nullptr, DataTest::orientation(m, f.property, f.phase, (int)isobars.size()));
}

/// Expects the isobars of a family of a class run, from orientation `first`
/// on, to rise (direction +1) or fall (-1) from one pressure to the next at
/// every temperature T of `temperatures` that both isobars cover.
inline void expectOrderedByPressure(const Mixtures& run, long uid, int property, int phase, int isobars, int direction,
                                    const std::vector<double>& temperatures, int first = 0) {
  for (int o = first + 1; o < isobars; ++o) {
    const BlockOfData& lo = run.at(uid, property, phase, o - 1);
    const BlockOfData& hi = run.at(uid, property, phase, o);
    for (double T : temperatures) {
      if (T < hi.getTemperature(0) || T < lo.getTemperature(0) || T > hi.getTemperature(hi.getNumOfEqu()) ||
          T > lo.getTemperature(lo.getNumOfEqu()))
        continue;
      EXPECT_GT(direction * (valueAt(hi, property, T) - valueAt(lo, property, T)), 0)
          << uid << " property " << property << " orientation " << o << " at " << T;
    }
  }
}

/// The number of data sets of a record, and of those its single values.
inline int singleValues(const Material& m) {
  int n = 0;
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { n += d.isSinglePointData() ? 1 : 0; });
  return n;
}

}  // namespace Refrigerants

// The soybean-oil blends of the 2006 article (classes
// zDefineOrganicHydrocarbonMixesP67 to P70): one record per alcohol, one
// orientation per composition with up to five curves.
namespace SoybeanBlends {

using Refrigerants::str;
using Refrigerants::valueAt;
using P = DefinePropNames;

constexpr int LIQUID = 1;
constexpr double SODIUM_D_NM = 589.26;

/// The curves a composition carries.
enum class Sets { FIVE, DENSITY_AND_EXPANSION, REFRACTIVE_INDEX };

/// One composition: the alcohol's mole fraction, its curves and the lower
/// breakpoints of its density-like curves and of its refractive index.
struct Composition {
  double x;
  Sets sets = Sets::FIVE;
  double low = 283, riLow = 288;
};

/// One blend record: its class and place in the class, unique ID, the
/// alcohol as the names write it with its CAS and EC numbers, its molar
/// mass (g/mol), density (g/cm^3) and refractive index at 20 C, and its
/// compositions.
struct Blend {
  int part;
  int position;
  long uid;
  std::string alcohol;
  std::string cas, ec;
  double molarMass, density20, refractiveIndex20;
  std::vector<Composition> compositions;
};

/// Soybean oil at 20 C: the article's oil taken as 873 g/mol, 0.9188 g/cm^3
/// and refractive index 1.4743.
constexpr double OIL_MOLAR_MASS = 873, OIL_DENSITY_20 = 0.9188, OIL_REFRACTIVE_INDEX_20 = 1.4743;

/// The five blends, their alcohols' handbook values at 20 C.
inline Blend methanol() {
  return {67, 1, 17288, "methanol", "67-56-1", "200-659-6", 32.042, 0.7914, 1.3284,
          {{0.0430}, {0.0864}, {0.1538}, {0.1878}, {0.2338}, {0.3071}, {0.3528}, {0.4033}, {0.4386}, {0.5018},
           {0.5480, Sets::FIVE, 285, 288}, {0.9338, Sets::REFRACTIVE_INDEX, 283, 288},
           {0.9638, Sets::REFRACTIVE_INDEX, 283, 288}}};
}
inline Blend ethanol() {
  return {67, 2, 17289, "ethanol", "64-17-5", "200-578-6", 46.069, 0.7893, 1.3611,
          {{0.0364}, {0.1054}, {0.1530}, {0.2127}, {0.2557}, {0.3043}, {0.3424}, {0.4161}, {0.4435}, {0.5108},
           {0.5551}, {0.6107}, {0.6466}, {0.7141, Sets::FIVE, 288, 288}}};
}
inline Blend propanol1() {
  return {68, 0, 17290, "1-propanol", "71-23-8", "200-746-9", 60.096, 0.8034, 1.385,
          {{0.0379}, {0.1000}, {0.1417}, {0.1998}, {0.2452}, {0.3245}, {0.3595}, {0.3959}, {0.4480}, {0.5048},
           {0.5624}, {0.5928}, {0.6531}, {0.7027}, {0.7477}, {0.8019}, {0.8721},
           {0.9338, Sets::DENSITY_AND_EXPANSION, 283, 288}, {0.9638, Sets::DENSITY_AND_EXPANSION, 283, 288}}};
}
inline Blend propanol2() {
  return {69, 0, 17291, "2-propanol", "67-63-0", "200-661-7", 60.096, 0.7855, 1.3776,
          {{0.0406}, {0.1002}, {0.1490}, {0.1941}, {0.2498}, {0.2939}, {0.3719}, {0.4009}, {0.4519}, {0.4988},
           {0.5448}, {0.6044}, {0.6488}, {0.7056}, {0.7506}, {0.7987}, {0.8502, Sets::FIVE, 293, 293}}};
}
inline Blend butanol1() {
  return {70, 0, 17292, "1-butanol", "71-36-3", "200-751-6", 74.123, 0.8098, 1.3993,
          {{0.0459}, {0.0869}, {0.1473}, {0.1983}, {0.2446}, {0.3047}, {0.3475}, {0.3959}, {0.4492}, {0.4898},
           {0.5446}, {0.6055}, {0.6429}, {0.6981}, {0.7503}, {0.7993}, {0.8512}, {0.9001}, {0.9631}}};
}

/// The class of a blend loaded alone at index 40 (the methanol class
/// appends a separator and two records).
inline const Mixtures& runOf(const Blend& b) { return classRun(b.part, 40, b.part == 67 ? 3 : 1); }

/// The label and composition text of a composition, printed from the two
/// mole percentages the alcohol's mole fraction gives.
inline std::string blendLabel(const Blend& b, double x) {
  char s[128];
  std::snprintf(s, sizeof s, "%.1f %s, %.1f soybean oil (mol %%)", 100 * x, b.alcohol.c_str(), 100 * (1 - x));
  return s;
}
inline std::string blendCompositionText(const Blend& b, double x) {
  char s[128];
  std::snprintf(s, sizeof s, "%.2f %s, %.2f soybean oil (mol %%) (", 100 * x, b.alcohol.c_str(), 100 * (1 - x));
  return s + str(ReferencesInternationalJournalOfThermophysics::SOYBEAN_OIL_ALCOHOLS_IJTP_2006_SOYBEAN_COMPO) + ")";
}

/// Expects the record's identity: name, family, CAS and EC numbers with
/// soybean oil's, the oil's molar-mass note and nothing else; and its
/// data sets, the curves of its compositions and no more.
inline void expectBlendRecord(const Blend& b) {
  const Material& m = runOf(b).record(b.position);
  EXPECT_EQ(b.uid, m.getUniqueID());
  EXPECT_EQ(b.alcohol + " + soybean oil blends", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(b.cas + " / 8001-22-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(b.ec + " / 232-274-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("soybean estimated MW = 873 g/mol", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(0, m.getTmp());
  int sets = 0;
  for (const Composition& c : b.compositions) sets += c.sets == Sets::FIVE ? 5 : c.sets == Sets::REFRACTIVE_INDEX ? 1 : 4;
  EXPECT_EQ(sets, DataTest::countDataSets(m));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(nullptr, DataTest::orientation(m, p, LIQUID, (int)b.compositions.size())) << p;
}

/// Expects every composition's curves, and only those: its label and
/// composition text, phase labels, notes, the article as the one
/// reference, reference temperatures, one segment from its lower
/// breakpoint to 298.16 K, the polynomial form, the wavelength of the
/// refractive index and version 982.
inline void expectBlendLayout(const Blend& b) {
  const Mixtures& run = runOf(b);
  const std::string ref = str(ReferencesInternationalJournalOfThermophysics::SOYBEAN_OIL_ALCOHOLS_IJTP_2006);
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", vibrating tube analyzer";
  const int props[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::REFRACTIVE_INDEX_VS_T};
  for (int o = 0; o < (int)b.compositions.size(); ++o) {
    const Composition& c = b.compositions[o];
    for (int p : props) {
      SCOPED_TRACE(testing::Message() << b.uid << " orientation " << o << " property " << p);
      const bool ri = p == P::REFRACTIVE_INDEX_VS_T;
      const bool present = c.sets == Sets::FIVE || (ri == (c.sets == Sets::REFRACTIVE_INDEX));
      const BlockOfData* d = run.find(b.uid, p, LIQUID, o);
      ASSERT_EQ(present, d != nullptr);
      if (!d) continue;
      EXPECT_EQ(std::to_string(b.uid) + "|" + std::to_string(p) + "|1|" + std::to_string(o),
                str(d->getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(blendLabel(b, c.x), run.orientationLabel(b.uid, p, LIQUID, o));
      EXPECT_EQ(blendCompositionText(b, c.x), str(d->getComposition()));
      EXPECT_EQ(ri ? "liquid, measured at 589.3 nm" : "liquid", run.phaseLabel(b.uid, p, LIQUID));
      EXPECT_EQ(p == P::DENSITY ? std::string("vibrating tube analyzer")
                : ri            ? std::string("measured in unknown ambient, refractometer")
                                : derived,
                str(d->getNote()));
      EXPECT_EQ(ref, str(d->getReference()));
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d->getRefTemperatureK());
      ASSERT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(ri ? c.riLow : c.low, d->getTemperature(0));
      EXPECT_EQ(298.16, d->getTemperature(1));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d->getEquationType());
      EXPECT_EQ(ri ? SODIUM_D_NM : 1e10, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("982", str(d->getAddEditHistoryVersionStr()));
    }
  }
}

/// Expects each composition's expansion to follow its density: dL/L zero
/// at 293 K and (rho(293 K)/rho(T))^(1/3) - 1, the CTE its slope, the MTE
/// dL/L over (T - 293 K).
inline void expectBlendExpansion(const Blend& b) {
  const Mixtures& run = runOf(b);
  for (int o = 0; o < (int)b.compositions.size(); ++o) {
    if (b.compositions[o].sets == Sets::REFRACTIVE_INDEX) continue;
    SCOPED_TRACE(testing::Message() << b.uid << " orientation " << o);
    const BlockOfData& rho = run.at(b.uid, P::DENSITY, LIQUID, o);
    const BlockOfData& dll = run.at(b.uid, P::DL_L, LIQUID, o);
    const BlockOfData& cte = run.at(b.uid, P::CTE, LIQUID, o);
    const BlockOfData& mte = run.at(b.uid, P::MTE, LIQUID, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-10);
    const double rho293 = valueAt(rho, P::DENSITY, 293);
    for (double T = rho.getTemperature(0); T <= 298.16; T += 1.5) {
      EXPECT_NEAR(std::cbrt(rho293 / valueAt(rho, P::DENSITY, T)) - 1, valueAt(dll, P::DL_L, T), 1e-6) << T;
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-9) << T;
      if (std::fabs(T - 293) > 0.5) {
        EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-8) << T;
      }
    }
  }
}

/// Expects each composition at 20 C (the richest at their lowest
/// temperature, where they start above it) to lie between the alcohol and
/// the oil: its density within `excess` (relative) of the two liquids'
/// ideal mixture at its weight fraction, its refractive index between
/// theirs; and, from one composition to the next, lighter and of lower
/// refractive index as the alcohol grows.
inline void expectBlendsBetweenOilAndAlcohol(const Blend& b, double excess = 0.002) {
  const Mixtures& run = runOf(b);
  double lastRho = 10, lastN = 10;
  for (int o = 0; o < (int)b.compositions.size(); ++o) {
    SCOPED_TRACE(testing::Message() << b.uid << " orientation " << o);
    const Composition& c = b.compositions[o];
    if (c.sets != Sets::REFRACTIVE_INDEX && c.low <= 293.15) {
      const double rho = valueAt(run.at(b.uid, P::DENSITY, LIQUID, o), P::DENSITY, 293.15);
      const double w = c.x * b.molarMass / (c.x * b.molarMass + (1 - c.x) * OIL_MOLAR_MASS);
      EXPECT_NEAR(1 / (w / b.density20 + (1 - w) / OIL_DENSITY_20), rho, excess * rho);
      EXPECT_LT(rho, lastRho);
      lastRho = rho;
    }
    if (c.sets != Sets::DENSITY_AND_EXPANSION && c.riLow <= 293.15) {
      const double n = valueAt(run.at(b.uid, P::REFRACTIVE_INDEX_VS_T, LIQUID, o), P::REFRACTIVE_INDEX_VS_T, 293.15);
      EXPECT_GT(n, b.refractiveIndex20);
      EXPECT_LT(n, OIL_REFRACTIVE_INDEX_20 + 0.001);
      EXPECT_LT(n, lastN + 0.001);
      lastN = n;
    }
  }
}

}  // namespace SoybeanBlends
}  // namespace OrganicHydrocarbonMixesTest
