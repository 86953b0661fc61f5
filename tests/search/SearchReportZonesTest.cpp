// Search/Report shows the data sheet's value at every temperature, break
// points included: both give a zone's upper break point and what lies just
// above it, within the numeric engine's tolerance (GetNumericData), to the
// lower zone, so a temperature typed in C or F that lands a hair above a
// break reads the same in both windows.  Checked over every break point of
// a sample of the database's curves, at the break and 0.0005 K to each
// side, typed in C and in F, for a built-in record (read from the compiled
// record index) and for a copy of it (read from its data tree).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "model/DataSetOrder.h"
#include "data/RecordIndex.h"
#include "numeric/GetNumericData.h"
#include "search/SearchReportEngine.h"
#include "support/DataTestSupport.h"

namespace {

const MaterialDatabase& db() { return DataTest::wholeDatabase(); }

// The value the data sheet shows for the data set "at T =" a temperature.
std::string sheetValue(int property, const BlockOfData& d, double kelvin) {
  MaterialDataFormOptions form;
  form.iMaterialProperty = property;
  form.equationOutputFormat = UserOptionsEnums::DATA_FORMAT;
  const int n = d.numOfEqu;
  std::vector<FXString> equations;
  std::vector<double> bounds;
  for (int i = 0; i < n; ++i) equations.push_back(d.getEquation(i));
  for (int i = 0; i <= n; ++i) bounds.push_back(d.getTemperature(i));
  GetNumericData engine(OutputOptions(), IterationOptions(), form, equations.data(), bounds.data(), d.refTemperatureK, n,
                        d.equationType, false, true, kelvin, d.isSinglePointData(), "", false, false, 0.33, false);
  FXString text;
  engine.getResults(&text);
  return text.text();
}

// The one value Search/Report lists for material `index` of `materials`,
// asked for at a temperature typed in `unit` (and the wavelength of a
// refractive index); "" when it lists none.
std::string reportValue(const FXArray<Material>& materials, long index, int property, int unit, const FXString& typed,
                        double wavelength) {
  SearchReportQuery q;
  q.temperatureUnit = unit;
  q.temperature = typed;
  q.temperatureRange = "10";
  q.wavelength = FXString().format("%.17g", wavelength);
  q.wavelengthRange = "1";
  q.numDecimalsText = "6";
  SearchReportQuery::Included p;
  p.id = property;
  q.standard.push_back(p);
  q.ranges.push_back({index, index});
  UnitsDefinitions units;
  units.setAllUnits();
  int unitIndex[54] = {};
  SearchReportOptions options;
  const SearchReportEngine::Table t = SearchReportEngine::run(q, materials, units, unitIndex, &options);
  return t.rowCount() == 1 ? t.cell(0, 1).text() : "";
}

struct Sampled {
  long index;
  int property;
};

// Every 150th curve of a temperature-dependent property that is its
// material's only set of that property.
std::vector<Sampled> sample() {
  std::vector<Sampled> out;
  long seen = 0;
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const RecordIndex::Record r = RecordIndex::of(db().materials[(FXint)i]);
    if (!r || !r.setsIndexed()) continue;
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      if (!DefinePropNames::isPropTemperatureDependent(p)) continue;
      const RecordIndex::Sets sets = r.sets(p);
      if (sets.size() != 1 || sets[0].isSingleValue()) continue;
      if (seen++ % 150 == 0) out.push_back({i, p});
    }
  }
  return out;
}

TEST(SearchReportZones, SearchReportShowsTheSheetsValueAtAndAroundEveryBreakPoint) {
  const std::vector<Sampled> sampled = sample();
  ASSERT_GT(sampled.size(), 100u);
  FXArray<Material> copies((FXint)sampled.size());
  long checks = 0, aboveInnerBreaks = 0;
  for (std::size_t k = 0; k < sampled.size(); ++k) {
    const Material& m = db().materials[(FXint)sampled[k].index];
    const int property = sampled[k].property;
    copies[(FXint)k] = m;
    ASSERT_EQ(copies[(FXint)k].getCompiledRecord(), -1);
    const BlockOfData* d = nullptr;
    DataSetOrder::walk(m, property, [&](const DataSetOrder::Level& l) {
      d = l.dataSet();
      return false;
    });
    ASSERT_NE(d, nullptr);
    for (int b = 0; b <= d->numOfEqu; ++b)
      for (double offset : {-0.0005, 0.0, 0.0005})
        for (int unit : {UnitsNamesEnums::CELSIUS, UnitsNamesEnums::FAHRENHEIT}) {
          const double wanted = d->getTemperature(b) + offset;
          // Search/Report asks for a temperature above absolute zero.
          if (wanted <= 0) continue;
          const FXString typed = FXString().format("%.6f", TempConversion::getUserTemp(unit, wanted));
          const double kelvin = TempConversion::getTempK(unit, FoxCompat::toDouble(typed));
          const std::string sheet = sheetValue(property, *d, kelvin);
          SCOPED_TRACE(std::string(m.getFullNamePlainText().text()) + ", property " + std::to_string(property) +
                       ", break " + std::to_string(b) + ", typed " + typed.text() + (unit == 1 ? " C" : " F"));
          ASSERT_FALSE(sheet.empty());
          const double wavelength = d->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz;
          EXPECT_EQ(reportValue(db().materials, sampled[k].index, property, unit, typed, wavelength), sheet);
          EXPECT_EQ(reportValue(copies, (long)k, property, unit, typed, wavelength), sheet);
          ++checks;
          aboveInnerBreaks += offset > 0 && b > 0 && b < d->numOfEqu;
        }
  }
  EXPECT_GT(aboveInnerBreaks, 200);
  std::printf("%ld temperatures over %zu data sets, each from the index and from the tree\n", checks, sampled.size());
}

}  // namespace
