// Crypto time of one server call: the request's JSON sealed into its form body, and the
// reply's payload opened, at the sizes of a mailbox reply and of a whole-save restore.
#include <benchmark/benchmark.h>

#include <string>

#include "services/VorCrypt.h"
#include "services/VorPelloqRest.h"

static void BM_SealedRequestAndOpenedReply(benchmark::State& state) {
    const std::string pass = "Qx!7mRw#Lp";
    const std::string request = R"({"userId":"0f3c2a9e-41d7-4b8e-9a6f-2c1d5e7b8a90","listCount":10,"page":1})";
    const std::string reply = VorUtil::VorCrypt::AESEncrypt256(
        R"({"success":true,"info":0,"detail":")" + std::string(static_cast<std::size_t>(state.range(0)), 'A') + "\"}", pass,
        VorPelloqRest::ivSize);
    for (auto _ : state) {
        std::string data = VorUtil::VorCrypt::AESEncrypt256(request, pass, VorPelloqRest::ivSize);
        benchmark::DoNotOptimize(VorPelloqRest::FormBody("pimbaloo", "getMailList", data, request));
        benchmark::DoNotOptimize(VorUtil::VorCrypt::AESDecrypt256(reply, pass, VorPelloqRest::ivSize));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(BM_SealedRequestAndOpenedReply)->Arg(256)->Arg(64 * 1024);
