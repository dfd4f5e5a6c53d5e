// Runs a fuzz target once on each file named on the command line, as
// libFuzzer does with files and -runs=1, but without libFuzzer: the test
// build replays the corpora and kept findings with its own compiler and
// sanitizers, from the objects it built for the tests. Options (-runs=1 and
// the like) are accepted and ignored; a file that cannot be read fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    if (path.empty() || path[0] == '-') continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::fprintf(stderr, "Running: %s\n", path.c_str());
    // An empty input still gets a valid pointer, as libFuzzer gives it.
    static const std::uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
    ++replayed;
  }
  std::fprintf(stderr, "Executed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;
}
