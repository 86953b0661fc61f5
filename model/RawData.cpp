#include "model/RawData.h"

RawData& RawData::operator=(const RawData& other) {
  if (this != &other) copy(other);
  return *this;
}

RawData& RawData::operator=(const RawData* other) {
  if (this != other) copy(other);
  return *this;
}

void RawData::copy(const RawData& other) {
  if (this == &other) return;
  numDataPoints = other.numDataPoints;
  lines = other.lines;
}

void RawData::copy(const RawData* other) {
  if (other) copy(*other);
}

void RawData::getData(const std::vector<FXString>& lines, FXArray<double>* x, FXArray<double>* y) {
  if (!x || !y) return;
  x->clear();
  y->clear();
  for (const FXString& line : lines) {
    const FXint blank = line.find(' ');
    double xv, yv = 0.0;
    if (blank < 0) {
      xv = FoxCompat::toDouble(line);
    } else {
      xv = FoxCompat::toDouble(line.left(blank));
      yv = FoxCompat::toDouble(line.right(line.length() - blank - 1));
    }
    x->append(xv);
    y->append(yv);
  }
}
