// dg-soundgen: renders the game's sound effects and music loops from sounds.json into
// assets/Sound/ as 16-bit PCM WAV. `all` writes them, `verify` checks that the shipped files
// are what the description makes (and that it names exactly the game's sounds), `list` prints
// every sound with its length and size.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "core/SoundBook.h"
#include "engine/audio/WavFile.h"
#include "framework/sound/SoundNames.h"

#ifndef DG_SOURCE_ASSETS
// Used only when the build does not define the path; being relative, it depends on the working
// directory.
#define DG_SOURCE_ASSETS "assets"
#endif
#ifndef DG_SOUNDGEN_DESC
#define DG_SOUNDGEN_DESC "tools/soundgen/sounds.json"
#endif

namespace fs = std::filesystem;

namespace {

// Rendering is plain floating point; a different compiler may round a last bit differently.
constexpr int kTolerance = 2;

// Prints the reason and returns nullopt for an unreadable file, for malformed JSON and for a
// description that FromJson rejects, so main needs only one check.
std::optional<soundgen::SoundBook> LoadBook(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "error: cannot read " << file << '\n';
    return std::nullopt;
  }
  try {
    return soundgen::SoundBook::FromJson(nlohmann::json::parse(in));
  } catch (const std::exception& e) {
    std::cerr << "error: " << file << ": " << e.what() << '\n';
    return std::nullopt;
  }
}

// The names the game plays that the description lacks, and the ones it has beyond them.
bool NamesMatch(const soundgen::SoundBook& book) {
  // Comparing two sets in both directions reports all mismatches in one run, where stopping at the
  // first would hide the rest.
  std::set<std::string> wanted, described;
  for (auto n : SoundNames::kEffects) wanted.emplace(n);
  for (auto n : SoundNames::kMusic) wanted.emplace(n);
  for (const auto& n : book.Names()) described.insert(n);
  bool ok = true;
  for (const auto& n : wanted)
    if (!described.count(n))
      std::cerr << "missing: the game plays \"" << n << "\" but the description has no such sound\n", ok = false;
  for (const auto& n : described)
    if (!wanted.count(n)) std::cerr << "unused: \"" << n << "\" is described but the game never plays it\n", ok = false;
  return ok;
}

// Stops at the first file that cannot be written and returns 1; files written before it stay in
// place.
int RunAll(const soundgen::SoundBook& book, const fs::path& dir) {
  std::error_code ec;
  // The error code is not examined here: if the folder could not be made, opening the first file
  // in it fails and is reported below.
  fs::create_directories(dir, ec);
  size_t total = 0;
  for (const std::string& name : book.Names()) {
    const std::string bytes = dg::WavFile::Encode(book.Render(name));
    const fs::path file = dir / (name + ".wav");
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) {
      std::cerr << "error: cannot write " << file << '\n';
      return 1;
    }
    total += bytes.size();
  }
  std::cout << book.Names().size() << " sounds written to " << dir.string() << ", " << total / 1024 << " KiB\n";
  return 0;
}

// Compares freshly rendered sounds with the files on disk and writes nothing. It carries on after
// a problem so that one run lists them all, and any problem makes the exit code 1.
int RunVerify(const soundgen::SoundBook& book, const fs::path& dir) {
  int stale = 0;
  // Counts as one problem however many names differ; NamesMatch prints each of them.
  if (!NamesMatch(book)) ++stale;
  std::set<std::string> described;
  for (const std::string& name : book.Names()) {
    described.insert(name + ".wav");
    const fs::path file = dir / (name + ".wav");
    std::string error;
    auto shipped = dg::WavFile::Read(file.string(), error);
    const dg::PcmSound made = book.Render(name);
    std::string why;
    if (!shipped) {
      why = error;
    } else if (shipped->sampleRate != made.sampleRate || shipped->channels != made.channels ||
               shipped->samples.size() != made.samples.size()) {
      why = "its format or length differs";
    } else {
      // The sample counts were found equal above, so one index fits both arrays. The loop ends at
      // the first sample that is off by more than kTolerance: 100 against 102 passes, 100 against
      // 103 does not.
      for (size_t i = 0; i < made.samples.size() && why.empty(); ++i)
        if (std::abs(shipped->samples[i] - made.samples[i]) > kTolerance) why = "its samples differ";
    }
    if (!why.empty()) {
      std::cerr << "stale: " << file.string() << ": " << why << " (run dg-soundgen all)\n";
      ++stale;
    }
  }
  std::error_code ec;
  // With the error code, a folder that cannot be opened yields no entries and does not throw; its
  // missing sounds were already counted above. Subfolders are not entered, but their own names
  // count as stray.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string file = entry.path().filename().string();
    if (!described.count(file)) {
      std::cerr << "stray: " << entry.path().string() << " is not made from the description\n";
      ++stale;
    }
  }
  std::cout << book.Names().size() << " sounds checked, " << stale << " problems\n";
  return stale == 0 ? 0 : 1;
}

int RunList(const soundgen::SoundBook& book) {
  size_t total = 0;
  for (const std::string& name : book.Names()) {
    const dg::PcmSound pcm = book.Render(name);
    // A plain WAV header takes 44 bytes and each mono 16-bit sample 2, so one second at 22050 Hz
    // is 44144 bytes, printed as 43 KiB.
    const size_t bytes = 44 + pcm.samples.size() * 2;
    total += bytes;
    std::printf("%-14s %-6s %6.2f s %7zu KiB\n", name.c_str(), book.IsMusic(name) ? "music" : "effect", pcm.seconds(),
                bytes / 1024);
  }
  // Summed in bytes and divided once, so it can be larger than the sum of the rounded-down rows.
  std::printf("total %zu KiB\n", total / 1024);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"dg-soundgen: render Dragonguard's sound effects and music loops from their description"};
  // Exactly one subcommand must be given, which the choice at the end of main relies on.
  cli.require_subcommand(1);
  std::string desc = DG_SOUNDGEN_DESC, assets = DG_SOURCE_ASSETS;
  // All subcommands bind their options to the same two variables. That works because only one of
  // them runs, and both variables hold their defaults before parsing.
  auto addCommon = [&](CLI::App* sub) {
    sub->add_option("--desc", desc, "Sound description")->capture_default_str();
    sub->add_option("--assets", assets, "Asset folder (sounds go to its Sound/ folder)")->capture_default_str();
  };
  auto* all = cli.add_subcommand("all", "Render every sound into the asset folder");
  auto* verify = cli.add_subcommand("verify", "Check that the shipped sounds are what the description makes");
  auto* list = cli.add_subcommand("list", "Print every sound with its length and size");
  addCommon(all);
  addCommon(verify);
  addCommon(list);
  CLI11_PARSE(cli, argc, argv);

  // The description is loaded before the subcommand is looked at, so a bad one stops all three
  // with exit code 1.
  auto book = LoadBook(desc);
  if (!book) return 1;
  const fs::path dir = fs::path(assets) / "Sound";
  // Nothing is written unless the description names exactly the sounds the game plays.
  if (*all) return NamesMatch(*book) ? RunAll(*book, dir) : 1;
  if (*verify) return RunVerify(*book, dir);
  // Only `list` is left at this point; it does not compare names or use the asset folder.
  return RunList(*book);
}
