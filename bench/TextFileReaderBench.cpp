// Time to read a 20 MB text file into lines, as the settings, the user
// materials, the multi-plot sets and the database files are read, beside
// the time to read its bytes alone.  Three kinds of file: nothing but
// carriage returns, random bytes, and ordinary lines.
//
// read_ms is the time of the whole read into lines, bytes_ms that of
// reading the bytes, and times_bytes their ratio: at 20 MB it stays a few
// times whatever the bytes (the lines are split in one pass).  The 1 MB runs
// show how the time grows with the size; their bytes come from the cache, so
// their ratio says little.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/Utilities_zrk1.h"

namespace {

const int FILE_BYTES = 20 << 20;

enum Kind { CARRIAGE_RETURNS, RANDOM_BYTES, NORMAL_LINES };

std::string contentOf(Kind kind, size_t size) {
  std::string bytes;
  bytes.reserve(size);
  if (kind == CARRIAGE_RETURNS) {
    bytes.assign(size, '\r');
  } else if (kind == RANDOM_BYTES) {
    std::mt19937 random(20);
    while (bytes.size() < size) bytes += (char)(random() & 0xff);
  } else {
    const std::string line = "<recentlyUsedMatsDisplayStrSearchStr>Steel AISI 304 (wt %)|||||=====|||||s304\r\n";
    while (bytes.size() + line.size() <= size) bytes += line;
  }
  return bytes;
}

std::string writeTemporary(const std::string& bytes) {
  char path[] = "/tmp/voru_bench_textXXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) {
    if (write(fd, bytes.data(), bytes.size()) != (ssize_t)bytes.size()) path[0] = '\0';
    close(fd);
  }
  return path;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double readBytes(const std::string& path, size_t size) {
  const auto start = std::chrono::steady_clock::now();
  FILE* f = std::fopen(path.c_str(), "rb");
  std::unique_ptr<char[]> buffer(new char[size + 1]);
  const size_t n = f ? std::fread(buffer.get(), 1, size + 1, f) : 0;
  if (f) std::fclose(f);
  benchmark::DoNotOptimize(n);
  return seconds(start);
}

void readLines(benchmark::State& state, Kind kind) {
  const std::string path = writeTemporary(contentOf(kind, (size_t)state.range(0)));
  double lineSeconds = 0, byteSeconds = 0;
  int lineCount = 0;
  for (auto _ : state) {
    byteSeconds += readBytes(path, (size_t)state.range(0));
    const auto start = std::chrono::steady_clock::now();
    FXArray<FXString> lines;
    Utilities_zrk1::readFile(path.c_str(), &lines);
    lineSeconds += seconds(start);
    lineCount = lines.no();
  }
  unlink(path.c_str());
  const double n = (double)state.iterations();
  state.counters["read_ms"] = 1000 * lineSeconds / n;
  state.counters["bytes_ms"] = 1000 * byteSeconds / n;
  state.counters["times_bytes"] = byteSeconds > 0 ? lineSeconds / byteSeconds : 0;
  state.counters["lines"] = lineCount;
}

void BM_ReadCarriageReturns(benchmark::State& state) { readLines(state, CARRIAGE_RETURNS); }
void BM_ReadRandomBytes(benchmark::State& state) { readLines(state, RANDOM_BYTES); }
void BM_ReadNormalLines(benchmark::State& state) { readLines(state, NORMAL_LINES); }

}  // namespace

// 1 MB as well, to see how the time grows with the size.
BENCHMARK(BM_ReadCarriageReturns)->Arg(1 << 20)->Arg(FILE_BYTES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRandomBytes)->Arg(1 << 20)->Arg(FILE_BYTES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNormalLines)->Arg(1 << 20)->Arg(FILE_BYTES)->Unit(benchmark::kMillisecond);
