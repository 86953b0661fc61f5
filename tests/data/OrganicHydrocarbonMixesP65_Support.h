// The refrigerant mixtures (zDefineOrganicHydrocarbonMixesP65 and P66): each
// class loaded alone, the records' unique IDs, the isobars of each record
// with their pressures, breakpoints and degrees, and the checks the isobar
// families share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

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
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[part];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(part, part), 200, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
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
}  // namespace OrganicHydrocarbonMixesTest
