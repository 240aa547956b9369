// Runs a fuzz target once over each seed, without libFuzzer: the ordinary test build compiles
// every target with this driver, so a target that no longer builds or a seed that no longer
// passes is caught by the tests, not first by the fuzz stage.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool Run_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A copy of exactly the seed's size, as libFuzzer gives it, so reads past the end are seen.
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.data(), data.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(arg, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg, error)) {
                if (!entry.is_regular_file(error)) continue;
                ok = Run_File(entry.path()) && ok;
                ++runs;
            }
        } else {
            ok = Run_File(arg) && ok;
            ++runs;
        }
        if (error) {
            std::fprintf(stderr, "cannot list %s: %s\n", argv[i], error.message().c_str());
            ok = false;
        }
    }
    std::printf("%d seeds run\n", runs);
    return ok && runs > 0 ? 0 : 1;
}
