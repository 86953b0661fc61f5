// Sample points spaced evenly on a logarithmic scale.
#include "utilities/Utilities_voru.h"

#include <cmath>

void Utilities_voru::getIterationsForLog(int pointsPerDecade, int minPoints, double low,
                                         double high, int* numPoints, double* logStep) {
  const double decadesSpanned = low > 0.0 ? std::log10(high) - std::log10(low) : std::log10(high);
  int decades = 1;
  // A high end of zero or below has no finite logarithm and leaves one decade. From 2 to 500 spans
  // 2.4 decades, rounded up to 3, so 10 points per decade give 30 points.
  if (std::isfinite(decadesSpanned)) {
    const double up = std::ceil(decadesSpanned);
    decades = up < 1.0 ? 1 : (up > 1.0e6 ? 1000000 : (int)up);
  }
  const int perDecade = (pointsPerDecade >= 1 && pointsPerDecade <= 100) ? pointsPerDecade : 10;
  int n = decades * perDecade;
  if (n < minPoints) n = minPoints;
  *numPoints = n;

  // The n points enclose n - 1 steps, hence the division below.
  const double logSpan = low > 0.0 ? std::log(high) - std::log(low) : std::log(high);
  *logStep = (n > 1 && std::isfinite(logSpan)) ? logSpan / (n - 1) : 0.0;
}

void Utilities_voru::getIterations(int numPoints, double* x, int lastIndex, const double* range,
                                   double logStep) {
  if (numPoints < 1) return;
  int next = 1;
  if (range[0] > 0.0) {
    x[0] = range[0];
  } else {
    // Zero has no place on a logarithmic scale; the second point returns to whole steps counted
    // from 1.
    x[0] = std::exp(logStep / 2.0);
    if (numPoints > 1) x[1] = std::exp(logStep);
    next = 2;
  }
  for (int i = next; i < numPoints; ++i) x[i] = std::exp(std::log(x[i - 1]) + logStep);
  // Overwrites the rounding error gathered by the repeated steps; a single point also ends up
  // here.
  x[numPoints - 1] = range[lastIndex];
}
