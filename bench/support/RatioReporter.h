// Console output of a benchmark run followed by the time ratio of each pair "<name>/ours" and
// "<name>/peer", so that a side-by-side run states ours ÷ peer directly.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace dgbench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median stands for the pair; without, the single run does.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = run.run_name.function_name;
      auto slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      std::string side = name.substr(slash + 1);
      if (side != "ours" && side != "peer") continue;
      auto& slot = times_[name.substr(0, slash)];
      if (median || !slot.count(side)) slot[side] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [pair, sides] : times_) {
      auto ours = sides.find("ours"), peer = sides.find("peer");
      if (ours == sides.end() || peer == sides.end() || peer->second <= 0) continue;
      std::printf("ratio %-40s ours/peer = %.3f\n", pair.c_str(), ours->second / peer->second);
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace dgbench

// A main() that reports the ratios.
#define DG_BENCHMARK_MAIN_WITH_RATIOS()                               \
  int main(int argc, char** argv) {                                   \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    dgbench::RatioReporter reporter;                                  \
    benchmark::RunSpecifiedBenchmarks(&reporter);                     \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
