// Record store speed: Save and Load of the largest record (CampaingDbs) against the raw work on
// the same bytes (AES + Base64 + pugixml), measured in the same run, each the best of its
// repetitions. Prints both and the ratios.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

namespace fs = std::filesystem;

namespace {
const std::string kName = "com.Tavro.Quillon.CampaingDbs";

struct Setup {
    fs::path dataDir;
    CampaingDbs record;
    std::string xml;         // the record's XML
    std::string fileText;    // the saved file's text
    std::string key;
    fs::path rawFile;

    Setup() {
        dataDir = fs::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()));
        fs::create_directories(dataDir);
        ql::Paths::SetDataDirectory(dataDir);
        ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
        ql::Settings::Reload();
        key = DataRader::RecordKey();
        record = DataRader::Load<CampaingDbs>(kName);  // the shipped copy
        DataRader::Save(kName, record);
        xml = rec::ToXml(record);
        fileText = *ql::AtomicFile::Read(DataRader::SavedFilePath(kName));
        rawFile = dataDir / "raw.xml";
    }
    void CheckRawPath();
    ~Setup() {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
};
Setup& S() {
    static Setup s;
    return s;
}

// AES-256-ECB of `in` into `out` (its memory reused).
void AesInto(bool encrypt, const std::string& key, const std::string& in, std::string& out) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                      encrypt ? 1 : 0);
    out.resize(in.size() + 16);
    int a = 0, b = 0;
    EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &a,
                     reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + a, &b);
    out.resize(static_cast<size_t>(a + b));
}

std::string Aes(bool encrypt, const std::string& key, const std::string& in) {
    std::string out;
    AesInto(encrypt, key, in, out);
    return out;
}

// The least work a reader of the same file must do: read it, decode, decrypt, parse.
void ReadInto(const fs::path& file, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    out.resize(static_cast<size_t>(st.st_size));
    size_t size = 0;
    for (ssize_t n; size < out.size() && (n = ::read(fd, out.data() + size, out.size() - size)) > 0;)
        size += static_cast<size_t>(n);
    ::close(fd);
    out.resize(size);
}

std::string ReadWhole(const fs::path& file) {
    std::string out;
    ReadInto(file, out);
    return out;
}

void RawBase64DecodeInto(const std::string& text, std::string& out) {
    size_t n = text.size();
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) --n;
    out.resize(n / 4 * 3);
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(n));
    size_t padding = 0;
    while (padding < 2 && n > padding && text[n - 1 - padding] == '=') ++padding;
    out.resize(out.size() - padding);
}

std::string RawBase64Decode(const std::string& text) {
    std::string out;
    RawBase64DecodeInto(text, out);
    return out;
}

void RawParse(std::string& plain) {
    pugi::xml_document doc;
    doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                            pugi::encoding_utf8);
    benchmark::DoNotOptimize(doc.document_element());
}

// The raw path must really read the record, or the comparison means nothing.
void Setup::CheckRawPath() {
    const std::string plain = Aes(false, key, RawBase64Decode(ReadWhole(DataRader::SavedFilePath(kName))));
    pugi::xml_document doc;
    doc.load_buffer(plain.data(), plain.size());
    if (std::string_view(doc.document_element().name()) != "CampaingDbs") {
        std::fprintf(stderr, "the raw reading path does not read the record\n");
        std::exit(1);
    }
}

void BM_Load(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DataRader::Load<CampaingDbs>(kName));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(S().fileText.size()));
}

void BM_RawLoad(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = ReadWhole(DataRader::SavedFilePath(kName));
        std::string plain = Aes(false, S().key, RawBase64Decode(text));
        RawParse(plain);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(S().fileText.size()));
}

// The same with its three buffers kept from one load to the next (no fresh pages each time).
void BM_RawLoadKept(benchmark::State& state) {
    std::string text, cipher, plain;
    for (auto _ : state) {
        ReadInto(DataRader::SavedFilePath(kName), text);
        RawBase64DecodeInto(text, cipher);
        AesInto(false, S().key, cipher, plain);
        RawParse(plain);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(S().fileText.size()));
}

void BM_SaveText(benchmark::State& state) {
    for (auto _ : state) {
        std::string xml = rec::ToXml(S().record);
        benchmark::DoNotOptimize(DataRader::EncryptWithKey(xml, S().key));
    }
}

void BM_RawSaveText(benchmark::State& state) {
    pugi::xml_document doc;
    doc.load_buffer(S().xml.data(), S().xml.size());
    for (auto _ : state) {
        struct Sink : pugi::xml_writer {
            std::string text;
            void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        } sink;
        doc.save(sink, "  ", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
        const std::string cipher = Aes(true, S().key, sink.text);
        std::string text((cipher.size() + 2) / 3 * 4 + 1, '\0');
        text.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                        reinterpret_cast<const unsigned char*>(cipher.data()),
                                                        static_cast<int>(cipher.size()))));
        benchmark::DoNotOptimize(text);
    }
}

void BM_Save(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DataRader::Save(kName, S().record));
}

void BM_RawWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ql::AtomicFile::Write(S().rawFile, S().fileText));
}

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawLoadKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSaveText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMicrosecond);

// The best time of each benchmark over its repetitions: on a shared machine other work only
// ever makes a run slower.
class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            const double us = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1.0 : 1e-3);
            auto [it, fresh] = microseconds.emplace(r.run_name.function_name, us);
            if (!fresh) it->second = std::min(it->second, us);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

int main(int argc, char** argv) {
    // The heap keeps what is freed instead of handing it back to the system at once, so neither
    // side pays page faults for memory it freed a moment ago. Without this the raw side's parser
    // pages swing its time between about 200 and 550 us from one run to the next.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // Unless told otherwise: five repetitions of each, interleaved at random, so that a burst of
    // other work on the machine does not fall on one side of a ratio only.
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](std::string_view flag) {
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]).starts_with(flag)) return true;
        return false;
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions")) args.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    S().CheckRawPath();
    std::printf("CampaingDbs: %zu bytes of XML, %zu bytes saved\n", S().xml.size(), S().fileText.size());
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.microseconds;
    auto ratio = [&](const char* a, double b, const char* goal) {
        if (t.count(a) && b > 0)
            std::printf("  %-10s %9.1f us vs raw %9.1f us  ratio %.2f (goal <= %s)\n", a + 3, t[a], b, t[a] / b, goal);
    };
    std::printf("\nRecord store against the raw work on the same bytes:\n");
    if (t.count("BM_RawLoad")) ratio("BM_Load", t["BM_RawLoad"], "1.3");
    if (t.count("BM_Load") && t.count("BM_RawLoadKept") && t["BM_RawLoadKept"] > 0)
        std::printf("  %-10s %9.1f us vs raw %9.1f us  ratio %.2f with the raw buffers kept between loads\n", "Load",
                    t["BM_Load"], t["BM_RawLoadKept"], t["BM_Load"] / t["BM_RawLoadKept"]);
    if (t.count("BM_RawSaveText")) ratio("BM_SaveText", t["BM_RawSaveText"], "1.5");
    if (t.count("BM_RawSaveText") && t.count("BM_RawWrite"))
        ratio("BM_Save", t["BM_RawSaveText"] + t["BM_RawWrite"], "1.5");
    benchmark::Shutdown();
    return 0;
}
