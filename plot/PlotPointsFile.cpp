// The points file of the single-curve plot.
#include "plot/PlotPointsFile.h"

#include "base/AtomicFileWriter.h"

FXString PlotPointsFile::text(const FXArray<double>& x, const FXArray<double>& y) {
  FXString out;
  const FXint n = x.no() < y.no() ? x.no() : y.no();
  FXString line;
  for (FXint i = 0; i < n; ++i) {
    // The 6 fills the '*' precision, so both columns get six decimals: 1.5 and 20 become
    // 1.500000e+00, a tab and 2.000000e+01.
    line.format("%.6le\t%.*le\n", x[i], 6, y[i]);
    out.append(line);
  }
  return out;
}

bool PlotPointsFile::namesAFile(const FXString& path) {
  // FXString's trim() changes the string it is called on, hence the copy of the constant path.
  FXString trimmed(path);
  const FXString name = FXPath::title(trimmed.trim());
  return !name.empty() && name != ".txt";
}

bool PlotPointsFile::write(const FXString& path, const FXArray<double>& x, const FXArray<double>& y,
                           int* errorNumber) {
  return AtomicFileWriter::writeFile(path, text(x, y), AtomicFileWriter::KEEP_MODE, errorNumber);
}
